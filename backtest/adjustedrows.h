// A backtest's rows as of its last row, for a chart: every price before an
// ex-date multiplied by the factors of the events after it up to the last
// row, rounded half up to the price's decimals once, so that the series
// runs on across ex-dates as the evening's analysis sees it. Trades are
// scaled the same way by the factors after their entry and exit rows.
#pragma once

#include "backtest.h"

// The rows from row first on (earlier rows stay as they are).
BacktestResult adjustedToLastRow(BacktestResult result, int first);
