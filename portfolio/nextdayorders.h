// The next trading day's orders, read off the last evening of a run: a
// sell for each stock held, in order of market and code, then a buy for
// each live order, in the order placed, as the day would work them.
// - a buy: at most the order's buy point B, the sell point S it would be
//   held for, its budget and the most shares whose cost at B and buying
//   fees on the run's last day the budget pays; valid on rows_left rows
//   from the stock's next one;
// - a sell: at the sell point S, the shares held with their bonus shares;
//   sold at the close of its last row, rows_left rows from the stock's
//   next one (1 when its last row has passed, locked at its lower limit).
#pragma once

#include "portfoliorun.h"

enum class OrderAction { Sell, Buy };

struct NextDayOrder
{
    OrderAction action = OrderAction::Buy;
    QString market;
    QString code;
    QString name; // today's, empty where the folder has none
    Price price = 0;
    Price sellPoint = 0; // buys only
    std::int64_t shares = 0;
    Money budget = 0; // buys only
    int rowsLeft = 0;
    QDate signalDate; // buys only
};

// stocks: the run's, market, code and today's name at least; rules: the
// run's horizon and fees.
std::vector<NextDayOrder> nextDayOrders(const std::vector<PortfolioStock> &stocks, const LastEvening &evening,
                                        const AccountRules &rules);
