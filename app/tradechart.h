// The backtest's chart: the closing prices, and each closed trade's entry
// and exit, in the market's rising colour when it gained and its falling
// colour when it did not.
#pragma once

#include "marketcolours.h"

#include "backtest/backtest.h"

#include <QChart>

// Every row on show.
QChart *tradeChart(const BacktestResult &result, const MarketColours &colours = MarketColours::current());
// The rows of one calendar year, or of every year for kAllYears.
constexpr int kAllYears = 0;
void showYear(QChart &chart, const BacktestResult &result, int year);
