#include "batch.h"

#include "bars/barfileerror.h"

#include <QtConcurrent/QtConcurrentMap>

#include <new>

void backtestFiles(const QStringList &fileNames, int horizon, const FileReport &report,
                   const FileBacktester &backtestOne)
{
    const auto backtestOrFail = [&backtestOne, horizon](const QString &fileName) {
        FileBacktest file{fileName, {}, {}};
        try {
            file.result = backtestOne(fileName, horizon);
        } catch (const Failure &failure) {
            file.error = failure.message();
        } catch (const std::bad_alloc &) {
            file.error = BarFileError::outOfMemory(fileName).message();
        }
        return file;
    };
    const auto reportInOrder = [&report](int &reported, const FileBacktest &file) {
        report(file);
        ++reported;
    };
    QtConcurrent::blockingMappedReduced<int>(fileNames, backtestOrFail, reportInOrder,
                                             QtConcurrent::OrderedReduce | QtConcurrent::SequentialReduce);
}
