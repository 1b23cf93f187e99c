// A watch-list: many price files read and analysed at once, spread over
// all cores, with the results in the order the files were named.
#pragma once

#include "fileanalysis.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

struct WatchResult
{
    QString fileName;
    QString stockCode;
    QString readError; // set when the file could not be read
    FileAnalysis analysis;
};

// Called from the worker threads, with the number of files done so far.
using WatchProgress = std::function<void(qsizetype done, qsizetype total)>;

std::vector<WatchResult> analyseWatchList(const QStringList &files, int traceflag,
                                          const WatchProgress &progress = {});

// What a result prints: the lines the display log received (trace lines
// and a prediction line), and when there is no prediction line the stock
// code, a TAB and 不值得做, the fault or the read error.
QStringList resultLines(const WatchResult &result);

// The display log's bytes after the results' display lines were written to
// it in order, as the history file's save takes them.
QByteArray displayText(const std::vector<WatchResult> &results, int traceflag);
