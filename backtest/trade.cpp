#include "trade.h"

namespace {

using Rows = std::vector<DailyPrices>;

// The position is open from entryRow; finds the first row up to lastRow
// whose high reaches the sell point.
void closePosition(const Rows &rows, Trade &trade, int lastRow, bool enteredAtOpen)
{
    const int firstExitRow = enteredAtOpen ? trade.entryRow : trade.entryRow + 1;
    for (int e = firstExitRow; e <= lastRow; ++e) {
        const DailyPrices &row = rows[e];
        if (row.high >= trade.sellPoint) {
            const bool gapUp = e > trade.entryRow && row.open >= trade.sellPoint;
            trade.outcome = Outcome::Reached;
            trade.exitRow = e;
            trade.exitPrice = gapUp ? row.open : trade.sellPoint;
            return;
        }
    }
    trade.outcome = Outcome::Expired;
    trade.exitRow = lastRow;
    trade.exitPrice = rows[lastRow].close;
}

} // namespace

std::optional<Extended> Trade::gain() const
{
    if (!closed() || entryPrice == 0)
        return std::nullopt;
    return exitPrice / entryPrice - 1;
}

Trade followPrediction(const Rows &rows, const DaySignal &signal, int horizon)
{
    Trade trade;
    trade.signalRow = signal.row;
    trade.mode = signal.mode;
    trade.buyPoint = signal.buyPoint;
    trade.sellPoint = signal.sellPoint;
    const qsizetype lastRow = qsizetype(signal.row) + horizon;
    if (lastRow >= qsizetype(rows.size())) {
        trade.outcome = Outcome::Open;
        return trade;
    }
    for (int d = signal.row + 1; d <= lastRow; ++d) {
        const DailyPrices &row = rows[d];
        if (row.low <= trade.buyPoint) {
            const bool gapDown = row.open <= trade.buyPoint;
            trade.entryRow = d;
            trade.entryPrice = gapDown ? row.open : trade.buyPoint;
            closePosition(rows, trade, int(lastRow), gapDown);
            return trade;
        }
    }
    trade.outcome = Outcome::Unfilled;
    return trade;
}
