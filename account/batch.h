// The accounts of many price files on all cores, reported one at a time in
// the order of the files. A file that cannot be read, or that runs out of
// memory, fails alone.
#pragma once

#include "account.h"

#include "bars/filesinparallel.h"
#include "events/eventslocation.h"

#include <QString>
#include <QStringList>
#include <functional>

using FileAccount = filesinparallel::Outcome<AccountResult>;

using AccountFileReport = std::function<void(const FileAccount &)>;

void simulateFiles(const QStringList &fileNames, const AccountRules &rules, const events::Location &where,
                   const AccountFileReport &report);
