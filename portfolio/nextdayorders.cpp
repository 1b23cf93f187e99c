/*
 * Turns the holdings and live orders left on the last evening into orders for the next day, sells
 * first. Each kind starts from orderOf(), which fills in the stock's names, and then sets the
 * fields that apply to it; the others keep their defaults.
 */
#include "nextdayorders.h"

#include "account/stocktrading.h"

#include <algorithm>

namespace {

NextDayOrder orderOf(OrderAction action, const PortfolioStock &stock)
{
    NextDayOrder order;
    order.action = action;
    order.market = stock.market;
    order.code = stock.code;
    order.name = stock.info.name;
    return order;
}

} // namespace

std::vector<NextDayOrder> nextDayOrders(const std::vector<PortfolioStock> &stocks, const LastEvening &evening,
                                        const AccountRules &rules)
{
    std::vector<NextDayOrder> orders;
    for (const EveningHolding &held : evening.held) {
        // The evening refers to stocks by index, so stocks must be the run's own list in the same
        // order.
        NextDayOrder order = orderOf(OrderAction::Sell, stocks[std::size_t(held.stock)]);
        order.price = held.holding.sellPoint;
        order.shares = held.holding.position.heldShares();
        // With a last row of 10, a stock on row 8 has 2 rows left; on row 10 or later it still
        // shows 1.
        order.rowsLeft = std::max(1, held.holding.lastRow - held.row);
        orders.push_back(order);
    }
    for (const EveningOrder &live : evening.orders) {
        const PortfolioStock &stock = stocks[std::size_t(live.stock)];
        NextDayOrder order = orderOf(OrderAction::Buy, stock);
        order.price = live.order.points.buy;
        order.sellPoint = live.order.points.sell;
        order.budget = live.budget;
        // Counted at the buy point, the highest price the order may pay, so a cheaper purchase
        // still fits the budget.
        order.shares =
            affordableShares(live.budget, order.price, evening.date, rules.fees, lotRule(boardOfCode(stock.code)));
        // Valid on the H rows after its signal row: a live order has one left at least.
        order.rowsLeft = live.order.signalRow + rules.horizon - live.row;
        order.signalDate = live.signalDate;
        orders.push_back(order);
    }
    return orders;
}
