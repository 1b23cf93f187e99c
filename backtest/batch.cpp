#include "batch.h"

#include "filebacktest.h"

#include <QtConcurrent/QtConcurrentMap>

void backtestFiles(const QStringList &fileNames, int horizon, const FileReport &report)
{
    const auto backtestOne = [horizon](const QString &fileName) {
        FileBacktest file{fileName, {}, {}};
        try {
            file.result = backtestFile(fileName, horizon);
        } catch (const Failure &failure) {
            file.error = failure.message();
        }
        return file;
    };
    const auto reportInOrder = [&report](int &reported, const FileBacktest &file) {
        report(file);
        ++reported;
    };
    QtConcurrent::blockingMappedReduced<int>(fileNames, backtestOne, reportInOrder,
                                             QtConcurrent::OrderedReduce | QtConcurrent::SequentialReduce);
}
