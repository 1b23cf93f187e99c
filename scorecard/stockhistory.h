// One stock's rows for the scorecard: its prices as the file writes them,
// its ex-rights events placed on them, and the gaps no event explains; and
// the working of a saved prediction on them, by the backtest's own rules.
#pragma once

#include "scoredprediction.h"

#include "backtest/dailyprices.h"
#include "events/eventslocation.h"
#include "events/exrightsevent.h"

#include <QString>
#include <vector>

struct StockHistory
{
    QString fileName;
    std::vector<DailyPrices> rows;
    events::PlacedEvents placed;
    std::vector<qsizetype> gaps; // rows opening beyond the limit with no event
};

// Throws Failure when the price file or its events file cannot be read.
StockHistory readStockHistory(const QString &fileName, const events::Location &where);

// The row the orders are valid after: the last row on or before the day,
// or with sameDay the one before the first row from the day on.
int signalRowOf(const std::vector<DailyPrices> &rows, const QDate &date, bool sameDay);

// sameDay: the row dated the prediction's day (or the first after it) is
// its first valid row, not the one after it.
ScoredPrediction workPrediction(const StockHistory &stock, const Prediction &prediction, int horizon, bool sameDay);
