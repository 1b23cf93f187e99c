// An account that follows every prediction of a price file under the
// A-share rules, row by row from the first analysed row. On each row the
// orders placed earlier are worked first; in the evening the row's
// prediction may place a buy order for the next rows:
// - a prediction (buy < sell) places a buy order valid on the next H rows
//   while no shares are held, replacing an order not yet filled;
// - bought on the first valid row whose low reaches the buy point, at the
//   open when it opens there, else at the point; never on a row locked at
//   its upper limit; as many shares as the cash pays with the fees, else
//   the order is dropped for too little cash;
// - sold from the row after the buy on (T+1), on the first row whose high
//   reaches the sell point, at the open when it opens there, else at the
//   point; not sold by row L = max(signal row + H, buy row + 1): at the
//   close of L or of the first later row not locked at its lower limit.
// Beside it, buy-and-hold: the most shares the capital buys at the close of
// the first analysed row, with the same fees, held to the end.
#pragma once

#include "board.h"
#include "fees.h"
#include "money.h"

#include <QDate>
#include <QString>
#include <cstdint>
#include <optional>
#include <vector>

struct Points
{
    Price buy = 0;
    Price sell = 0;
};

struct AccountRow
{
    QDate date;
    Price open = 0;
    Price high = 0;
    Price low = 0;
    Price close = 0;
    std::optional<Points> prediction; // the evening's, when buy < sell
};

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

enum class PositionOutcome { Reached, Expired, Open };

struct Position
{
    int signalRow = 0;
    int buyRow = 0;
    Price buyPrice = 0;
    std::int64_t shares = 0;
    Fees buyFees;
    int sellRow = -1; // -1 while open
    Price sellPrice = 0;
    Fees sellFees;
    PositionOutcome outcome = PositionOutcome::Open;
    Money cashAfter = 0; // after the sell, or after the buy while open

    Money cost() const { return valueOf(shares, buyPrice) + buyFees.total(); }
    // After both sides' fees; closed positions only.
    Money netGain() const { return valueOf(shares, sellPrice) - sellFees.total() - cost(); }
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

// The largest number of shares, in the board's lots, whose value at price
// and buying fees on date the cash pays; 0 when not even the smallest.
std::int64_t affordableShares(Money cash, Price price, const QDate &date, const FeeSchedule &fees, LotRule lots);

// input.firstRow < input.rows.size().
AccountResult runAccount(AccountInput input, const AccountRules &rules);
