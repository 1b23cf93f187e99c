/*
 * Builds charts from small hand-made backtest results and reads back their axes, colours, markers
 * and candles. One three-row result serves as the base, and the trade test adds a gain and a loss
 * to it. Each test owns its chart through a unique_ptr, and where a year matters it calls showYear
 * before reading what that view shows.
 */
#include "charts/tradechart.h"

#include <gtest/gtest.h>

#include <QCandlestickSeries>
#include <QCandlestickSet>
#include <QDateTimeAxis>
#include <QLineSeries>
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
    std::unique_ptr<CandleChart> chart(tradeChart(result));
    chart->showYear(1986);
    QDateTimeAxis *dates = chart->dates();
    QValueAxis *prices = chart->prices();
    // The single row has one date and one price, so lowest and highest coincide and the axes have
    // to be widened beyond them.
    EXPECT_LT(dates->min(), dates->max());
    EXPECT_LE(dates->min().date(), QDate(1986, 1, 2));
    EXPECT_GE(dates->max().date(), QDate(1986, 1, 2));
    // Strict on both sides: the price 11 has to lie inside the axis, not on its edge.
    EXPECT_LT(prices->min(), 11);
    EXPECT_GT(prices->max(), 11);
}

// A trade that gained and one that lost on the same three rows.
BacktestResult aGainAndALoss()
{
    BacktestResult result = oneRowInTheLastYear();
    Trade gain;
    gain.outcome = Outcome::Reached;
    // Entry and exit rows are indices into the result's rows: bought on 1985-12-30 at 10, sold on
    // 1985-12-31 at 11.
    gain.entryRow = 0;
    gain.entryPrice = 10;
    gain.exitRow = 1;
    gain.exitPrice = 11;
    Trade loss = gain;
    loss.outcome = Outcome::Expired;
    loss.exitPrice = 9;
    result.trades = {gain, loss};
    return result;
}

TEST(TradeChart, GainsTakeTheRisingColourAndLossesTheFalling)
{
    const MarketColours colours = MarketColours::of(QLocale(QLocale::Chinese, QLocale::China));
    std::unique_ptr<CandleChart> chart(tradeChart(aGainAndALoss(), colours));
    const QList<QAbstractSeries *> series = chart->series();
    // The casts below go by position and are unchecked, so the count must hold first.
    ASSERT_EQ(series.size(), 6); // closes, candles, then entries and exits of gains and of losses
    for (int i : {2, 3}) {
        auto *gains = static_cast<QScatterSeries *>(series[i]);
        EXPECT_EQ(gains->count(), 1);
        EXPECT_EQ(gains->color(), colours.rising);
    }
    for (int i : {4, 5}) {
        auto *losses = static_cast<QScatterSeries *>(series[i]);
        EXPECT_EQ(losses->count(), 1);
        EXPECT_EQ(losses->color(), colours.falling);
        // Series 4 marks the loss's entry at 10 and series 5 its exit at 9.
        EXPECT_EQ(losses->at(0).y(), i == 4 ? 10 : 9);
    }
}

TEST(TradeChart, AYearShowsItsCandlesAndAllYearsTheCloses)
{
    const BacktestResult result = oneRowInTheLastYear();
    const MarketColours colours = MarketColours::of(QLocale(QLocale::Chinese, QLocale::China));
    std::unique_ptr<CandleChart> chart(tradeChart(result, colours));
    EXPECT_EQ(chart->candles()->increasingColor(), colours.rising);
    EXPECT_EQ(chart->candles()->decreasingColor(), colours.falling);

    chart->showYear(1985);
    EXPECT_FALSE(chart->closes()->isVisible());
    // Only two of the three rows fall in 1985.
    ASSERT_EQ(chart->candles()->count(), 2);
    const QCandlestickSet *second = chart->candles()->sets().at(1);
    EXPECT_EQ(second->open(), 10);
    EXPECT_EQ(second->high(), 12);
    EXPECT_EQ(second->low(), 9);
    EXPECT_EQ(second->close(), 11);
    EXPECT_EQ(QDateTime::fromMSecsSinceEpoch(qint64(second->timestamp())).date(), QDate(1985, 12, 31));

    chart->showYear(kAllYears);
    EXPECT_TRUE(chart->closes()->isVisible());
    EXPECT_FALSE(chart->candles()->isVisible());
    EXPECT_EQ(chart->closes()->count(), 3);
    EXPECT_EQ(chart->dates()->min().date(), QDate(1985, 12, 30));
    EXPECT_EQ(chart->latestYear(), 1986);
}

} // namespace
