/*
 * Plays an account through the price rows from firstRow to the end and collects its positions,
 * fees and daily equity in an AccountResult. runAccount fills that result with the input's rows
 * and events, then a Simulation works on it in place. Each row runs in a fixed order: ex-rights
 * events, the trade left from earlier evenings, the evening's new order, and the equity record at
 * the close. At most one holding exists at a time, and buy-and-hold keeps its own cash and shares
 * beside it.
 */
#include "account.h"

#include "backtest/exrightsdays.h"

#include <algorithm>

namespace {

class Simulation
{
public:
    Simulation(AccountResult &result, const AccountRules &rules, std::vector<bool> leftOut)
        : result_(result), rules_(rules),
          trading_(result.code, result.rows, result.exRights, rules.fees, rules.horizon), leftOut_(std::move(leftOut)),
          cash_(rules.capital)
    {
    }

    void run()
    {
        buyAndHold();
        // Events on the first row itself are skipped, as buy-and-hold buys only at that row's
        // close: with firstRow 5 and events on rows 5 and 9, the walk starts at 9. The search and
        // the loop below need the events sorted by row.
        nextEvent_ = std::upper_bound(result_.exRights.begin(), result_.exRights.end(), result_.firstRow,
                                      [](int row, const ExRights &event) { return row < event.row; });
        for (int row = result_.firstRow; row < int(result_.rows.size()); ++row) {
            // Events come before the day's trading, so that an order or holding carried overnight
            // is already adjusted when it meets this row's prices.
            for (; nextEvent_ != result_.exRights.end() && nextEvent_->row == row; ++nextEvent_)
                exRights(*nextEvent_);
            work(row);
            evening(row);
            record(row);
        }
        // A holding left after the last row still becomes a position; its cost has already left
        // the cash.
        if (held_)
            result_.positions.push_back(held_->position);
    }

private:
    const AccountRow &at(int row) const { return result_.rows[row]; }

    void exRights(const ExRights &event)
    {
        if (order_)
            StockTrading::applyExRights(event, *order_);
        if (held_)
            cash_ += trading_.applyExRights(event, *held_).cash();
        // With firstRow 5 and holdRows 4, buy-and-hold is followed on rows 5 to 8, so an event on
        // row 9 no longer counts.
        if (event.row - result_.firstRow < int(result_.holdRows) && result_.holdShares > 0)
            holdExRights(event);
    }

    void work(int row)
    {
        // A row either sells or tries to buy, never both; after a sale the same row's evening may
        // already place the next order.
        if (held_)
            trySell(row);
        else if (order_)
            tryBuy(row);
    }

    void tryBuy(int row)
    {
        BuyAttempt attempt = trading_.tryBuy(*order_, row, cash_);
        // Only a waiting order survives the row; with any other outcome it is dropped, bought or
        // not.
        if (attempt.outcome == BuyOutcome::Waiting)
            return;
        order_.reset();
        if (attempt.outcome == BuyOutcome::TooLittleCash)
            ++result_.tooLittleCash;
        if (attempt.outcome != BuyOutcome::Bought)
            return;
        // The reference points into the attempt, so the position must be completed before the
        // holding is moved out below.
        Position &position = attempt.holding->position;
        cash_ -= position.cost();
        position.cashAfter = cash_;
        result_.fees.add(position.buyFees);
        held_ = std::move(attempt.holding);
    }

    void trySell(int row)
    {
        if (!trading_.trySell(*held_, row))
            return;
        Position &position = held_->position;
        cash_ += position.proceeds();
        position.cashAfter = cash_;
        result_.fees.add(position.sellFees);
        // The position has to be copied out before the reset, which destroys the holding it lives
        // in.
        result_.positions.push_back(position);
        held_.reset();
    }

    void evening(int row)
    {
        // Because this runs after work(), an order is first tried on the following row.
        if (!held_ && at(row).prediction && !leftOut_[std::size_t(row)])
            order_ = BuyOrder{row, *at(row).prediction};
    }

    void record(int row)
    {
        const std::int64_t shares = held_ ? held_->position.heldShares() : 0;
        const Price close = at(row).close;
        // The size before the append is this row's index in the series.
        const bool holdFollowed = result_.equity.size() < result_.holdRows;
        const Money holdEquity = holdFollowed ? holdCash_ + valueOf(holdShares(), close) : 0;
        result_.equity.push_back({cash_, shares, cash_ + valueOf(shares, close), holdEquity});
    }

    std::int64_t holdShares() const { return result_.holdShares + result_.holdBonusShares; }

    void buyAndHold()
    {
        const AccountRow &first = at(result_.firstRow);
        result_.holdShares = trading_.affordable(rules_.capital, first.close, result_.firstRow);
        holdCash_ = rules_.capital;
        // If the capital buys no lot, the buy-and-hold curve stays flat at the capital.
        if (result_.holdShares == 0)
            return;
        const Money value = valueOf(result_.holdShares, first.close);
        result_.holdFees = rules_.fees.buying(first.date, value);
        holdCash_ -= value + result_.holdFees.total();
    }

    void holdExRights(const ExRights &event)
    {
        // Bonus shares from earlier events earn too: 1000 shares with 5 per 10 twice become 1500,
        // then 2250.
        const Entitlement entitlement = entitlementOf(holdShares(), at(result_.firstRow).date, event);
        result_.holdBonusShares += entitlement.bonusShares;
        result_.holdDividends += entitlement.cash();
        result_.holdDividendTax += entitlement.tax;
        holdCash_ += entitlement.cash();
    }

    AccountResult &result_;
    const AccountRules &rules_;
    const StockTrading trading_;
    const std::vector<bool> leftOut_;
    std::vector<ExRights>::const_iterator nextEvent_;
    Money cash_ = 0;
    Money holdCash_ = 0;
    std::optional<BuyOrder> order_;
    std::optional<Holding> held_;
};

// The series rows before the first gap after the first analysed row.
std::size_t rowsBeforeGap(const AccountInput &input)
{
    const std::size_t rows = input.rows.size() - std::size_t(input.firstRow);
    for (const qsizetype gap : input.gapRows) {
        // The first match is taken, so the gaps must be ascending. With 10 rows, firstRow 2 and a
        // gap at row 6, the result is 4: rows 2 to 5.
        if (gap > input.firstRow)
            return std::min(rows, std::size_t(gap - input.firstRow));
    }
    return rows;
}

} // namespace

AccountResult runAccount(AccountInput input, const AccountRules &rules)
{
    AccountResult result;
    result.code = std::move(input.code);
    result.rules = rules;
    result.firstRow = input.firstRow;
    // This and the gap days below read input.rows, so both must come before the rows are moved
    // away.
    result.holdRows = rowsBeforeGap(input);
    std::vector<bool> leftOut = daysAroundGaps(input.gapRows, qsizetype(input.rows.size()), rules.horizon);
    result.rows = std::move(input.rows);
    result.exRights = std::move(input.exRights);
    result.leftOutDays = std::count(leftOut.begin() + input.firstRow, leftOut.end(), true);
    result.equity.reserve(result.rows.size() - std::size_t(input.firstRow));
    Simulation(result, rules, std::move(leftOut)).run();
    return result;
}
