// Where a saved prediction's orders stood on its stock's rows, for a chart:
// its valid rows and, on each, the buy and sell points as the scorecard
// compared them, scaled from each ex-date among those rows on.
#pragma once

#include "predictionline.h"

#include "backtest/dailyprices.h"
#include "events/exrightsevent.h"

#include <vector>

struct PredictionMarks
{
    int firstRow = 0; // the first valid row
    // One point a valid row, from firstRow on; none when no row follows
    // the prediction's day yet.
    std::vector<Extended> buy;
    std::vector<Extended> sell;

    int lastRow() const { return firstRow + int(buy.size()) - 1; }
};

PredictionMarks predictionMarks(const std::vector<DailyPrices> &rows, const events::PlacedEvents &placed,
                                const Prediction &prediction, int horizon, bool sameDay);
