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
//   limit;
// - on an ex-date, before the row is worked, an unfilled order's points and
//   a held position's sell point are scaled by the event's factor, and the
//   holder receives its bonus shares and cash dividend after tax
//   (entitlement.h); the row's limits come from the event's reference price.
#pragma once

#include "board.h"
#include "entitlement.h"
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
    std::int64_t bonusShares = 0; // received on ex-dates while held
    Money dividends = 0;          // cash received, after tax
    Money dividendTax = 0;

    // The shares bought and the bonus shares: the sell covers them all.
    std::int64_t heldShares() const { return shares + bonusShares; }
    Money cost() const { return valueOf(shares, buyPrice) + buyFees.total(); }
    // What the sell brings after its fees; closed positions only.
    Money proceeds() const { return valueOf(heldShares(), sellPrice) - sellFees.total(); }
    // After both sides' fees, dividends included; closed positions only.
    Money netGain() const { return proceeds() + dividends - cost(); }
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

// The largest number of shares, in the lots given, whose value at price
// and buying fees on date the cash pays; 0 when not even the smallest.
std::int64_t affordableShares(Money cash, Price price, const QDate &date, const FeeSchedule &fees, LotRule lots);

inline const AccountRow &accountRow(const std::vector<AccountRow> &rows, int row)
{
    return rows[std::size_t(row)];
}

// Rows: a stock's rows that accountRow(rows, row) reads, as the account
// keeps them or compactly (compactrows.h).
template <typename Rows>
class BasicStockTrading
{
public:
    // rows: the stock's whole file (limits need the row before); exRights:
    // its events by row. Both must outlive this object.
    BasicStockTrading(const QString &code, const Rows &rows, const std::vector<ExRights> &exRights,
                      const FeeSchedule &fees, int horizon);

    // Locked when the whole row sits at the limit price.
    bool lockedAt(int row, PriceLimit limit) const;
    // The order worked against row with at most budget to spend.
    BuyAttempt tryBuy(const BuyOrder &order, int row, Money budget) const;
    // The held position worked against row: true when sold, its sell filled in.
    bool trySell(Holding &holding, int row) const;
    // The most shares the cash buys at price on row, fees included.
    std::int64_t affordable(Money cash, Price price, int row) const;
    // On the event's row, before the order is worked: its points scaled.
    static void applyExRights(const ExRights &event, BuyOrder &order);
    // On the event's row, before the position is worked: its sell point
    // scaled, its bonus shares and dividends received; the caller's cash
    // grows by the entitlement's cash.
    Entitlement applyExRights(const ExRights &event, Holding &holding) const;

private:
    decltype(auto) at(int row) const { return accountRow(rows_, row); }
    // The price the row's limits come from.
    Price limitBase(int row) const;

    const Rows &rows_;
    const std::vector<ExRights> &exRights_;
    const FeeSchedule &fees_;
    const int horizon_;
    const Board board_;
    const LotRule lots_;
};

class CompactRows;
extern template class BasicStockTrading<std::vector<AccountRow>>;
extern template class BasicStockTrading<CompactRows>;
using StockTrading = BasicStockTrading<std::vector<AccountRow>>;
