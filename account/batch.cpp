#include "batch.h"

#include "fileaccount.h"

#include "platform/fpenv.h"

#include <QtConcurrent/QtConcurrentMap>

void simulateFiles(const QStringList &fileNames, const AccountRules &rules, const AccountFileReport &report)
{
    const auto simulateOne = [rules](const QString &fileName) {
        FileAccount file{fileName, {}, {}};
        try {
            file.result = simulateFile(fileName, rules);
        } catch (const Failure &failure) {
            file.error = failure.message();
        }
        return file;
    };
    const auto reportInOrder = [&report](int &reported, const FileAccount &file) {
        report(file);
        ++reported;
    };
    QtConcurrent::blockingMappedReduced<int>(fileNames, simulateOne, reportInOrder,
                                             QtConcurrent::OrderedReduce | QtConcurrent::SequentialReduce);
}
