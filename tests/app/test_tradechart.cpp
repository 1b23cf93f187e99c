/*
 * Builds small backtest results by hand and checks the chart made from them: its axis ranges for a
 * year with hardly any data, and the colours of its trades. The second result adds two trades to
 * the rows of the first.
 */
#include "app/tradechart.h"

#include <gtest/gtest.h>

#include <QDateTimeAxis>
#include <QScatterSeries>
#include <QValueAxis>
#include <memory>

namespace {

// Two years: the second holds a single row, and its prices never move.
BacktestResult oneRowInTheLastYear()
{
    BacktestResult result;
    result.rows = {{QDate(1985, 12, 30), 10, 11, 9, 10}, {QDate(1985, 12, 31), 10, 12, 9, 11},
                   {QDate(1986, 1, 2), 11, 11, 11, 11}};
    return result;
}

TEST(TradeChart, AYearOfOneUnmovingRowStillHasARangeOnBothAxes)
{
    const BacktestResult result = oneRowInTheLastYear();
    std::unique_ptr<QChart> chart(tradeChart(result));
    showYear(*chart, result, 1986);
    auto *dates = static_cast<QDateTimeAxis *>(chart->axes(Qt::Horizontal).first());
    auto *prices = static_cast<QValueAxis *>(chart->axes(Qt::Vertical).first());
    EXPECT_LT(dates->min(), dates->max());
    EXPECT_LE(dates->min().date(), QDate(1986, 1, 2));
    EXPECT_GE(dates->max().date(), QDate(1986, 1, 2));
    // The strict bounds put the one price, 11, inside the range; an axis running from 11 to 11
    // would have no height.
    EXPECT_LT(prices->min(), 11);
    EXPECT_GT(prices->max(), 11);
}

// A trade that gained and one that lost on the same three rows.
BacktestResult aGainAndALoss()
{
    BacktestResult result = oneRowInTheLastYear();
    Trade gain;
    gain.outcome = Outcome::Reached;
    gain.entryRow = 0;
    gain.entryPrice = 10;
    gain.exitRow = 1;
    gain.exitPrice = 11;
    // The copy keeps the rows and the entry at 10; an exit at 9 makes it a loss.
    Trade loss = gain;
    loss.outcome = Outcome::Expired;
    loss.exitPrice = 9;
    result.trades = {gain, loss};
    return result;
}

TEST(TradeChart, GainsTakeTheRisingColourAndLossesTheFalling)
{
    // The locale is given outright, so the expected colours do not depend on the machine.
    const MarketColours colours = MarketColours::of(QLocale(QLocale::Chinese, QLocale::China));
    std::unique_ptr<QChart> chart(tradeChart(aGainAndALoss(), colours));
    const QList<QAbstractSeries *> series = chart->series();
    ASSERT_EQ(series.size(), 5); // closes, then entries and exits of gains and of losses
    for (int i : {1, 2}) {
        auto *gains = static_cast<QScatterSeries *>(series[i]);
        EXPECT_EQ(gains->count(), 1);
        EXPECT_EQ(gains->color(), colours.rising);
    }
    for (int i : {3, 4}) {
        auto *losses = static_cast<QScatterSeries *>(series[i]);
        EXPECT_EQ(losses->count(), 1);
        EXPECT_EQ(losses->color(), colours.falling);
        // Series 3 holds the entry at 10 and series 4 the exit at 9.
        EXPECT_EQ(losses->at(0).y(), i == 3 ? 10 : 9);
    }
}

} // namespace
