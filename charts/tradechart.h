// The backtest's chart: the daily candlesticks (or the closes for all
// years), and each closed trade's entry and exit, in the market's rising
// colour when it gained and its falling colour when it did not.
#pragma once

#include "candlechart.h"
#include "marketcolours.h"

#include "backtest/backtest.h"

// Opens on every row; CandleChart::showYear picks a year.
CandleChart *tradeChart(const BacktestResult &result, const MarketColours &colours = MarketColours::current());
