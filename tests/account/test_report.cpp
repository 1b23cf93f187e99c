// The report's figures against values worked out apart from the code:
// the Sharpe ratios from exact rational returns, the others by hand.
#include "account/report.h"
#include "rowname.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Absolute for figures up to 1 in size; expectNear scales it up for larger ones.
constexpr double kTolerance = 1e-12;

struct SeriesCase
{
    const char *name;
    std::vector<int> equityYuan;
    // One flag per row of equityYuan, so both vectors must have the same length. Exposure is the
    // part of the rows that are set, 3 of 6 = 0.5 in the first case.
    std::vector<bool> holding;
    double totalReturn;
    std::optional<double> annualised;
    double depth;
    // Peak and trough are indexes into equityYuan: 120 stands at 3 and 90 at 4. Without a drawdown
    // both stay 0.
    std::size_t peak;
    std::size_t trough;
    std::optional<double> sharpe;
    double exposure;
};

// The annualised return raises the growth to 252 over the number of steps, one less than the rows:
// six rows give 252 / 5. A single row has no step and so no value.
const SeriesCase kSeries[] = {
    // Falls of 10 % (110 to 99) and 25 % (120 to 90): the deeper counts.
    {"the deeper of two drawdowns", {100, 110, 99, 120, 90, 95}, {false, true, true, true, false, false}, -0.05,
     std::pow(0.95, 252.0 / 5) - 1, -0.25, 3, 4, 0.3106888660523193, 0.5},
    {"a rising series has no drawdown", {100, 101, 103}, {true, true, true}, 0.03, std::pow(1.03, 126.0) - 1, 0, 0, 0,
     34.128450709665344, 1},
    // 99 stays below the first peak of 100.
    {"a recovery short of the peak keeps it", {100, 90, 99, 80}, {true, true, true, false}, -0.2,
     std::pow(0.8, 84.0) - 1, -0.2, 0, 3, -6.803974049579376, 0.75},
    {"of two equal drawdowns the first counts", {100, 80, 100, 80}, {true, true, true, true}, -0.2,
     std::pow(0.8, 84.0) - 1, -0.2, 0, 1, -3.055050463303893, 1},
    {"a flat series has no Sharpe ratio", {100, 100, 100}, {false, false, false}, 0, 0, 0, 0, 0, std::nullopt, 0},
    {"a single row has no annualised return", {100}, {false}, 0, std::nullopt, 0, 0, 0, std::nullopt, 0},
};

class SeriesTable : public ::testing::TestWithParam<SeriesCase>
{
};

// A failed ASSERT leaves this helper and not the calling test, whose later checks still run.
void expectNear(const std::optional<double> &actual, const std::optional<double> &expected)
{
    ASSERT_EQ(actual.has_value(), expected.has_value());
    if (expected) {
        // The rising series annualises to about 40, so its tolerance grows to about 4e-11.
        EXPECT_NEAR(*actual, *expected, kTolerance * std::max(1.0, std::abs(*expected)));
    }
}

TEST_P(SeriesTable, FiguresAsComputedApart)
{
    const SeriesCase &c = GetParam();
    std::vector<Money> equity;
    for (const int amount : c.equityYuan)
        equity.push_back(yuan(amount));
    // The first row doubles as the starting capital, so the total return is last over first less
    // 1: 95 / 100 - 1 = -0.05.
    const SeriesFigures figures = seriesFigures(equity.front(), equity, c.holding);
    EXPECT_NEAR(figures.totalReturn, c.totalReturn, kTolerance);
    expectNear(figures.annualisedReturn, c.annualised);
    EXPECT_NEAR(figures.drawdown.depth, c.depth, kTolerance);
    EXPECT_EQ(figures.drawdown.peak, c.peak);
    EXPECT_EQ(figures.drawdown.trough, c.trough);
    expectNear(figures.sharpe, c.sharpe);
    EXPECT_DOUBLE_EQ(figures.exposure, c.exposure);
}

INSTANTIATE_TEST_SUITE_P(Report, SeriesTable, ::testing::ValuesIn(kSeries), rowName<SeriesCase>);

} // namespace
