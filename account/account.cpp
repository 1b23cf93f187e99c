#include "account.h"

#include <algorithm>

namespace {

struct BuyOrder
{
    int signalRow = 0;
    Points points;
};

class Simulation
{
public:
    Simulation(AccountResult &result, const AccountRules &rules)
        : result_(result), rules_(rules), board_(boardOfCode(result.code)), lots_(lotRule(board_)),
          cash_(rules.capital)
    {
    }

    void run()
    {
        buyAndHold();
        for (int row = result_.firstRow; row < int(result_.rows.size()); ++row) {
            work(row);
            evening(row);
            record(row);
        }
        if (held_)
            result_.positions.push_back(*held_);
    }

private:
    const AccountRow &at(int row) const { return result_.rows[row]; }

    // Locked when the whole row sits at the limit price.
    bool lockedAt(int row, bool upper) const
    {
        const int percent = limitPercent(board_, at(row).date);
        if (row == 0 || percent == 0)
            return false;
        const LimitPrices limits = limitPrices(at(row - 1).close, percent);
        const Price limit = upper ? limits.up : limits.down;
        const AccountRow &bar = at(row);
        return bar.open == limit && bar.high == limit && bar.low == limit && bar.close == limit;
    }

    void work(int row)
    {
        if (held_)
            trySell(row);
        else if (order_)
            tryBuy(row);
    }

    void tryBuy(int row)
    {
        const BuyOrder order = *order_;
        if (row > order.signalRow + rules_.horizon) {
            order_.reset();
            return;
        }
        const AccountRow &bar = at(row);
        if (bar.low > order.points.buy || lockedAt(row, true))
            return;
        order_.reset();
        const Price price = std::min(bar.open, order.points.buy);
        const std::int64_t shares = affordableShares(cash_, price, bar.date, rules_.fees, lots_);
        if (shares == 0) {
            ++result_.tooLittleCash;
            return;
        }
        Position position;
        position.signalRow = order.signalRow;
        position.buyRow = row;
        position.buyPrice = price;
        position.shares = shares;
        position.buyFees = rules_.fees.buying(bar.date, valueOf(shares, price));
        cash_ -= position.cost();
        position.cashAfter = cash_;
        result_.fees.add(position.buyFees);
        sellPoint_ = order.points.sell;
        lastRow_ = std::max(order.signalRow + rules_.horizon, row + 1);
        held_ = position;
    }

    void trySell(int row)
    {
        if (lockedAt(row, false))
            return;
        const AccountRow &bar = at(row);
        if (row <= lastRow_ && bar.high >= sellPoint_)
            sell(row, std::max(bar.open, sellPoint_), PositionOutcome::Reached);
        else if (row >= lastRow_)
            sell(row, bar.close, PositionOutcome::Expired);
    }

    void sell(int row, Price price, PositionOutcome outcome)
    {
        Position &position = *held_;
        position.sellRow = row;
        position.sellPrice = price;
        position.outcome = outcome;
        position.sellFees = rules_.fees.selling(at(row).date, valueOf(position.shares, price));
        cash_ += valueOf(position.shares, price) - position.sellFees.total();
        position.cashAfter = cash_;
        result_.fees.add(position.sellFees);
        result_.positions.push_back(position);
        held_.reset();
    }

    void evening(int row)
    {
        if (!held_ && at(row).prediction)
            order_ = BuyOrder{row, *at(row).prediction};
    }

    void record(int row)
    {
        const std::int64_t shares = held_ ? held_->shares : 0;
        const Price close = at(row).close;
        result_.equity.push_back(
            {cash_, shares, cash_ + valueOf(shares, close), holdCash_ + valueOf(result_.holdShares, close)});
    }

    void buyAndHold()
    {
        const AccountRow &first = at(result_.firstRow);
        result_.holdShares = affordableShares(rules_.capital, first.close, first.date, rules_.fees, lots_);
        holdCash_ = rules_.capital;
        if (result_.holdShares == 0)
            return;
        const Money value = valueOf(result_.holdShares, first.close);
        result_.holdFees = rules_.fees.buying(first.date, value);
        holdCash_ -= value + result_.holdFees.total();
    }

    AccountResult &result_;
    const AccountRules &rules_;
    const Board board_;
    const LotRule lots_;
    Money cash_ = 0;
    Money holdCash_ = 0;
    std::optional<BuyOrder> order_;
    std::optional<Position> held_;
    Price sellPoint_ = 0; // of the prediction that bought
    int lastRow_ = 0;     // L: the position's last row before it expires
};

} // namespace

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
    std::int64_t high = cash / price / lots.step;
    while (low < high) {
        const std::int64_t middle = low + (high - low + 1) / 2;
        if (pays(middle * lots.step))
            low = middle;
        else
            high = middle - 1;
    }
    const std::int64_t shares = low * lots.step;
    return shares >= lots.minimum ? shares : 0;
}

AccountResult runAccount(AccountInput input, const AccountRules &rules)
{
    AccountResult result;
    result.code = std::move(input.code);
    result.rules = rules;
    result.rows = std::move(input.rows);
    result.firstRow = input.firstRow;
    result.equity.reserve(result.rows.size() - std::size_t(input.firstRow));
    Simulation(result, rules).run();
    return result;
}
