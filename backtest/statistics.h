// Small statistics of the backtest's summary.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

struct Interval
{
    double low = 0;
    double high = 0;
};

// The 95% Wilson score interval of a proportion; none without trials.
std::optional<Interval> wilsonInterval(std::int64_t successes, std::int64_t trials);
// The middle value, or the mean of the two middle values; none when empty.
std::optional<double> median(std::vector<double> values);
std::optional<double> mean(const std::vector<double> &values);
