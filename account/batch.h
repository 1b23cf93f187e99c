// The accounts of many price files on all cores, reported one at a time in
// the order of the files.
#pragma once

#include "account.h"

#include <QString>
#include <QStringList>
#include <functional>

struct FileAccount
{
    QString fileName;
    AccountResult result;
    QString error; // the reader's error; empty when the file was read
};

using AccountFileReport = std::function<void(const FileAccount &)>;

void simulateFiles(const QStringList &fileNames, const AccountRules &rules, const AccountFileReport &report);
