// The backtest of many price files on all cores. Results are reported one
// at a time and in the order of the files, so a report may print or write
// without locks; only a few finished results wait for their turn.
#pragma once

#include "backtest.h"
#include "filebacktest.h"

#include "bars/filesinparallel.h"

#include <QString>
#include <QStringList>
#include <functional>

using FileBacktest = filesinparallel::Outcome<BacktestResult>;

using FileReport = std::function<void(const FileBacktest &)>;
// The backtest of one file; throws Failure.
using FileBacktester =
    std::function<BacktestResult(const QString &fileName, int horizon, const events::Location &where)>;

// A file that cannot be read, or that runs out of memory, fails alone: its
// report carries the error and the others are backtested.
void backtestFiles(const QStringList &fileNames, int horizon, const events::Location &where, const FileReport &report,
                   const FileBacktester &backtestOne = backtestFile);
