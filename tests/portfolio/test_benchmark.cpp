// The benchmark on the portfolio's days, worked by hand.
#include "portfoliomarkets.h"

#include "portfolio/benchmark.h"

#include <gtest/gtest.h>

namespace {

// Serves for closes and for amounts in yuan alike, as Price and Money share one scale here.
Price units(const char *text)
{
    return readDecimal(QString::fromLatin1(text), u'.', kUnitDecimals, ExtraDecimals::Reject).value();
}

// The index has rows on days 2, 3 and 6; the calendar runs from day 1 to 7.
TEST(Benchmark, CarriedOverMissingDaysAndBackBeforeItsFirstRow)
{
    // Day 1 has no close before it and shows the starting capital; days 4 and 5 repeat day 3, and
    // day 7 repeats day 6.
    const std::vector<DatedClose> closes = {{day(2), units("3000")}, {day(3), units("3010")}, {day(6), units("2995.5")}};
    const std::vector<QDate> calendar = {day(1), day(2), day(3), day(4), day(5), day(6), day(7)};
    // 100000 × 3010 / 3000 = 100333.333…; × 2995.5 / 3000 = 99850.
    const std::vector<Money> expected = {units("100000"), units("100000"), units("100333.33"), units("100333.33"),
                                         units("100333.33"), units("99850"), units("99850")};
    EXPECT_EQ(benchmarkSeries(closes, calendar, yuan(100000)), expected);
}

struct RoundingCase
{
    const char *close;
    const char *expected;
};

// 100 yuan at a first close of 8.00: each 0.0001 is 0.00125 yuan.
TEST(Benchmark, EachDayRoundedHalfUpToTheFen)
{
    // 8.0004 gives 100.005, which rounds up to 100.01, and 8.0003 gives 100.00375, so 100.00.
    // Below the first close, 7.9996 gives 99.995, so 100.00, and 7.9995 gives 99.99375, so 99.99.
    const RoundingCase cases[] = {{"8.0004", "100.01"}, {"8.0003", "100.00"}, {"7.9996", "100.00"},
                                  {"7.9995", "99.99"}, {"16", "200"}};
    for (const RoundingCase &c : cases) {
        const std::vector<Money> series =
            benchmarkSeries({{day(0), units("8")}, {day(1), units(c.close)}}, {day(0), day(1)}, yuan(100));
        EXPECT_EQ(series.back(), units(c.expected)) << c.close;
    }
}

TEST(Benchmark, EndedBeforeTheCalendarKeepsItsLastClose)
{
    // The base is the close in force on the calendar's first day, 12, not the first row's 10; with
    // 10 the series would stand at 1200.
    const std::vector<Money> series =
        benchmarkSeries({{day(0), units("10")}, {day(1), units("12")}}, {day(1), day(2), day(9)}, yuan(1000));
    EXPECT_EQ(series, (std::vector<Money>{yuan(1000), yuan(1000), yuan(1000)}));
}

} // namespace
