/*
 * Walks the rows backwards, collecting for each one the product of the factors of later events,
 * then scales the prices and the trades with it. The result is taken by value, so the caller's
 * copy keeps its unadjusted prices.
 */
#include "adjustedrows.h"

#include "bars/dayfile.h"
#include "bars/pricetext.h"
#include "events/exrightsevent.h"

#include <cmath>

namespace {

// A row's value in price units and back, as the day file reader writes it.
Extended scaled(Extended value, const events::Factor &factor, int decimals)
{
    // Rounding to whole units first removes binary noise: with two decimals 10.00 becomes 1000, a
    // factor of 1/2 makes it 500, and the text is read back as 5.00.
    const double units = std::round(fpenv::toDouble(value) * double(events::pow10(decimals)));
    const QByteArray text =
        dayfile::priceText(quint32(events::scaleHalfUp(std::int64_t(units), factor)), decimals).toLatin1();
    Extended read = 0;
    pricetext::read(text, read);
    return read;
}

} // namespace

BacktestResult adjustedToLastRow(BacktestResult result, int first)
{
    const std::vector<events::AppliedEvent> &applied = result.placed.applied;
    const int decimals = result.placed.decimals;
    std::vector<events::Factor> factors(result.rows.size());
    events::Factor factor;
    // The events must be in ascending row order: the walk waits at one whose row does not match,
    // and those before it would go unused.
    auto event = applied.rbegin();
    for (int row = int(result.rows.size()) - 1; row >= first; --row) {
        // Stored before the row's own events are multiplied in: an event on row 5 changes rows up
        // to 4, not row 5.
        factors[std::size_t(row)] = factor;
        // Factors beyond exact arithmetic leave the earlier rows as they are.
        for (; event != applied.rend() && event->row == row; ++event) {
            if (!events::multiply(factor, event->factor()))
                first = row;
        }
    }
    for (int row = first; row < int(result.rows.size()); ++row) {
        const events::Factor &f = factors[std::size_t(row)];
        if (f.num == f.den)
            continue;
        DailyPrices &prices = result.rows[std::size_t(row)];
        for (Extended *value : {&prices.open, &prices.high, &prices.low, &prices.close})
            *value = scaled(*value, f, decimals);
    }
    // Trade prices are scaled without rounding.
    const auto scale = [&](Extended value, int row) {
        const events::Factor &f = factors[std::size_t(row)];
        return row < first || f.num == f.den ? value : value * Extended(f.num) / Extended(f.den);
    };
    for (Trade &trade : result.trades) {
        if (trade.entryRow != Trade::kNoRow)
            trade.entryPrice = scale(trade.entryPrice, trade.entryRow);
        if (trade.exitRow != Trade::kNoRow)
            trade.exitPrice = scale(trade.exitPrice, trade.exitRow);
    }
    return result;
}
