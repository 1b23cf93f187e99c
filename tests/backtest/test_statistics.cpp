/*
 * Checks the interval around a success rate, and the median and mean of a list of numbers; no
 * price data is needed. Rows of two tables feed the parameterised suites: one compares intervals
 * with published bounds, the other medians with values worked by hand. Plain tests cover input
 * with nothing to measure, for which the functions return no value.
 */
#include "backtest/statistics.h"
#include "rowname.h"

#include <gtest/gtest.h>

namespace {

struct WilsonCase
{
    const char *name;
    std::int64_t successes;
    std::int64_t trials;
    double low;
    double high;
};

// Published to four decimals: Newcombe, Statistics in Medicine 17 (1998)
// 857-872, the score method without continuity correction.
const WilsonCase kWilsonCases[] = {
    {"81 of 263", 81, 263, 0.2553, 0.3662},
    {"15 of 148", 15, 148, 0.0624, 0.1605},
    {"none of 20", 0, 20, 0.0, 0.1611},
    {"1 of 29", 1, 29, 0.0061, 0.1718},
    {"all of 10", 10, 10, 0.7225, 1.0},
};
// Half a unit in the fourth decimal, so a bound passes if it rounds to the published figure:
// 0.2553 takes 0.25525 to 0.25535.
constexpr double kFourDecimals = 0.00005;

// GoogleTest finds this through the argument's namespace; without it a failing row would be
// printed as raw bytes.
void PrintTo(const WilsonCase &c, std::ostream *os)
{
    *os << c.name;
}

class WilsonIntervals : public ::testing::TestWithParam<WilsonCase>
{
};

TEST_P(WilsonIntervals, MatchPublishedValues)
{
    const WilsonCase &c = GetParam();
    const std::optional<Interval> interval = wilsonInterval(c.successes, c.trials);
    ASSERT_TRUE(interval);
    EXPECT_NEAR(interval->low, c.low, kFourDecimals);
    EXPECT_NEAR(interval->high, c.high, kFourDecimals);
}

INSTANTIATE_TEST_SUITE_P(Backtest, WilsonIntervals, ::testing::ValuesIn(kWilsonCases), rowName<WilsonCase>);

TEST(WilsonInterval, NoneWithoutTrials)
{
    EXPECT_FALSE(wilsonInterval(0, 0));
}

struct MedianCase
{
    const char *name;
    std::vector<double> values;
    double median;
};

// An even count averages the two neighbours in the middle after sorting: 0.1, 0.2, 0.3, 0.4 gives
// (0.2 + 0.3) / 2 = 0.25.
const MedianCase kMedianCases[] = {
    {"one value", {0.25}, 0.25},
    {"odd count unsorted", {0.3, -0.1, 0.2}, 0.2},
    {"even count is the mean of the middle two", {0.4, 0.1, 0.3, 0.2}, 0.25},
    {"middle two of opposite sign", {-0.1, 0.2}, 0.05},
    {"repeated values", {0.01, 0.01, 0.01, 0.09}, 0.01},
};

void PrintTo(const MedianCase &c, std::ostream *os)
{
    *os << c.name;
}

class Medians : public ::testing::TestWithParam<MedianCase>
{
};

TEST_P(Medians, AreTheMiddleOfTheSortedValues)
{
    const MedianCase &c = GetParam();
    const std::optional<double> value = median(c.values);
    ASSERT_TRUE(value);
    EXPECT_DOUBLE_EQ(*value, c.median);
}

INSTANTIATE_TEST_SUITE_P(Backtest, Medians, ::testing::ValuesIn(kMedianCases), rowName<MedianCase>);

TEST(MedianAndMean, NoneWhenEmpty)
{
    EXPECT_FALSE(median({}));
    EXPECT_FALSE(mean({}));
}

} // namespace
