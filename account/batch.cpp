#include "batch.h"

#include "fileaccount.h"

void simulateFiles(const QStringList &fileNames, const AccountRules &rules, const AccountFileReport &report)
{
    filesinparallel::reportedInOrder<AccountResult>(
        fileNames, [&rules](const QString &fileName) { return simulateFile(fileName, rules); }, report);
}
