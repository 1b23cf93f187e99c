// An account that follows every prediction of a price file under the
// A-share rules (stocktrading.h), row by row from the first analysed row.
// On each row the orders placed earlier are worked first; in the evening
// the row's prediction may place a buy order for the next rows: a
// prediction (buy < sell) places a buy order valid on the next H rows while
// no shares are held, replacing an order not yet filled; a reached order
// the cash pays no lot of is dropped for too little cash.
// Beside it, buy-and-hold: the most shares the capital buys at the close of
// the first analysed row, with the same fees, held to the end.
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
};

// One row of the series, at its close.
struct EquityRow
{
    Money cash = 0;
    std::int64_t shares = 0;
    Money equity = 0;
    Money holdEquity = 0; // buy-and-hold's
};

struct AccountResult
{
    QString code;
    AccountRules rules;
    std::vector<AccountRow> rows;
    int firstRow = 0;
    std::vector<Position> positions; // in order; the last one may be open
    std::vector<EquityRow> equity;   // rows firstRow … last
    Fees fees;
    int tooLittleCash = 0;
    std::int64_t holdShares = 0;
    Fees holdFees;

    const QDate &dateOfSeries(std::size_t index) const { return rows[firstRow + index].date; }
};

// input.firstRow < input.rows.size().
AccountResult runAccount(AccountInput input, const AccountRules &rules);
