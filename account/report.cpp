/*
 * Reduces an account's equity rows and positions to the figures of a report. The account and
 * buy-and-hold are each copied into a plain series and go through the same calculation, so their
 * figures compare directly. A pass over the positions then adds the trade counts, dividends and
 * sums of gains and losses. Both series need at least one row, because their first and last values
 * are read without a check.
 */
#include "report.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

// a / b < c / d for positive b and d, exactly.
bool lowerRatio(Money a, Money b, Money c, Money d)
{
    // Cross-multiplying in 128 bits avoids both overflow and the rounding of a division, so equal
    // ratios compare as equal.
    return static_cast<__int128>(a) * d < static_cast<__int128>(c) * b;
}

double ratio(Money a, Money b)
{
    return static_cast<double>(a) / static_cast<double>(b);
}

Drawdown maximumDrawdown(const std::vector<Money> &equity)
{
    Drawdown deepest;
    std::size_t peak = 0;
    // Starts at a ratio of 1, so a series that never falls below its peak ends with depth 0 and
    // both indices 0.
    Money deepestPeak = equity.front();
    Money deepestTrough = equity.front();
    for (std::size_t i = 1; i < equity.size(); ++i) {
        // Both comparisons are strict, so the earliest of equal peaks or troughs stays. For 100,
        // 120, 90, 130, 104 the trough 90 / 120 = 0.75 is kept, as 104 / 130 = 0.8 is not lower;
        // the depth is -0.25.
        if (equity[i] > equity[peak])
            peak = i;
        else if (lowerRatio(equity[i], equity[peak], deepestTrough, deepestPeak)) {
            deepest.peak = peak;
            deepest.trough = i;
            deepestPeak = equity[peak];
            deepestTrough = equity[i];
        }
    }
    deepest.depth = ratio(deepestTrough - deepestPeak, deepestPeak);
    return deepest;
}

std::optional<double> sharpeRatio(const std::vector<Money> &equity)
{
    // Three rows give two returns, the fewest for which the division by count - 1 below works.
    if (equity.size() < 3)
        return std::nullopt;
    std::vector<double> returns;
    returns.reserve(equity.size() - 1);
    for (std::size_t i = 1; i < equity.size(); ++i)
        returns.push_back(ratio(equity[i] - equity[i - 1], equity[i - 1]));
    const double count = static_cast<double>(returns.size());
    const double mean = std::accumulate(returns.begin(), returns.end(), 0.0) / count;
    double squares = 0;
    for (const double value : returns)
        squares += (value - mean) * (value - mean);
    const double deviation = std::sqrt(squares / (count - 1));
    if (deviation == 0)
        return std::nullopt;
    return mean / deviation * std::sqrt(double(kTradingDaysPerYear));
}

SeriesFigures figuresOf(const AccountResult &result, bool hold)
{
    // Buy-and-hold may end before the account does, so its series is cut at its own row count.
    const std::size_t rows = hold ? result.holdRows : result.equity.size();
    std::vector<Money> equity;
    std::vector<bool> holding;
    equity.reserve(rows);
    holding.reserve(rows);
    for (std::size_t i = 0; i < rows; ++i) {
        const EquityRow &row = result.equity[i];
        equity.push_back(hold ? row.holdEquity : row.equity);
        holding.push_back(hold ? result.holdShares > 0 : row.shares > 0);
    }
    return seriesFigures(result.rules.capital, equity, holding);
}

} // namespace

SeriesFigures seriesFigures(Money start, const std::vector<Money> &equity, const std::vector<bool> &holding)
{
    SeriesFigures figures;
    figures.start = start;
    figures.final = equity.back();
    figures.totalReturn = ratio(figures.final - start, start);
    // The first row is the base and not a day: 253 rows make 252 days, and the annualised return
    // equals the total.
    const std::size_t days = equity.size() - 1;
    if (days > 0)
        figures.annualisedReturn = std::pow(1 + figures.totalReturn, double(kTradingDaysPerYear) / double(days)) - 1;
    figures.drawdown = maximumDrawdown(equity);
    figures.sharpe = sharpeRatio(equity);
    figures.exposure = ratio(Money(std::count(holding.begin(), holding.end(), true)), Money(holding.size()));
    return figures;
}

AccountReport accountReport(const AccountResult &result)
{
    AccountReport report;
    report.account = figuresOf(result, false);
    report.hold = figuresOf(result, true);
    report.trades = int(result.positions.size());
    Money gains = 0;
    Money losses = 0;
    for (const Position &position : result.positions) {
        report.dividends += position.dividends;
        report.dividendTax += position.dividendTax;
        report.bonusShares += position.bonusShares;
        // An open position has no sell yet, so netGain() does not apply; its dividends and bonus
        // shares are already counted above.
        if (position.outcome == PositionOutcome::Open) {
            report.open = true;
            continue;
        }
        ++report.closedTrades;
        const Money gain = position.netGain();
        if (gain > 0) {
            ++report.wins;
            gains += gain;
        } else {
            // gain is zero or negative here, so losses grows as a positive sum; breaking even
            // counts as a closed trade but not as a win.
            losses -= gain;
        }
    }
    if (report.closedTrades > 0)
        report.winRate = double(report.wins) / report.closedTrades;
    if (losses > 0)
        report.profitFactor = ratio(gains, losses);
    return report;
}
