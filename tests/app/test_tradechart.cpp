#include "app/tradechart.h"

#include <gtest/gtest.h>

#include <QDateTimeAxis>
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
    EXPECT_LT(prices->min(), 11);
    EXPECT_GT(prices->max(), 11);
}

} // namespace
