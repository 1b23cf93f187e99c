// The chart beneath the scan's table: the selected file's last 120 rows as
// daily candlesticks in the market's colours, the 5-, 20- and 60-day
// averages of the closes as lines, tonight's buy and sell points as level
// lines named 买点 and 抛点, and the backtest's closed trades in that range.
#pragma once

#include "candlechart.h"

#include "backtest/backtest.h"
#include "scan/scanrow.h"

constexpr int kScanChartRows = 120;

CandleChart *scanChart(const BacktestResult &result, const ScanRow &row,
                       const MarketColours &colours = MarketColours::current());
