// The backtest across ex-dates: the points scaled by each event's factor
// from its row on, the return taken in the exit row's terms, and only gaps
// that no event explains leaving days out.
#include "backtest/barseries.h"
#include "backtest/exrightsdays.h"
#include "backtest/trade.h"
#include "backtest/tradescsv.h"
#include "platform/localesettings.h"

#include <gtest/gtest.h>

namespace {

// One prediction followed over a few bars. The texts for prices and gain are null where nothing
// was traded.
struct ExDateCase
{
    const char *name;
    const char *buy;
    const char *sell;
    std::vector<Ohlc> bars; // row 0 is the signal's
    std::vector<events::AppliedEvent> applied;
    Outcome outcome;
    int entryRow;
    const char *entryPrice;
    int exitRow;
    const char *exitPrice;
    const char *gain;
};

const Ohlc kSignalDayInCents = {"10.50", "10.60", "10.40", "10.50"};

// A 10-for-10 bonus issue and a dividend of 0.30 yuan a share, on row 2.
events::AppliedEvent halving(int row = 2)
{
    // The factor is the last number over the one before it: 525 / 1050 = 1/2, so points 10 / 11
    // become 5 / 5.5 from this row on.
    return {row, {}, 1050, 525};
}
events::AppliedEvent dividend(int row = 2)
{
    // The factor is 970 / 1000 = 0.97, which turns a sell point of 11 into 10.67 and a buy point
    // of 10 into 9.70.
    return {row, {}, 1000, 970};
}

// Where the event falls between entry and exit, the entry price is scaled before the return is
// taken: bought at 10 and sold at 5.5 after a halving gives 5.5 / 5 - 1 = 0.1, and the dividend
// gives 10.67 / 9.70 - 1 = 0.1. An event on row 0 has no effect, since the signal's labels are
// already in that row's terms. In the unfilled case the low of 5.01 would fill the unscaled buy
// point of 10, so it shows that the scaled one is used.
const ExDateCase kCases[] = {
    {"bought after the ex-date at the halved buy point, sold at the halved sell point",
     "10", "11",
     {kSignalDayInCents, {"10.50", "10.80", "10.20", "10.50"}, {"5.10", "5.30", "4.99", "5.20"},
      {"5.20", "5.60", "5.10", "5.40"}},
     {halving()}, Outcome::Reached, 2, "5", 3, "5.5", "0.100000"},
    {"bought before the ex-date, the return across it in the exit row's terms",
     "10", "11",
     {kSignalDayInCents, {"10.50", "10.80", "9.90", "10.50"}, {"5.20", "5.60", "5.10", "5.40"}},
     {halving()}, Outcome::Reached, 1, "10", 2, "5.5", "0.100000"},
    {"expired across the ex-date",
     "10", "11",
     {kSignalDayInCents, {"10.50", "10.80", "9.90", "10.50"}, {"5.20", "5.30", "5.10", "5.25"}},
     {halving()}, Outcome::Expired, 1, "10", 2, "5.25", "0.050000"},
    {"a point scaled rounds half up: 10.01 halved is 5.01",
     "10.01", "11",
     {kSignalDayInCents, {"10.50", "10.80", "10.20", "10.50"}, {"5.10", "5.30", "5.01", "5.20"}},
     {halving()}, Outcome::Expired, 2, "5.01", 2, "5.2", "0.037924"},
    {"a dividend: sell 11 becomes 10.67",
     "10", "11",
     {kSignalDayInCents, {"10.50", "10.80", "9.90", "10.50"}, {"10.20", "10.67", "10.10", "10.40"}},
     {dividend()}, Outcome::Reached, 1, "10", 2, "10.67", "0.100000"},
    {"an event before the signal's row changes nothing",
     "10", "11",
     {kSignalDayInCents, {"10.50", "10.80", "9.90", "10.50"}, {"10.20", "11.00", "10.10", "10.40"}},
     {halving(0)}, Outcome::Reached, 1, "10", 2, "11", "0.100000"},
    {"unfilled: the halved rows never reach the halved buy point",
     "10", "11",
     {kSignalDayInCents, {"10.50", "10.80", "10.20", "10.50"}, {"5.20", "5.30", "5.01", "5.20"}},
     {halving()}, Outcome::Unfilled, Trade::kNoRow, nullptr, Trade::kNoRow, nullptr, nullptr},
};

class ExDates : public ::testing::Test
{
protected:
    void SetUp() override { localesettings::setCurrent(FormatSettings::defaults()); }
};

TEST_F(ExDates, ScaleThePointsAndTheReturn)
{
    for (const ExDateCase &c : kCases) {
        // The last bar of a case is the last day of its horizon, so an unsold position expires
        // there and no case ends as open.
        const int horizon = int(c.bars.size()) - 1;
        const Trade trade = followPrediction(barSeries(c.bars), pointsSignal(0, 1, c.buy, c.sell), horizon,
                                             {2, c.applied});
        EXPECT_EQ(trade.outcome, c.outcome) << c.name;
        EXPECT_EQ(trade.entryRow, c.entryRow) << c.name;
        EXPECT_EQ(trade.exitRow, c.exitRow) << c.name;
        if (c.entryPrice) {
            EXPECT_EQ(trade.entryPrice, price(c.entryPrice)) << c.name;
        }
        // An unfilled prediction has no exit and no return, so the remaining checks don't apply.
        if (!c.gain)
            continue;
        EXPECT_EQ(trade.exitPrice, price(c.exitPrice)) << c.name;
        ASSERT_TRUE(trade.gain()) << c.name;
        // Compared as the six-decimal text of the trades file: 5.2 / 5.01 - 1 gives 0.037924.
        EXPECT_EQ(returnText(*trade.gain()), c.gain) << c.name;
        // The signal's own points stay as the labels gave them.
        EXPECT_EQ(trade.buyPoint, price(c.buy)) << c.name;
    }
}

TEST_F(ExDates, OnlyAGapWithNoEventLeavesDaysOut)
{
    // Flat at 10.00, halved on row 100, halved again on row 200.
    std::vector<Ohlc> bars(300, {"10.00", "10.00", "10.00", "10.00"});
    // The ranges are half open: rows 100 to 199 stand at 5.00 and rows 200 to 299 at 2.50.
    std::fill(bars.begin() + 100, bars.begin() + 200, Ohlc{"5.00", "5.00", "5.00", "5.00"});
    std::fill(bars.begin() + 200, bars.end(), Ohlc{"2.50", "2.50", "2.50", "2.50"});
    const std::vector<DailyPrices> rows = barSeries(bars);
    const QString file = QStringLiteral("sh600000.day");
    const auto spoiltDays = [](const std::vector<bool> &spoilt) { return std::count(spoilt.begin(), spoilt.end(), true); };
    // Each gap spoils the 10 days before it, through their horizon, and 59 days from its own row
    // on, through their 60-row window. The stretches 90 to 158 and 190 to 258 don't overlap, so
    // they simply add up.
    EXPECT_EQ(spoiltDays(exRightsDays(file, rows, 10)), 2 * (10 + 59));
    // The event's factor of 500 / 1000 accounts for the first halving in full. Row 95 lies in the
    // freed stretch and row 195 in the one still spoilt.
    const std::vector<bool> oneExplained = exRightsDays(file, rows, 10, {2, {{100, {}, 1000, 500}}});
    EXPECT_EQ(spoiltDays(oneExplained), 10 + 59);
    EXPECT_FALSE(oneExplained[95]);
    EXPECT_TRUE(oneExplained[195]);
    EXPECT_EQ(spoiltDays(exRightsDays(file, rows, 10, {2, {{100, {}, 1000, 500}, {200, {}, 500, 250}}})), 0);
}

} // namespace

#include "backtest/adjustedrows.h"

namespace {

TEST_F(ExDates, TheChartsRowsAreAdjustedAsOfTheLastRow)
{
    // The result is put together by hand, so the adjustment is tested without a backtest run.
    BacktestResult result;
    result.rows = barSeries({{"10.01", "10.03", "9.99", "10.00"},
                             {"10.00", "10.10", "9.90", "10.50"},
                             {"5.20", "5.30", "5.10", "5.25"},
                             {"5.25", "5.30", "5.20", "5.30"}});
    result.placed = {2, {halving()}};
    // The trade spans the event on row 2, so its entry price must be scaled and its exit price
    // must not.
    Trade trade;
    trade.outcome = Outcome::Reached;
    trade.entryRow = 1;
    trade.entryPrice = price("10");
    trade.exitRow = 3;
    trade.exitPrice = price("5.5");
    result.trades = {trade};
    // The second argument is the first row to adjust.
    const BacktestResult adjusted = adjustedToLastRow(result, 0);
    // 10.01 and 9.99 halved round half up to 5.01 and 5.00.
    EXPECT_EQ(adjusted.rows[0].open, price("5.01"));
    EXPECT_EQ(adjusted.rows[0].low, price("5"));
    EXPECT_EQ(adjusted.rows[1].close, price("5.25"));
    // From the event's row on, prices are already in the last row's terms and stay as they are.
    EXPECT_EQ(adjusted.rows[2].open, price("5.2"));
    EXPECT_EQ(adjusted.trades[0].entryPrice, price("5"));
    EXPECT_EQ(adjusted.trades[0].exitPrice, price("5.5"));
    // Rows before the first one asked for stay.
    EXPECT_EQ(adjustedToLastRow(result, 1).rows[0].open, price("10.01"));
}

} // namespace
