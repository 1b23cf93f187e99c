// The account's CSV files: UTF-8, a header row, CR LF, "." as the point,
// money with two decimals. Trades: one row per position. Equity: one row
// per row of the series, beside buy-and-hold's.
#pragma once

#include "account.h"

#include <QByteArray>

QByteArray tradesCsvHeader();
QByteArray tradesCsvRows(const AccountResult &result);
QByteArray equityCsvHeader();
QByteArray equityCsvRows(const AccountResult &result);
