/*
 * Follows one prediction through the rows after its signal until it is sold, expires or was never
 * bought. A first loop waits for a low that reaches the buy point, then closePosition() takes over
 * from the entry row and looks for a high that reaches the sell point. Both share one
 * forward-moving cursor over the events, so each event is applied once, before its row's prices
 * are compared.
 */
#include "trade.h"

#include "followedpoint.h"

#include <algorithm>

namespace {

using Rows = std::vector<DailyPrices>;
using Events = std::vector<events::AppliedEvent>;

// The events of the rows ahead, taken row by row.
class EventsAhead
{
public:
    // Skips the events up to and including afterRow. The binary search needs the applied events
    // sorted by row.
    EventsAhead(const events::PlacedEvents &placed, int afterRow)
        : placed_(placed), next_(std::upper_bound(placed.applied.begin(), placed.applied.end(), afterRow,
                                                  [](int row, const events::AppliedEvent &e) { return row < e.row; }))
    {
    }

    // Calls apply(factor, decimals) for each event on row.
    template <typename Apply>
    void onRow(int row, Apply apply)
    {
        // The cursor stops at the first event of another row, so rows have to be asked for in
        // ascending order without gaps. An event on a row passed over would block all later ones.
        for (; next_ != placed_.applied.end() && next_->row == row; ++next_)
            apply(next_->factor(), placed_.decimals);
    }

private:
    // Held by reference: the placed events must outlive this object.
    const events::PlacedEvents &placed_;
    Events::const_iterator next_;
};

// The position is open from entryRow; finds the first row up to lastRow
// whose high reaches the sell point.
void closePosition(const Rows &rows, Trade &trade, int lastRow, bool enteredAtOpen, FollowedPoint &sell,
                   EventsAhead &events)
{
    // A purchase at the open comes before the rest of that row, so its high may already close the
    // trade.
    const int firstExitRow = enteredAtOpen ? trade.entryRow : trade.entryRow + 1;
    for (int e = firstExitRow; e <= lastRow; ++e) {
        // On the entry row this finds nothing, as the buying loop has already taken that row's
        // events. The entry scale therefore starts after the entry.
        events.onRow(e, [&](const events::Factor &factor, int decimals) {
            sell.scale(factor, decimals);
            trade.entryScale = trade.entryScale * Extended(factor.num) / Extended(factor.den);
        });
        const DailyPrices &row = rows[e];
        if (row.high >= sell.value()) {
            // On the entry row the open was the purchase itself, so the sale there is at the sell
            // point. On a later row, a sell point of 11.00 and an open of 11.30 sell at 11.30.
            const bool gapUp = e > trade.entryRow && row.open >= sell.value();
            trade.outcome = Outcome::Reached;
            trade.exitRow = e;
            trade.exitPrice = gapUp ? row.open : sell.value();
            return;
        }
    }
    // Also reached without any pass of the loop, when the order fills below the open on the last
    // row: the trade then ends at that row's close with 0 rows held.
    trade.outcome = Outcome::Expired;
    trade.exitRow = lastRow;
    trade.exitPrice = rows[lastRow].close;
}

} // namespace

std::optional<Extended> Trade::gain() const
{
    if (!closed() || entryPrice == 0)
        return std::nullopt;
    // Bought at 10, scaled by 1/2 and sold at 5.50, the gain is 5.50 / 5 - 1 = 0.10.
    return exitPrice / (entryPrice * entryScale) - 1;
}

Trade followPrediction(const Rows &rows, const DaySignal &signal, int horizon, const events::PlacedEvents &placed)
{
    Trade trade;
    trade.signalRow = signal.row;
    trade.mode = signal.mode;
    trade.buyPoint = signal.buyPoint;
    trade.sellPoint = signal.sellPoint;
    const qsizetype lastRow = qsizetype(signal.row) + horizon;
    // The whole horizon must lie within the rows, even if the trade would have closed sooner. With
    // 100 rows and a horizon of 20, row 79 is the last signal followed.
    if (lastRow >= qsizetype(rows.size())) {
        trade.outcome = Outcome::Open;
        return trade;
    }
    FollowedPoint buy(signal.buyText, signal.buyPoint);
    FollowedPoint sell(signal.sellText, signal.sellPoint);
    EventsAhead events(placed, signal.row);
    for (int d = signal.row + 1; d <= lastRow; ++d) {
        events.onRow(d, [&](const events::Factor &factor, int decimals) {
            buy.scale(factor, decimals);
            sell.scale(factor, decimals);
        });
        const DailyPrices &row = rows[d];
        if (row.low <= buy.value()) {
            // An open already at or below the buy point fills at the open: a point of 10.00 and an
            // open of 9.80 buy at 9.80.
            const bool gapDown = row.open <= buy.value();
            trade.entryRow = d;
            trade.entryPrice = gapDown ? row.open : buy.value();
            closePosition(rows, trade, int(lastRow), gapDown, sell, events);
            return trade;
        }
    }
    trade.outcome = Outcome::Unfilled;
    return trade;
}
