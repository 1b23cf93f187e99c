// The report's figures against values worked out apart from the code with
// exact fractions: equity 100, 110, 99, 121, 121 gives daily returns 1/10,
// −1/10, 2/9, 0; the benchmark 100, 105, 105, 110.25, 104.7375 gives 1/20,
// 0, 1/20, −1/20.
#include "portfolio/portfoliofigures.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

constexpr double kTolerance = 1e-12;

// Zips parallel vectors into days: dates sets the length, so the other three must be at least as
// long. The fields set to 0 play no part in the expected values.
std::vector<PortfolioDay> series(const std::vector<QDate> &dates, const std::vector<Money> &equity,
                                 const std::vector<Money> &benchmark, const std::vector<int> &positions)
{
    std::vector<PortfolioDay> days;
    for (std::size_t i = 0; i < dates.size(); ++i)
        days.push_back({dates[i], 0, positions[i], 0, equity[i], benchmark[i]});
    return days;
}

const std::vector<QDate> kDates = {QDate(2020, 12, 30), QDate(2020, 12, 31), QDate(2021, 1, 4), QDate(2021, 1, 29),
                                   QDate(2021, 3, 1)};
const std::vector<Money> kEquity = {yuan(100), yuan(110), yuan(99), yuan(121), yuan(121)};
// The last two are raw Money at 10,000 units to the yuan: 1102500 is 110.25 and 1047375 is
// 104.7375.
const std::vector<Money> kBenchmark = {yuan(100), yuan(105), yuan(105), 1102500, 1047375};

TEST(PortfolioFigures, AgainstTheBenchmark)
{
    // Turnover halves the 60 traded and divides by the mean equity, 551 / 5 = 110.2; five days
    // hold four returns, hence 252 / 4. Volatility takes the sample variance, dividing by 3: the
    // mean return is 1/18 and the variance 77/4050.
    const PortfolioFigures figures =
        portfolioFigures(yuan(100), series(kDates, kEquity, kBenchmark, {0, 1, 2, 2, 0}), yuan(60), true);
    EXPECT_DOUBLE_EQ(figures.account.totalReturn, 0.21);
    EXPECT_DOUBLE_EQ(figures.averageHeld, 1.0);
    // 60 / 2 / (551 / 5) × 252 / 4
    EXPECT_NEAR(*figures.turnover, 17.150635208711435, kTolerance);
    // √(77/4050 × 252)
    EXPECT_NEAR(*figures.volatility, 2.1888606879176007, kTolerance);
    ASSERT_TRUE(figures.benchmark);
    const BenchmarkFigures &b = *figures.benchmark;
    EXPECT_NEAR(b.series.totalReturn, 0.047375, kTolerance);
    // From the peak of 110.25 to 104.7375, not from the start.
    EXPECT_NEAR(b.series.drawdown.depth, -0.05, kTolerance);
    // Covariance over benchmark variance, as sums of products about the means: (1/75) / (11/1600)
    // = 64/33.
    EXPECT_NEAR(*b.beta, 64.0 / 33, kTolerance);
    // Mean return less beta times the benchmark's mean, over 252 days: (1/18 − 64/33 × 1/80) ×
    // 252, with no riskless rate taken off.
    EXPECT_NEAR(*b.alpha, 434.0 / 55, kTolerance);
    // √(1609/129600 × 252), and 31/720 × 252 over it
    EXPECT_NEAR(*b.trackingError, 1.7687880345341302, kTolerance);
    EXPECT_NEAR(*b.informationRatio, 6.134143712057455, kTolerance);
}

TEST(PortfolioFigures, FlatBenchmarkHasNoBetaAndNoBenchmarkNoFigures)
{
    const std::vector<Money> flat(kDates.size(), yuan(100));
    const PortfolioFigures figures =
        portfolioFigures(yuan(100), series(kDates, kEquity, flat, {0, 0, 0, 0, 0}), 0, true);
    // A flat benchmark has zero variance to divide by, and alpha needs beta. The excess returns
    // still vary, so the information ratio exists.
    EXPECT_FALSE(figures.benchmark->beta);
    EXPECT_FALSE(figures.benchmark->alpha);
    EXPECT_TRUE(figures.benchmark->informationRatio);
    EXPECT_EQ(*figures.turnover, 0);
    EXPECT_FALSE(portfolioFigures(yuan(100), series(kDates, kEquity, flat, {0, 0, 0, 0, 0}), 0, false).benchmark);
}

TEST(PortfolioFigures, SingleDayHasNoRates)
{
    // One day gives no daily return, so rates are empty rather than 0, while the benchmark's
    // figures themselves are still present.
    const PortfolioFigures figures =
        portfolioFigures(yuan(100), series({kDates[0]}, {yuan(100)}, {yuan(100)}, {1}), 0, true);
    EXPECT_FALSE(figures.turnover);
    EXPECT_FALSE(figures.volatility);
    EXPECT_FALSE(figures.benchmark->trackingError);
}

// December against the first day, January against December's last day,
// no February, March against January's last day.
TEST(PortfolioFigures, MonthlyReturnsYearByMonth)
{
    const PortfolioFigures figures =
        portfolioFigures(yuan(100), series(kDates, kEquity, kBenchmark, {0, 0, 0, 0, 0}), 0, false);
    ASSERT_EQ(figures.monthly.size(), 2u);
    const YearReturns &first = figures.monthly[0];
    EXPECT_EQ(first.year, 2020);
    // Months count from 0, so 11 is December: 110 / 100 − 1.
    EXPECT_NEAR(*first.months[11], 0.1, kTolerance);
    EXPECT_EQ(std::count_if(first.months.begin(), first.months.end(), [](const auto &m) { return m.has_value(); }), 1);
    EXPECT_NEAR(first.whole, 0.1, kTolerance);
    const YearReturns &second = figures.monthly[1];
    EXPECT_EQ(second.year, 2021);
    EXPECT_NEAR(*second.months[0], 0.1, kTolerance);
    EXPECT_FALSE(second.months[1]);
    // A month with a day but no change is 0, unlike February's empty value.
    EXPECT_EQ(*second.months[2], 0);
    // 121 against the 110 that ended 2020, not against the starting 100.
    EXPECT_NEAR(second.whole, 0.1, kTolerance);
}

} // namespace
