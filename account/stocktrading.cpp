/*
 * Works a buy order or a held position against one row of prices at a time. Nothing is remembered
 * between calls: what changes lives in the order or holding passed in, and the cash stays with the
 * caller. On a row with an event, applyExRights has to run first, so that the points and the row's
 * prices are on the same basis. Buying and selling each refuse a row locked at the limit that
 * stands against them.
 */
#include "stocktrading.h"

#include "compactrows.h"

#include <algorithm>

std::int64_t affordableShares(Money cash, Price price, const QDate &date, const FeeSchedule &fees, LotRule lots)
{
    if (price <= 0 || cash <= 0)
        return 0;
    const auto pays = [&](std::int64_t shares) {
        const Money value = valueOf(shares, price);
        return value + fees.buying(date, value).total() <= cash;
    };
    // The cost grows with the shares: the largest number of steps that pays.
    std::int64_t low = 0;
    // Fees left aside, this is the most that could be paid, so the answer cannot lie above it:
    // 10000000 units at price 30000 with step 100 give 333 shares, so 3 steps.
    std::int64_t high = cash / price / lots.step;
    while (low < high) {
        // Rounded up so that the search ends: with low 2 and high 3, rounding down would try 2
        // again and again.
        const std::int64_t middle = low + (high - low + 1) / 2;
        if (pays(middle * lots.step))
            low = middle;
        else
            high = middle - 1;
    }
    const std::int64_t shares = low * lots.step;
    return shares >= lots.minimum ? shares : 0;
}

template <typename Rows>
BasicStockTrading<Rows>::BasicStockTrading(const QString &code, const Rows &rows, const std::vector<ExRights> &exRights,
                                           const FeeSchedule &fees, int horizon)
    : rows_(rows), exRights_(exRights), fees_(fees), horizon_(horizon), board_(boardOfCode(code)),
      lots_(lotRule(board_))
{
}

template <typename Rows>
bool BasicStockTrading<Rows>::lockedAt(int row, PriceLimit limit) const
{
    const int percent = limitPercent(board_, at(row).date);
    // The first row has no earlier close to take limits from, and a percentage of 0 is treated as
    // no limit.
    if (row == 0 || percent == 0)
        return false;
    const LimitPrices limits = limitPrices(limitBase(row), percent);
    const Price price = limit == PriceLimit::Upper ? limits.up : limits.down;
    const auto &bar = at(row);
    return bar.open == price && bar.high == price && bar.low == price && bar.close == price;
}

template <typename Rows>
BuyAttempt BasicStockTrading<Rows>::tryBuy(const BuyOrder &order, int row, Money budget) const
{
    // With signal row 10 and horizon 5 the order still works on row 15 and lapses on 16. That row
    // lies after the signal row is left to the caller.
    if (row > order.signalRow + horizon_)
        return {BuyOutcome::Lapsed, std::nullopt};
    const auto &bar = at(row);
    if (bar.low > order.points.buy || lockedAt(row, PriceLimit::Upper))
        return {BuyOutcome::Waiting, std::nullopt};
    // With the point at 10.00, an open of 9.80 buys at 9.80; an open of 10.20 with a low of 9.95
    // buys at 10.00.
    const Price price = std::min(bar.open, order.points.buy);
    const std::int64_t shares = affordable(budget, price, row);
    if (shares == 0)
        return {BuyOutcome::TooLittleCash, std::nullopt};
    Holding holding;
    Position &position = holding.position;
    position.signalRow = order.signalRow;
    position.buyRow = row;
    position.buyPrice = price;
    position.shares = shares;
    position.buyFees = fees_.buying(bar.date, valueOf(shares, price));
    holding.sellPoint = order.points.sell;
    // Leaves at least one row to sell on: signal row 10 and horizon 5 give 15 for a buy on row 12,
    // but 16 for a buy on row 15.
    holding.lastRow = std::max(order.signalRow + horizon_, row + 1);
    return {BuyOutcome::Bought, holding};
}

template <typename Rows>
bool BasicStockTrading<Rows>::trySell(Holding &holding, int row) const
{
    if (lockedAt(row, PriceLimit::Lower))
        return false;
    const auto &bar = at(row);
    Position &position = holding.position;
    // Tested before expiry, so the last row can still sell at the point; on later rows only the
    // close counts, even if the point is reached.
    if (row <= holding.lastRow && bar.high >= holding.sellPoint) {
        position.sellPrice = std::max(bar.open, holding.sellPoint);
        position.outcome = PositionOutcome::Reached;
    } else if (row >= holding.lastRow) {
        position.sellPrice = bar.close;
        position.outcome = PositionOutcome::Expired;
    } else {
        return false;
    }
    position.sellRow = row;
    position.sellFees = fees_.selling(bar.date, valueOf(position.heldShares(), position.sellPrice));
    return true;
}

template <typename Rows>
std::int64_t BasicStockTrading<Rows>::affordable(Money cash, Price price, int row) const
{
    return affordableShares(cash, price, at(row).date, fees_, lots_);
}

template <typename Rows>
void BasicStockTrading<Rows>::applyExRights(const ExRights &event, BuyOrder &order)
{
    order.points.buy = scaledPrice(order.points.buy, event);
    order.points.sell = scaledPrice(order.points.sell, event);
}

template <typename Rows>
Entitlement BasicStockTrading<Rows>::applyExRights(const ExRights &event, Holding &holding) const
{
    holding.sellPoint = scaledPrice(holding.sellPoint, event);
    Position &position = holding.position;
    // Must come before the bonus shares are added, as the entitlement rests on the shares held
    // before this event. A later event then counts them too.
    const Entitlement entitlement = entitlementOf(position.heldShares(), at(position.buyRow).date, event);
    position.bonusShares += entitlement.bonusShares;
    position.dividends += entitlement.cash();
    position.dividendTax += entitlement.tax;
    return entitlement;
}

// Needs the events sorted by row, and a row above 0 where no event falls. With events on rows 5, 9
// and 9, row 9 takes the second 9, while row 7 finds the event of row 5 and falls back to the
// close of row 6.
template <typename Rows>
Price BasicStockTrading<Rows>::limitBase(int row) const
{
    // Several events on a row: the last one's reference holds.
    const auto after = std::upper_bound(exRights_.begin(), exRights_.end(), row,
                                        [](int value, const ExRights &event) { return value < event.row; });
    if (after != exRights_.begin() && std::prev(after)->row == row)
        return std::prev(after)->reference;
    return at(row - 1).close;
}

// The member templates are defined in this file alone, so another row type needs its own
// instantiation here and an extern line in the header.
template class BasicStockTrading<std::vector<AccountRow>>;
template class BasicStockTrading<CompactRows>;
