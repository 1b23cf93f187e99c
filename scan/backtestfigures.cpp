/*
 * Condenses a backtest summary into a few sums and derives rates and means from them on demand. A
 * figure with nothing to divide by comes back empty instead of as zero.
 */
#include "backtestfigures.h"

#include <numeric>

std::optional<double> BacktestFigures::successRate() const
{
    if (closed == 0)
        return std::nullopt;
    return double(reached) / double(closed);
}

std::optional<Interval> BacktestFigures::interval() const
{
    return wilsonInterval(reached, closed);
}

std::optional<double> BacktestFigures::meanReturn() const
{
    if (returns == 0)
        return std::nullopt;
    return returnSum / double(returns);
}

bool BacktestFigures::operator==(const BacktestFigures &other) const
{
    return closed == other.closed && reached == other.reached && returns == other.returns
           && returnSum == other.returnSum;
}

BacktestFigures figuresOf(const BacktestSummary &summary)
{
    const Tally &all = summary.all;
    // Starting from 0.0 keeps the addition in double, and adding front to back keeps the trade
    // order.
    return {all.closed(), all.reached, std::int64_t(all.returns.size()),
            std::accumulate(all.returns.begin(), all.returns.end(), 0.0)};
}
