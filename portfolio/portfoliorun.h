// The market traded as one account, day by day over the calendar, under
// the account's rules for each stock (stocktrading.h). Each day, trading
// first: every held stock with a row that day is worked by the sell rules,
// in order of market and code; then every live order whose stock has a
// row, in the order the orders were placed, by the buy rules, with at most
// min(cash, its budget) to spend; today's sells pay today's buys. Each
// evening: an order past its last valid row, or whose file has ended, is
// gone; a predicting stock with an unfilled order gets that order's points
// and validity replaced, keeping its slot, budget and place; other
// predicting stocks not held are candidates once their track record has
// minTrades closed predictions, ranked (ranking.h); the best take the free
// slots (positions − held − live orders), each with a budget of the
// evening's equity / positions rounded down to the fen. A stock without a
// row keeps its last close and cannot trade. On an ex-date, before the
// day's trading, the stock's order and held position follow the event as
// the account's do; a day spanning a price gap no event explains (the
// backtest leaves it out) places no order.
#pragma once

#include "portfoliobounds.h"
#include "portfoliofigures.h"
#include "trackrecord.h"

#include "account/account.h"
#include "account/compactrows.h"
#include "stocknames/stockinfo.h"

#include <QDate>
#include <QString>
#include <vector>

struct PortfolioRules
{
    int positions = portfoliobounds::kPositions.byDefault;
    int minTrades = portfoliobounds::kMinimumTrades.byDefault;
    AccountRules account; // capital, horizon and fees
};

struct PortfolioStock
{
    QString market; // of a day file; else empty
    QString code;
    CompactRows rows; // the whole file, with its predictions
    int firstRow = 0;             // the first analysed row
    std::vector<ExRights> exRights; // by row
    std::vector<qsizetype> gapRows; // price gaps no event explains
    StockInfo info;                 // today's name and industry, for the tables

    QString name() const { return market + code; }
};

struct PortfolioTrade
{
    int stock = 0;
    Position position;
};

// A live order as the run's last evening leaves it.
struct EveningOrder
{
    int stock = 0;
    BuyOrder order;
    Money budget = 0;
    int row = 0; // the stock's last row on or before the evening
    QDate signalDate;
};

// A stock held on the run's last evening.
struct EveningHolding
{
    int stock = 0;
    Holding holding;
    int row = 0; // the stock's last row on or before the evening
};

// What the run's last evening leaves for the next trading day: its live
// orders in the order placed, its held stocks in order of market and code.
struct LastEvening
{
    QDate date; // the run's last day
    std::vector<EveningOrder> orders;
    std::vector<EveningHolding> held;
};

struct PortfolioResult
{
    std::vector<PortfolioDay> days;     // one per calendar day
    std::vector<PortfolioTrade> trades; // by buy date, then market and code; open ones too
    Fees fees;
    int tooLittleCash = 0;
    Money traded = 0; // bought plus sold value, without fees
    LastEvening evening;
};

// stocks in order of market and code; records of the same stocks with the
// rules' horizon; benchmark empty or one value per calendar day.
PortfolioResult runPortfolio(const std::vector<PortfolioStock> &stocks, const std::vector<TrackRecord> &records,
                             const std::vector<QDate> &calendar, const std::vector<Money> &benchmark,
                             const PortfolioRules &rules);
