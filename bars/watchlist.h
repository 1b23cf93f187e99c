// A watch-list: many price files read and analysed at once, spread over
// all cores, with the results in the order the files were named.
#pragma once

#include "fileanalysis.h"
#include "pricefile.h"

#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

struct WatchResult
{
    QString fileName;
    QString stockCode; // the file's own, or from its name when it failed before giving it
    QString readError; // set when the file could not be read
    FileAnalysis analysis;
};

// Called from the worker threads, with the number of files done so far.
using WatchProgress = std::function<void(qsizetype done, qsizetype total)>;

// Reads a file's stock code and last day's fields, a day file's events
// where they are looked for; throws BarFileError.
using PriceFileLoader = std::function<PriceFile(const QString &fileName, const events::Location &where)>;

// A file that cannot be read, or that runs out of memory, fails alone:
// its result carries the error and the others are analysed.
std::vector<WatchResult> analyseWatchList(const QStringList &files, int traceflag, const events::Location &where,
                                          const WatchProgress &progress = {},
                                          const PriceFileLoader &load = loadPriceFile);

// What a result prints: the lines the analysis reported (trace lines
// and a prediction line), and when there is no prediction line the stock
// code, a TAB and 不值得做, the fault or the read error.
QStringList resultLines(const WatchResult &result);
