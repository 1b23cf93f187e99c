/*
 * Computes the figures of a run from its daily closings. The days are first split into plain
 * series of money, from which the daily returns are taken; volatility, beta, alpha and tracking
 * error are all worked from these returns and scaled to a year. The benchmark's part reuses the
 * portfolio's returns, so both sides must come from the same days in the same order.
 */
#include "portfoliofigures.h"

#include "dailystatistics.h"

#include <cmath>
#include <numeric>

namespace {

const double kYear = kTradingDaysPerYear;

template <typename Field>
std::vector<Money> seriesOf(const std::vector<PortfolioDay> &days, Field field)
{
    std::vector<Money> series;
    series.reserve(days.size());
    for (const PortfolioDay &day : days)
        series.push_back(day.*field);
    return series;
}

std::optional<double> annualisedDeviation(const std::vector<double> &returns)
{
    const std::optional<double> deviation = sampleDeviation(returns);
    if (!deviation)
        return std::nullopt;
    return *deviation * std::sqrt(kYear);
}

// The benchmark counts as held on every day. Beta and alpha stay empty when its returns have no
// variance, since beta divides by it. With mean daily returns of 0.001 and 0.0008 and a beta of
// 0.5, alpha is (0.001 − 0.0004) × 252 = 0.1512.
BenchmarkFigures againstBenchmark(Money capital, const std::vector<PortfolioDay> &days,
                                  const std::vector<double> &returns)
{
    BenchmarkFigures figures;
    const std::vector<Money> benchmark = seriesOf(days, &PortfolioDay::benchmark);
    figures.series = seriesFigures(capital, benchmark, std::vector<bool>(days.size(), true));
    const std::vector<double> benchmarkReturns = dailyReturns(benchmark);
    const std::optional<double> variance = sampleCovariance(benchmarkReturns, benchmarkReturns);
    if (variance && *variance > 0) {
        figures.beta = *sampleCovariance(returns, benchmarkReturns) / *variance;
        figures.alpha = (meanOf(returns) - *figures.beta * meanOf(benchmarkReturns)) * kYear;
    }
    std::vector<double> difference;
    difference.reserve(returns.size());
    // Pairs the returns by index, which needs as many benchmark returns as portfolio returns.
    for (std::size_t i = 0; i < returns.size(); ++i)
        difference.push_back(returns[i] - benchmarkReturns[i]);
    figures.trackingError = annualisedDeviation(difference);
    if (figures.trackingError && *figures.trackingError > 0)
        figures.informationRatio = meanOf(difference) * kYear / *figures.trackingError;
    return figures;
}

} // namespace

PortfolioFigures portfolioFigures(Money capital, const std::vector<PortfolioDay> &days, Money traded,
                                  bool withBenchmark)
{
    PortfolioFigures figures;
    const std::vector<Money> equity = seriesOf(days, &PortfolioDay::equity);
    std::vector<bool> holding;
    double held = 0;
    for (const PortfolioDay &day : days) {
        holding.push_back(day.positions > 0);
        held += day.positions;
    }
    figures.account = seriesFigures(capital, equity, holding);
    figures.averageHeld = held / double(days.size());
    // The start value sets the type in which accumulate adds, so the sum over a long history has
    // 128 bits before it becomes a double.
    const double meanEquity = double(std::accumulate(equity.begin(), equity.end(), __int128(0))) / double(days.size());
    // A single day spans no time and would divide by zero. Example: 2,000,000 traded on a mean
    // equity of 1,000,000 over 127 days is 1 × 252 / 126 = 2 turnovers a year.
    if (days.size() > 1)
        figures.turnover = double(traded) / 2 / meanEquity * kYear / double(days.size() - 1);
    const std::vector<double> returns = dailyReturns(equity);
    figures.volatility = annualisedDeviation(returns);
    if (withBenchmark)
        figures.benchmark = againstBenchmark(capital, days, returns);
    std::vector<QDate> dates;
    dates.reserve(days.size());
    for (const PortfolioDay &day : days)
        dates.push_back(day.date);
    figures.monthly = monthlyReturns(dates, equity);
    return figures;
}
