// One prediction followed over the next rows. The buy order is valid on
// rows s+1 to s+H; the sell order from the entry row on. Within one row
// the order of low and high is unknown, so a row that fills the buy order
// below its open can close the trade only from the next row on.
#pragma once

#include "dailyprices.h"
#include "daysignal.h"

#include "events/exrightsevent.h"

#include <optional>
#include <vector>

enum class Outcome { Unfilled, Reached, Expired, Open };

struct Trade
{
    static constexpr int kNoRow = -1;

    int signalRow = 0;
    int mode = 0;
    Extended buyPoint = 0;
    Extended sellPoint = 0;
    Outcome outcome = Outcome::Open;
    int entryRow = kNoRow;
    Extended entryPrice = 0;
    int exitRow = kNoRow;
    Extended exitPrice = 0;
    // The factors of the ex-dates after the entry row up to the exit row:
    // the entry price in the exit row's terms is entryPrice × entryScale.
    Extended entryScale = 1;

    // Reached or expired: the trades every rate and return is taken over.
    bool closed() const { return outcome == Outcome::Reached || outcome == Outcome::Expired; }
    // Exit price / (entry price × entry scale) - 1 for a closed trade; none
    // for an entry at an opening price of 0, which the bar reader lets through.
    std::optional<Extended> gain() const;
    int rowsHeld() const { return exitRow - entryRow; }
};

// A prediction (DayKind::Prediction) followed for horizon >= 1 rows. From
// an ex-date among them on, the points are scaled by its factor (see
// followedpoint.h).
Trade followPrediction(const std::vector<DailyPrices> &rows, const DaySignal &signal, int horizon,
                       const events::PlacedEvents &placed = {});
