/*
 * Runs simulateFile for each file through filesinparallel and passes the outcomes to report; rules
 * and where are captured by reference.
 */
#include "batch.h"

#include "fileaccount.h"

void simulateFiles(const QStringList &fileNames, const AccountRules &rules, const events::Location &where,
                   const AccountFileReport &report)
{
    filesinparallel::reportedInOrder<AccountResult>(
        fileNames, [&rules, &where](const QString &fileName) { return simulateFile(fileName, rules, where); },
        report);
}
