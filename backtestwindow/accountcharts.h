// The account's charts: equity beside buy-and-hold as lines, and beneath
// it each one's drawdown from its running peak, in percent, over dates.
#pragma once

#include "account/account.h"

#include <QChart>

QChart *equityChart(const AccountResult &result);
QChart *drawdownChart(const AccountResult &result);
