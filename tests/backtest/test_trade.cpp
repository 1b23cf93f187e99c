/*
 * Follows single predictions over a few hand-made daily bars and checks how each trade ends:
 * reached, expired, unfilled or open. A table row gives the bars, the horizon and the expected
 * trade; the parameterised test turns the bars into a series, builds a signal from the fixed buy
 * and sell points and compares the resulting trade field by field. Prices are written as text and
 * converted before they are compared. A last test passes a trade on to a tally, to see what is
 * counted when there is no return.
 */
#include "backtest/barseries.h"
#include "backtest/tally.h"
#include "backtest/trade.h"
#include "backtest/tradescsv.h"
#include "rowname.h"

#include <gtest/gtest.h>

namespace {

// Every case: a prediction with buy point 10 and sell point 11, on row 0
// in mode 1 unless the case says otherwise.
constexpr int kSignalRow = 0;
const char *const kBuy = "10";
const char *const kSell = "11";
const Ohlc kSignalDay = {"10.5", "10.6", "10.4", "10.5"};

// An unfilled or open case has kNone rows and null prices. The null pointers steer the checks: a
// null exitPrice states that the trade must not be closed, and a null entryPrice leaves the entry
// price uncompared.
struct TradeCase
{
    const char *name;
    std::vector<Ohlc> bars; // from row 0, the day of the prediction
    int horizon;
    Outcome outcome;
    int entryRow;
    const char *entryPrice;
    int exitRow;
    const char *exitPrice;
    const char *gain;
    int signalRow = kSignalRow;
    int mode = 1;
};

constexpr int kNone = Trade::kNoRow;

const TradeCase kTradeCases[] = {
    {"entry at the buy point and exit at the sell point on a later row",
     {kSignalDay, {"10.5", "10.8", "9.8", "10.2"}, {"10.3", "11.2", "10.1", "11"}},
     2, Outcome::Reached, 1, "10", 2, "11", "0.100000"},
    {"entry at the open after a gap down and exit on the same row",
     {kSignalDay, {"9.5", "11.5", "9.4", "11"}},
     1, Outcome::Reached, 1, "9.5", 1, "11", "0.157895"},
    {"no exit on the entry row after an entry at the buy point",
     {kSignalDay, {"10.5", "11.5", "9.9", "10"}, {"10", "10.5", "9.8", "10.2"}},
     2, Outcome::Expired, 1, "10", 2, "10.2", "0.020000"},
    {"exit at the open after a gap up",
     {kSignalDay, {"10.2", "10.4", "9.9", "10.1"}, {"11.3", "11.6", "11.2", "11.4"}},
     2, Outcome::Reached, 1, "10", 2, "11.3", "0.130000"},
    {"expired at the close of the horizon's last row whatever follows",
     {kSignalDay, {"10.2", "10.4", "9.9", "10.1"}, {"10", "10.6", "9.7", "9.8"}, {"9.6", "9.9", "9.4", "9.5"},
      {"9.5", "12", "9.5", "12"}},
     3, Outcome::Expired, 1, "10", 3, "9.5", "-0.050000"},
    {"unfilled while the low stays above the buy point",
     {kSignalDay, {"10.5", "10.8", "10.1", "10.6"}, {"10.4", "11.5", "10.01", "11"}, {"9", "9.5", "8", "9"}},
     2, Outcome::Unfilled, kNone, nullptr, kNone, nullptr, nullptr},
    {"open when the horizon runs past the last row",
     {kSignalDay, {"9.5", "11.5", "9.4", "11"}, {"11", "11.5", "10.9", "11.2"}},
     3, Outcome::Open, kNone, nullptr, kNone, nullptr, nullptr},
    {"horizon 1 entry at the buy point expires at that row's close",
     {kSignalDay, {"10.5", "11.5", "9.9", "10.8"}},
     1, Outcome::Expired, 1, "10", 1, "10.8", "0.080000"},
    {"horizon 1 unfilled",
     {kSignalDay, {"10.5", "11.5", "10.1", "10.8"}, {"9", "9", "9", "9"}},
     1, Outcome::Unfilled, kNone, nullptr, kNone, nullptr, nullptr},
    {"low and high exactly at the points fill and reach",
     {kSignalDay, {"10.5", "10.9", "10", "10.4"}, {"10.5", "11", "10.2", "10.9"}},
     2, Outcome::Reached, 1, "10", 2, "11", "0.100000"},
    {"open exactly at the buy point is an entry at the open",
     {kSignalDay, {"10", "11", "9.8", "10.9"}},
     1, Outcome::Reached, 1, "10", 1, "11", "0.100000"},
    {"entry on the horizon's last row expires at the same close",
     {kSignalDay, {"10.5", "10.8", "10.2", "10.6"}, {"10.4", "10.6", "9.9", "10.3"}},
     2, Outcome::Expired, 2, "10", 2, "10.3", "0.030000"},
    {"only the first entry counts",
     {kSignalDay, {"10.1", "10.5", "9.9", "10.4"}, {"9", "10.5", "8.5", "10"}, {"10", "10.95", "9.9", "10.9"}},
     3, Outcome::Expired, 1, "10", 3, "10.9", "0.090000"},
    // Row 1 would fill and reach, but it is the day of the prediction.
    {"prediction on a later row looks only at the rows after it",
     {kSignalDay, {"9", "12", "9", "11"}, {"10.5", "10.8", "10.1", "10.6"}, {"10.5", "10.9", "10.2", "10.7"}},
     2, Outcome::Unfilled, kNone, nullptr, kNone, nullptr, nullptr, 1, 2},
};

void PrintTo(const TradeCase &c, std::ostream *os)
{
    *os << c.name;
}

class TradeOutcomes : public ::testing::TestWithParam<TradeCase>
{
};

TEST_P(TradeOutcomes, FollowTheOrdersOverTheHorizon)
{
    const TradeCase &c = GetParam();
    const DaySignal signal = pointsSignal(c.signalRow, c.mode, kBuy, kSell);
    const Trade trade = followPrediction(barSeries(c.bars), signal, c.horizon);

    EXPECT_EQ(trade.outcome, c.outcome);
    EXPECT_EQ(trade.signalRow, c.signalRow);
    EXPECT_EQ(trade.mode, c.mode);
    EXPECT_EQ(trade.entryRow, c.entryRow);
    if (c.entryPrice) {
        EXPECT_EQ(trade.entryPrice, price(c.entryPrice));
    }
    // Checked both ways: an expected exit must be there, and a trade without one must not claim to
    // be closed.
    EXPECT_EQ(trade.closed(), c.exitPrice != nullptr);
    if (!trade.closed())
        return;
    EXPECT_EQ(trade.exitRow, c.exitRow);
    EXPECT_EQ(trade.exitPrice, price(c.exitPrice));
    ASSERT_TRUE(trade.gain());
    EXPECT_EQ(returnText(*trade.gain()), c.gain);
    EXPECT_EQ(trade.rowsHeld(), c.exitRow - c.entryRow);
}

INSTANTIATE_TEST_SUITE_P(Backtest, TradeOutcomes, ::testing::ValuesIn(kTradeCases), rowName<TradeCase>);

TEST(TradeOutcome, EntryAtAnOpeningPriceOfZeroHasNoReturn)
{
    // Row 1 opens at 0, under the buy point of 10, so the entry is at 0, and its high of 11
    // touches the sell point. A return on a price of 0 would be a division by zero.
    const auto rows = barSeries({kSignalDay, {"0", "11", "0", "10.5"}, {"10.5", "11.5", "10", "11"}});
    const Trade trade = followPrediction(rows, pointsSignal(kSignalRow, 1, kBuy, kSell), 2);
    EXPECT_EQ(trade.outcome, Outcome::Reached);
    EXPECT_EQ(trade.entryPrice, 0);
    EXPECT_FALSE(trade.gain());

    Tally tally;
    tally.addTrade(trade);
    EXPECT_EQ(tally.reached, 1);
    // The trade still counts as reached but adds no return, so there can be fewer returns than
    // closed trades.
    EXPECT_TRUE(tally.returns.empty());
}

} // namespace
