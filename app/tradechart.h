// The backtest's chart: the closing prices, and each closed trade's entry
// and exit, reached trades in green, expired ones in red.
#pragma once

#include "backtest/backtest.h"

#include <QChart>

// Every row on show.
QChart *tradeChart(const BacktestResult &result);
// The rows of one calendar year, or of every year for kAllYears.
constexpr int kAllYears = 0;
void showYear(QChart &chart, const BacktestResult &result, int year);
