/*
 * Checks the arithmetic that turns an ex-rights event into a reference price, the scaling and
 * multiplying of price factors, and the placing of events on rows of daily closes. The arithmetic
 * tests call the free functions with figures worked by hand. The placing tests go through one
 * helper, which hands the events to an EventPlacer, adds four fixed rows in date order and reads
 * back what was applied. Prices are whole units of the last decimal, while an event's figures are
 * nanos per ten shares, except the rights price, which is per share.
 */
#include "events/eventplacer.h"
#include "events/eventsfileerror.h"
#include "events/exrightsevent.h"

#include <gtest/gtest.h>

namespace {

using events::Event;
using events::Nanos;

constexpr Nanos kNanos = events::kNanosPerUnit;

struct ReferenceCase
{
    const char *name;
    // At 2 decimals 1000 means 10.00; at 3 decimals 2345 means 2.345.
    std::int64_t close; // units
    int decimals;
    Nanos cash;
    Nanos bonus;
    Nanos rights;
    Nanos rightsPrice;
    std::int64_t reference; // worked by hand
};

// P = (10·C − FenHong + PeiGu·PeiGuJia) / (10 + PeiGu + SongZhuanGu)
const ReferenceCase kReferenceCases[] = {
    // (100 − 1.5) / 10 = 9.85
    {"cash only", 1000, 2, 1'500'000'000, 0, 0, 0, 985},
    // (100.1 − 0.05) / 10 = 10.005: the half goes up
    {"cash only, a half", 1001, 2, 50'000'000, 0, 0, 0, 1001},
    // 200 / 20 = 10
    {"ten for ten bonus", 2000, 2, 0, 10 * kNanos, 0, 0, 1000},
    // 100 / 13 = 7.6923
    {"three for ten bonus", 1000, 2, 0, 3 * kNanos, 0, 0, 769},
    // (120 + 3·5) / 13 = 10.3846
    {"rights only", 1200, 2, 0, 0, 3 * kNanos, 5 * kNanos, 1038},
    // (153 − 2 + 2·8) / 17 = 9.8235
    {"all three", 1530, 2, 2 * kNanos, 5 * kNanos, 2 * kNanos, 8 * kNanos, 982},
    // (23.45 − 0.12) / 10 = 2.333, a fund priced in 1/1000 yuan
    {"fund, cash", 2345, 3, 120'000'000, 0, 0, 0, 2333},
    // 10 / 11 = 0.90909
    {"fund, bonus", 1000, 3, 0, kNanos, 0, 0, 909},
    // (100.5 − 0.050001) / 10 = 10.0449999: just below the half
    {"just below a half", 1005, 2, 50'001'000, 0, 0, 0, 1004},
    // (100.5 − 0.050000001) / 10: nine significant digits, still just below
    {"a nanoyuan below a half", 1005, 2, 50'000'001, 0, 0, 0, 1004},
    // (100 + 999999999 · 999999.999) / 1000000009 = 999999.98900001: the rights'
    // cost takes 120 bits before the scale multiplies it
    {"the largest rights issue", 1000, 3, 0, 0, 999'999'999 * kNanos, 999'999'999'000'000, 999'999'989},
};

TEST(ReferencePriceTest, WorkedByHand)
{
    for (const ReferenceCase &c : kReferenceCases) {
        // The date and line keep their defaults: the expected price comes from the four figures
        // alone.
        Event event;
        event.cashPer10 = c.cash;
        event.bonusPer10 = c.bonus;
        event.rightsPer10 = c.rights;
        event.rightsPrice = c.rightsPrice;
        EXPECT_EQ(events::referencePrice(c.close, event, c.decimals), c.reference) << c.name;
    }
}

TEST(ScaleHalfUpTest, RoundsOnceHalfUp)
{
    struct Case
    {
        std::int64_t units;
        events::Factor factor;
        std::int64_t scaled;
    } const cases[] = {
        {1234, {985, 1000}, 1215},  // 1215.49
        {1000, {1001, 1000}, 1001}, // exact
        {3, {1, 2}, 2},             // 1.5
        {5, {1, 2}, 3},             // 2.5
        {2'000'000'000, {999'999'999, 1'000'000'000}, 2'000'000'000 - 2},
    };
    for (const Case &c : cases)
        EXPECT_EQ(events::scaleHalfUp(c.units, c.factor), c.scaled) << c.units;
}

// A product is reduced before it is formed, so factors whose raw product
// would not fit still multiply; one whose reduced product does not fit
// leaves the factor as it was.
TEST(MultiplyTest, ReducesAndRefusesWhatDoesNotFit)
{
    // In 6/35 · 14/9, 6 and 9 share 3 while 14 and 35 share 7, which leaves 2/5 · 2/3 = 4/15.
    // 3037000500 squared is 9223372037000250000, just above the largest signed 64-bit value, and
    // the ones beside it cancel nothing.
    struct Case
    {
        const char *name;
        events::Factor into;
        events::Factor by;
        bool fits;
        events::Factor product; // into after the call
    } const cases[] = {
        {"reduced across", {6, 35}, {14, 9}, true, {4, 15}},
        {"raw product beyond 64 bits, reduced to one", {std::int64_t(1) << 62, 3}, {3, std::int64_t(1) << 62}, true, {1, 1}},
        {"numerator beyond 64 bits", {3'037'000'500, 1}, {3'037'000'500, 1}, false, {3'037'000'500, 1}},
        {"denominator beyond 64 bits", {1, 3'037'000'500}, {1, 3'037'000'500}, false, {1, 3'037'000'500}},
    };
    for (const Case &c : cases) {
        events::Factor into = c.into;
        EXPECT_EQ(events::multiply(into, c.by), c.fits) << c.name;
        EXPECT_EQ(into.num, c.product.num) << c.name;
        EXPECT_EQ(into.den, c.product.den) << c.name;
    }
}

// The line matters only to the test that looks for it in an error message.
Event cashEvent(QDate date, Nanos cash, qint64 line = 2)
{
    Event event;
    event.exDate = date;
    event.line = line;
    event.cashPer10 = cash;
    return event;
}

// Rows on Tuesday 2 to Thursday 4 January 2024, then (suspended) Monday 8.
const std::vector<QDate> kDates = {{2024, 1, 2}, {2024, 1, 3}, {2024, 1, 4}, {2024, 1, 8}};
// One close for each date above, 10.00 to 13.00 at two decimals. Both lists are read with the same
// index, so they must keep the same length.
const std::vector<std::int64_t> kCloses = {1000, 1100, 1200, 1300};

// What the placer throws passes through to the caller, which the test of the refused dividend
// relies on.
std::vector<events::AppliedEvent> placed(std::vector<Event> list)
{
    events::EventPlacer placer(std::move(list), 2, QStringLiteral("x.csv"));
    for (std::size_t i = 0; i < kDates.size(); ++i)
        placer.add(kDates[i], kCloses[i]);
    return placer.placed().applied;
}

// An event lands on the first row dated on or after its ex-date and is priced from the close of
// the row before. One of Friday the 5th lands on row 3, Monday the 8th, with Thursday's 1200. Up
// to the first row there is no earlier close to price from, and after the last row there is no row
// to land on.
TEST(EventPlacerTest, PlacesEachEventOnItsRow)
{
    struct Case
    {
        const char *name;
        QDate exDate;
        int row; // -1: applies nowhere
        std::int64_t closeBefore;
    } const cases[] = {
        {"on a row", {2024, 1, 3}, 1, 1000},
        {"on the last row", {2024, 1, 8}, 3, 1200},
        {"suspended: the first row after it", {2024, 1, 5}, 3, 1200},
        {"on the first row", {2024, 1, 2}, -1, 0},
        {"before the first row", {2023, 12, 29}, -1, 0},
        {"after the last row", {2024, 1, 9}, -1, 0},
    };
    for (const auto &c : cases) {
        const auto applied = placed({cashEvent(c.exDate, kNanos)});
        if (c.row < 0) {
            EXPECT_TRUE(applied.empty()) << c.name;
            continue;
        }
        // Stops the test here, as the lines below index the list.
        ASSERT_EQ(applied.size(), 1u) << c.name;
        EXPECT_EQ(applied[0].row, c.row) << c.name;
        EXPECT_EQ(applied[0].closeBefore, c.closeBefore) << c.name;
        EXPECT_EQ(applied[0].reference, c.closeBefore - 10) << c.name; // 1 yuan per 10: 0.10 a share
    }
}

// The 5th and 6th both fall in the gap before row 3. The first event takes 1200 to 1160, and that
// reference, not the row's real close before, is what the second starts from: 1160 · 10 / 20 =
// 580.
TEST(EventPlacerTest, EventsOnOneRowApplyOneAfterTheOther)
{
    Event bonus;
    bonus.exDate = {2024, 1, 6};
    bonus.bonusPer10 = 10 * kNanos;
    const auto applied = placed({cashEvent({2024, 1, 5}, 4 * kNanos), bonus});
    ASSERT_EQ(applied.size(), 2u);
    EXPECT_EQ(applied[0].row, 3);
    EXPECT_EQ(applied[0].reference, 1160); // 12.00 − 0.40
    EXPECT_EQ(applied[1].row, 3);
    EXPECT_EQ(applied[1].closeBefore, 1160);
    EXPECT_EQ(applied[1].reference, 580);
}

// 100 yuan per ten shares is 10.00 a share, the whole of the previous close of 1000 units, so the
// reference would be zero.
TEST(EventPlacerTest, ADividendLeavingNoPriceNamesItsLine)
{
    try {
        placed({cashEvent({2024, 1, 3}, 100 * kNanos, 7)});
        FAIL() << "no error";
    } catch (const EventsFileError &error) {
        EXPECT_TRUE(error.message().contains(QStringLiteral("\"x.csv\", line 7"))) << error.message().toStdString();
    }
}

} // namespace
