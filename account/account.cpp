#include "account.h"

namespace {

class Simulation
{
public:
    Simulation(AccountResult &result, const AccountRules &rules)
        : result_(result), rules_(rules), trading_(result.code, result.rows, rules.fees, rules.horizon),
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
            result_.positions.push_back(held_->position);
    }

private:
    const AccountRow &at(int row) const { return result_.rows[row]; }

    void work(int row)
    {
        if (held_)
            trySell(row);
        else if (order_)
            tryBuy(row);
    }

    void tryBuy(int row)
    {
        BuyAttempt attempt = trading_.tryBuy(*order_, row, cash_);
        if (attempt.outcome == BuyOutcome::Waiting)
            return;
        order_.reset();
        if (attempt.outcome == BuyOutcome::TooLittleCash)
            ++result_.tooLittleCash;
        if (attempt.outcome != BuyOutcome::Bought)
            return;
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
        const std::int64_t shares = held_ ? held_->position.shares : 0;
        const Price close = at(row).close;
        result_.equity.push_back(
            {cash_, shares, cash_ + valueOf(shares, close), holdCash_ + valueOf(result_.holdShares, close)});
    }

    void buyAndHold()
    {
        const AccountRow &first = at(result_.firstRow);
        result_.holdShares = trading_.affordable(rules_.capital, first.close, result_.firstRow);
        holdCash_ = rules_.capital;
        if (result_.holdShares == 0)
            return;
        const Money value = valueOf(result_.holdShares, first.close);
        result_.holdFees = rules_.fees.buying(first.date, value);
        holdCash_ -= value + result_.holdFees.total();
    }

    AccountResult &result_;
    const AccountRules &rules_;
    const StockTrading trading_;
    Money cash_ = 0;
    Money holdCash_ = 0;
    std::optional<BuyOrder> order_;
    std::optional<Holding> held_;
};

} // namespace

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
