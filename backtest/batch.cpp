#include "batch.h"

void backtestFiles(const QStringList &fileNames, int horizon, const FileReport &report,
                   const FileBacktester &backtestOne)
{
    filesinparallel::reportedInOrder<BacktestResult>(
        fileNames, [&backtestOne, horizon](const QString &fileName) { return backtestOne(fileName, horizon); },
        report);
}
