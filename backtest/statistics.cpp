/*
 * Computes the interval, the median and the mean used for the summary's rates and returns, each
 * giving no value when it has nothing to work on.
 */
#include "statistics.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <numeric>

namespace {

// The standard normal quantile for 97.5%: a two-sided 95% interval.
constexpr double kZ95 = 1.959963984540054;

} // namespace

std::optional<Interval> wilsonInterval(std::int64_t successes, std::int64_t trials)
{
    if (trials <= 0)
        return std::nullopt;
    const double n = double(trials);
    const double p = double(successes) / n;
    const double z2 = kZ95 * kZ95;
    const double denominator = 1 + z2 / n;
    // For 8 successes in 10 trials the centre is about 0.717 and the half width about 0.227,
    // giving 0.490 to 0.943.
    const double centre = (p + z2 / (2 * n)) / denominator;
    const double halfWidth = kZ95 / denominator * std::sqrt(p * (1 - p) / n + z2 / (4 * n * n));
    // At 0 or n successes one bound equals 0 or 1 exactly, and rounding could carry it just
    // outside.
    return Interval{std::max(0.0, centre - halfWidth), std::min(1.0, centre + halfWidth)};
}

std::optional<double> median(std::vector<double> values)
{
    if (values.empty())
        return std::nullopt;
    const auto middle = values.begin() + std::ptrdiff_t(values.size() / 2);
    // Reorders the function's own copy. Nothing before middle is then greater than it, so for an
    // even count the largest of that part is the other middle value: 4, 1, 3, 2 gives 3 and 2, so
    // 2.5.
    std::nth_element(values.begin(), middle, values.end());
    if (values.size() % 2 == 1)
        return *middle;
    const double below = *std::max_element(values.begin(), middle);
    return (below + *middle) / 2;
}

std::optional<double> mean(const std::vector<double> &values)
{
    if (values.empty())
        return std::nullopt;
    return std::accumulate(values.begin(), values.end(), 0.0) / double(values.size());
}
