// The A-share rules one stock trades under, row by row, whatever account
// the cash belongs to: price limits, lots, fees, T+1, when a buy order
// fills and when a held position is sold.
// - a buy order is valid on the H rows after its signal row; it fills on
//   the first of them whose low reaches the buy point, at the open when it
//   opens there, else at the point; never on a row locked at its upper
//   limit; as many shares as the budget pays with the fees;
// - a position is sold from the row after the buy on, on the first row
//   whose high reaches the sell point, at the open when it opens there,
//   else at the point; not sold by row L = max(signal row + H, buy row + 1):
//   at the close of L or of the first later row not locked at its lower
//   limit.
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
    // What the sell brings after its fees; closed positions only.
    Money proceeds() const { return valueOf(shares, sellPrice) - sellFees.total(); }
    // After both sides' fees; closed positions only.
    Money netGain() const { return proceeds() - cost(); }
};

// Placed on the evening of its signal row.
struct BuyOrder
{
    int signalRow = 0;
    Points points;
};

// A position held with the rule that sells it.
struct Holding
{
    Position position;
    Price sellPoint = 0; // of the prediction that bought
    int lastRow = 0;     // L: the last row before it expires
};

enum class BuyOutcome {
    Waiting,       // not reached on this row: the order stays
    Lapsed,        // past its last valid row: the order is gone
    TooLittleCash, // reached, but the budget pays no lot: the order is gone
    Bought,
};

struct BuyAttempt
{
    BuyOutcome outcome = BuyOutcome::Waiting;
    std::optional<Holding> holding; // when bought
};

enum class PriceLimit { Lower, Upper };

class StockTrading
{
public:
    // rows: the stock's whole file (limits need the row before); they must
    // outlive this object.
    StockTrading(const QString &code, const std::vector<AccountRow> &rows, const FeeSchedule &fees, int horizon);

    // Locked when the whole row sits at the limit price.
    bool lockedAt(int row, PriceLimit limit) const;
    // The order worked against row with at most budget to spend.
    BuyAttempt tryBuy(const BuyOrder &order, int row, Money budget) const;
    // The held position worked against row: true when sold, its sell filled in.
    bool trySell(Holding &holding, int row) const;
    // The most shares the cash buys at price on row, fees included.
    std::int64_t affordable(Money cash, Price price, int row) const;

private:
    const AccountRow &at(int row) const { return rows_[std::size_t(row)]; }

    const std::vector<AccountRow> &rows_;
    const FeeSchedule &fees_;
    const int horizon_;
    const Board board_;
    const LotRule lots_;
};
