// Real day files across real bonus issues and dividends (the fixture's
// events are illustrative amounts on the real ex-dates): the gaps they
// explain leave no day out, a gap without an event still does, and the
// days before the first ex-date are what they were without events.
#include "backtest/filebacktest.h"
#include "events/eventslocation.h"
#include "platform/localesettings.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

const QString kMarket = QStringLiteral(EVENTS_TEST_DATA "/market");

QString dayFile(const char *name)
{
    return kMarket + QStringLiteral("/vipdoc/sh/lday/%1.day").arg(QLatin1String(name));
}

class RealExDates : public ::testing::Test
{
protected:
    void SetUp() override { localesettings::setCurrent(FormatSettings::defaults()); }

    // The same file with an empty events folder named.
    BacktestResult withoutEvents(const QString &file) { return backtestFile(file, kDefaultHorizon, {empty_.path(), {}}); }

    QTemporaryDir empty_;
};

TEST_F(RealExDates, OnlyTheGapWithoutAnEventLeavesDaysOut)
{
    struct Case
    {
        const char *name;
        std::size_t events;
        std::int64_t daysLeftOut; // 2012-06-18 of sh600048 has no event
    } const cases[] = {{"sh600000", 2, 0}, {"sh600031", 3, 0}, {"sh600048", 3, 10 + 59}};
    for (const Case &c : cases) {
        const BacktestResult with = backtestFile(dayFile(c.name), kDefaultHorizon, {});
        const BacktestResult without = withoutEvents(dayFile(c.name));
        EXPECT_EQ(with.placed.applied.size(), c.events) << c.name;
        EXPECT_EQ(with.summary.exRightsDays, c.daysLeftOut) << c.name;
        EXPECT_GT(without.summary.exRightsDays, c.daysLeftOut) << c.name;
        EXPECT_EQ(with.summary.all.days + with.summary.exRightsDays,
                  without.summary.all.days + without.summary.exRightsDays)
            << c.name;
        // Trades settled before the first ex-date are the same.
        const int firstExDate = with.placed.applied.front().row;
        for (std::size_t i = 0; i < without.trades.size() && without.trades[i].signalRow + kDefaultHorizon < firstExDate;
             ++i) {
            ASSERT_LT(i, with.trades.size()) << c.name;
            EXPECT_EQ(with.trades[i].signalRow, without.trades[i].signalRow) << c.name;
            EXPECT_EQ(with.trades[i].outcome, without.trades[i].outcome) << c.name;
            EXPECT_EQ(with.trades[i].gain(), without.trades[i].gain()) << c.name;
        }
    }
}

// With the real events, from the real gbbq's records: every gap of the
// three is explained, sh600048's of 2012-06-18 too.
TEST_F(RealExDates, TheRealGbbqExplainsEveryGap)
{
    const events::Location gbbq{QStringLiteral(EVENTS_TEST_DATA "/gbbq/gbbq"), {}};
    const std::pair<const char *, std::size_t> cases[] = {{"sh600000", 5}, {"sh600031", 6}, {"sh600048", 5}};
    for (const auto &[name, applied] : cases) {
        const BacktestResult result = backtestFile(dayFile(name), kDefaultHorizon, gbbq);
        EXPECT_EQ(result.placed.applied.size(), applied) << name;
        EXPECT_EQ(result.summary.exRightsDays, 0) << name;
    }
    const BacktestResult sh600000 = backtestFile(dayFile("sh600000"), kDefaultHorizon, gbbq);
    const events::AppliedEvent &first = sh600000.placed.applied[0];
    EXPECT_EQ(sh600000.rows[std::size_t(first.row)].date, QDate(2010, 6, 10));
    EXPECT_EQ(first.closeBefore, 1850); // 18.50
    EXPECT_EQ(first.reference, 1412);   // (185 - 1.5) / 13 = 14.115
    EXPECT_EQ(sh600000.rows[std::size_t(sh600000.placed.applied[1].row)].date, QDate(2011, 6, 3));
}

TEST_F(RealExDates, TheReferencePriceIsWorkedFromTheCloseBefore)
{
    const BacktestResult result = backtestFile(dayFile("sh600000"), kDefaultHorizon, {});
    ASSERT_EQ(result.placed.applied.size(), 2u);
    const events::AppliedEvent &first = result.placed.applied[0];
    EXPECT_EQ(result.rows[std::size_t(first.row)].date, QDate(2010, 6, 10));
    EXPECT_EQ(first.closeBefore, 1850); // 18.50
    EXPECT_EQ(first.reference, 1370);   // (185 - 0.05) / 13.5
    const events::AppliedEvent &second = result.placed.applied[1];
    EXPECT_EQ(second.closeBefore, 1321); // 13.21
    EXPECT_EQ(second.reference, 1004);   // (132.1 - 1.6) / 13 = 10.038
}

} // namespace
