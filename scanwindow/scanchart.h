// The chart beneath the scan's table: the selected file's last 120 rows as
// daily candlesticks in the market's colours, the 5-, 20- and 60-day
// averages of the closes as lines, tonight's buy and sell points as level
// lines named 买点 and 抛点, the backtest's closed trades in that range, and
// each day's volume as a bar in the bottom band, in the colour of its day.
// A day file's prices are adjusted as of its last row by its events, and
// the ex-dates are marked.
#pragma once

#include "charts/candlechart.h"

#include "backtest/backtest.h"
#include "scan/scanrow.h"

#include <QDate>
#include <QMap>

constexpr int kScanChartRows = 120;

// The volumes of a price file's last chart rows by date; throws BarFileError.
QMap<QDate, qreal> lastVolumes(const QString &fileName);

// A day without a volume gets no bar.
CandleChart *scanChart(const BacktestResult &result, const ScanRow &row, const QMap<QDate, qreal> &volumes,
                       const MarketColours &colours = MarketColours::current());
