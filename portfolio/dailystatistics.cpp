/*
 * Derives daily returns from an equity series, and the mean, covariance and deviation of such
 * returns. The deviation is the root of a series' covariance with itself, so it has no value
 * exactly when that has none.
 */
#include "dailystatistics.h"

#include <cmath>
#include <numeric>

std::vector<double> dailyReturns(const std::vector<Money> &equity)
{
    std::vector<double> returns;
    // n values give n − 1 returns: 100, 110, 99 gives 0.1 and −0.1. One value or none gives an
    // empty list.
    for (std::size_t i = 1; i < equity.size(); ++i)
        returns.push_back(double(equity[i] - equity[i - 1]) / double(equity[i - 1]));
    return returns;
}

double meanOf(const std::vector<double> &values)
{
    return values.empty() ? 0 : std::accumulate(values.begin(), values.end(), 0.0) / double(values.size());
}

std::optional<double> sampleCovariance(const std::vector<double> &x, const std::vector<double> &y)
{
    // Tested first, so that the divisor below is at least 1 and y is not read past its end.
    if (x.size() < 2 || x.size() != y.size())
        return std::nullopt;
    const double meanX = meanOf(x);
    const double meanY = meanOf(y);
    double sum = 0;
    for (std::size_t i = 0; i < x.size(); ++i)
        sum += (x[i] - meanX) * (y[i] - meanY);
    return sum / double(x.size() - 1);
}

std::optional<double> sampleDeviation(const std::vector<double> &values)
{
    const std::optional<double> variance = sampleCovariance(values, values);
    if (!variance)
        return std::nullopt;
    return std::sqrt(*variance);
}
