// The scorecard as CSV, one row per distinct prediction in line order
// (UTF-8, CR LF, header row first): line, date (yyyy-mm-dd), market, code,
// mode, buy_point, sell_point, outcome (reached, expired, unfilled, open,
// no_data, unreadable), entry_date, entry_price, exit_date, exit_price,
// return_percent (two decimals), note. Prices and returns use "." in every
// language; cells with nothing to say are empty.
#pragma once

#include "scorecard.h"

#include <QByteArray>

QByteArray scorecardCsv(const Scorecard &card);
// Hundredths of a per cent as "-1.05".
QByteArray percentText(qint64 hundredths);
