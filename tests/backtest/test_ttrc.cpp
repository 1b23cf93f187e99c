// The backtest of real daily bars, 1985 to 2006, with the default horizon.
// Two days worked by hand:
//   1985-05-21  ma5 3.418 -> 3.42, ma60 3.3433 -> 3.34, close 3.45: ratio
//     0.0232, mode 2, grid 3.26 ... 3.50 step 0.04, interval 5: buy 3.42,
//     sell 3.46. 05-22 opens 3.44 and dips to 3.40: bought at 3.42; no high
//     reaches 3.46 until 05-31 (opens 3.43, high 3.52): sold at 3.46.
//   1999-03-02  ma5 21.746 -> 21.75, ma60 21.0578 -> 21.06, close 21.42:
//     ratio 0.0322, mode 2, grid step 0.345, interval 4: buy 21.405, which
//     lies a hair above the tie in extended precision: 21.41; sell 21.75.
//     03-03 opens 21.36, below the buy point: bought at the open; 03-05
//     opens 21.80, above the sell point: sold at the open.
#include "backtest/filebacktest.h"
#include "backtest/tradescsv.h"
#include "platform/localesettings.h"

#include <gtest/gtest.h>

#include <QBuffer>

namespace {

class TtrcBacktest : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        localesettings::setCurrent(FormatSettings::defaults());
        result = new BacktestResult(backtestFile(QStringLiteral(BACKTEST_TEST_DATA "/ttrc.csv"), kDefaultHorizon, {}));
    }
    static void TearDownTestSuite()
    {
        delete result;
        result = nullptr;
    }

    static QList<QByteArray> tradeRows()
    {
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        TradesCsv csv(buffer);
        csv.write(*result);
        return buffer.data().split('\n');
    }

    static BacktestResult *result;
};

BacktestResult *TtrcBacktest::result = nullptr;

TEST_F(TtrcBacktest, CountsEveryDayWithFiftyNineBefore)
{
    const Tally &all = result->summary.all;
    EXPECT_EQ(result->rows.size(), 5550u);
    EXPECT_EQ(all.days, 5491);
    EXPECT_EQ(all.notWorth, 3025);
    EXPECT_EQ(all.errors, 0);
    EXPECT_EQ(all.inverted, 2);
    EXPECT_EQ(all.predictions, 2464);
    EXPECT_EQ(all.unfilled, 467);
    EXPECT_EQ(all.reached, 1205);
    EXPECT_EQ(all.expired, 782);
    EXPECT_EQ(all.open, 10);
    EXPECT_EQ(result->summary.byMode.at(1).reached, 694);
    EXPECT_EQ(result->summary.byMode.at(2).reached, 511);
    EXPECT_EQ(result->summary.byYear.size(), 22u);
}

TEST_F(TtrcBacktest, DaysWorkedByHand)
{
    const QList<QByteArray> rows = tradeRows();
    EXPECT_TRUE(rows.contains("1985-05-21,ttrc,2,3.42,3.46,reached,1985-05-22,3.42,1985-05-31,3.46,0.011696\r"));
    EXPECT_TRUE(rows.contains("1999-03-02,ttrc,2,21.41,21.75,reached,1999-03-03,21.36,1999-03-05,21.8,0.020599\r"));
}

TEST_F(TtrcBacktest, LastTenPredictionsAreOpen)
{
    const std::vector<Trade> &trades = result->trades;
    ASSERT_GE(trades.size(), 10u);
    for (auto trade = trades.end() - 10; trade != trades.end(); ++trade)
        EXPECT_EQ(trade->outcome, Outcome::Open);
    EXPECT_NE(trades[trades.size() - 11].outcome, Outcome::Open);
}

} // namespace
