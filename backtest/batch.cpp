/*
 * Binds the horizon and the events' location to each file's backtest; filesinparallel does the
 * running and the ordered reporting.
 */
#include "batch.h"

void backtestFiles(const QStringList &fileNames, int horizon, const events::Location &where, const FileReport &report,
                   const FileBacktester &backtestOne)
{
    filesinparallel::reportedInOrder<BacktestResult>(
        fileNames,
        [&backtestOne, horizon, &where](const QString &fileName) { return backtestOne(fileName, horizon, where); },
        report);
}
