// The options of the commands that trade an account: the capital and the
// fees, read into the account's rules with a complaint about the first
// bad one.
#pragma once

#include "account/account.h"

#include <QCommandLineOption>
#include <QList>
#include <QString>

class QCommandLineParser;

namespace accountoptions {

const QCommandLineOption &capital();
// --commission, --min-commission, --no-stamp-duty, --no-transfer-fee.
QList<QCommandLineOption> feeOptions();
// Capital and fees into rules; empty, or the complaint.
QString read(const QCommandLineParser &parser, AccountRules &rules);
// "--name needs what, not "value"." for the option's value.
QString optionError(const QCommandLineParser &parser, const QCommandLineOption &option, const QString &need);

} // namespace accountoptions
