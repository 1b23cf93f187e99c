// An account that follows every prediction of a price file under the
// A-share rules (stocktrading.h), row by row from the first analysed row.
// On each row the orders placed earlier are worked first; in the evening
// the row's prediction may place a buy order for the next rows: a
// prediction (buy < sell) places a buy order valid on the next H rows while
// no shares are held, replacing an order not yet filled; a reached order
// the cash pays no lot of is dropped for too little cash. A day whose
// analysis spans a price gap that no event explains (the backtest leaves
// it out) places no order.
// Beside it, buy-and-hold: the most shares the capital buys at the close of
// the first analysed row, with the same fees, held to the end, receiving
// the same bonus shares and dividends; it is followed up to the row before
// the first such gap after its start only.
#pragma once

#include "stocktrading.h"

#include <QString>
#include <cstdint>
#include <vector>

struct AccountRules
{
    static constexpr int kDefaultHorizon = 10;

    Money capital = yuan(100000);
    int horizon = kDefaultHorizon; // >= 1
    FeeSchedule fees;
};

struct AccountInput
{
    QString code;
    std::vector<AccountRow> rows; // the whole file: limits need the row before
    int firstRow = 0;             // the first analysed row
    std::vector<ExRights> exRights; // by row
    std::vector<qsizetype> gapRows; // rows opening beyond the limit with no event to explain it
};

// One row of the series, at its close.
struct EquityRow
{
    Money cash = 0;
    std::int64_t shares = 0;
    Money equity = 0;
    Money holdEquity = 0; // buy-and-hold's; from holdRows on, none
};

struct AccountResult
{
    QString code;
    AccountRules rules;
    std::vector<AccountRow> rows;
    int firstRow = 0;
    std::vector<ExRights> exRights;
    std::vector<Position> positions; // in order; the last one may be open
    std::vector<EquityRow> equity;   // rows firstRow … last
    Fees fees;
    int tooLittleCash = 0;
    std::int64_t leftOutDays = 0; // series rows the backtest leaves out for a gap
    std::int64_t holdShares = 0;  // bought
    Fees holdFees;
    std::int64_t holdBonusShares = 0;
    Money holdDividends = 0; // after tax
    Money holdDividendTax = 0;
    std::size_t holdRows = 0; // the series rows buy-and-hold is followed on

    const QDate &dateOfSeries(std::size_t index) const { return rows[firstRow + index].date; }
};

// input.firstRow < input.rows.size().
AccountResult runAccount(AccountInput input, const AccountRules &rules);
