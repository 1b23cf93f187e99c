/*
 * Carries a prediction's two points along the rows after its signal row, up to the horizon or the
 * last row, and records both on each row. The events are walked once beside the rows, so they must
 * be in row order.
 */
#include "predictionmarks.h"

#include "stockhistory.h"

#include "backtest/followedpoint.h"

#include <algorithm>

PredictionMarks predictionMarks(const std::vector<DailyPrices> &rows, const events::PlacedEvents &placed,
                                const Prediction &prediction, int horizon, bool sameDay)
{
    PredictionMarks marks;
    marks.firstRow = signalRowOf(rows, prediction.date, sameDay) + 1;
    const int lastRow = std::min(marks.firstRow + horizon - 1, int(rows.size()) - 1);
    FollowedPoint buy(prediction.buyText, prediction.buyPoint);
    FollowedPoint sell(prediction.sellText, prediction.sellPoint);
    auto event = placed.applied.begin();
    for (int row = marks.firstRow; row <= lastRow; ++row) {
        // An event on this very row scales the points before they are recorded.
        for (; event != placed.applied.end() && event->row <= row; ++event) {
            if (event->row < marks.firstRow)
                continue; // before the orders were given
            buy.scale(event->factor(), placed.decimals);
            sell.scale(event->factor(), placed.decimals);
        }
        marks.buy.push_back(buy.value());
        marks.sell.push_back(sell.value());
    }
    return marks;
}
