// The options of the commands that trade an account: the capital and the
// fees, read into the account's rules with a complaint about the first
// bad one.
#pragma once

#include "account/account.h"

#include <QCommandLineOption>
#include <QList>
#include <QString>
#include <QStringList>

class QCommandLineParser;

namespace accountoptions {

const QCommandLineOption &capital();
// --commission, --min-commission, --no-stamp-duty, --no-transfer-fee.
QList<QCommandLineOption> feeOptions();
// The capital and fee options given, over the rules' own values; empty, or
// the complaint.
QString read(const QCommandLineParser &parser, AccountRules &rules);
// A warning on standard error for each day file of no A share (a fund, an
// index, a B share...): it is worked as asked, under the A shares' rules.
void warnOfNotAShares(const QStringList &files);
// "--name needs what, not "value"." for the option's value.
QString optionError(const QCommandLineParser &parser, const QCommandLineOption &option, const QString &need);

} // namespace accountoptions
