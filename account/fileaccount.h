// The account of a price file: its rows with the Analyse command's signal
// of each evening, the very signals the backtest follows. Prices come from
// the file's texts and the points from their label texts, as whole
// ten-thousandths of a yuan; a text with more decimals is rounded half up.
// A day file brings its events (events/eventslocation.h) and the price gaps
// none of them explains.
#pragma once

#include "account.h"

#include <QString>

// Throws BarFileError.
AccountInput accountInputOfFile(const QString &fileName);

// Throws BarFileError.
AccountResult simulateFile(const QString &fileName, const AccountRules &rules);
