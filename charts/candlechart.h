// Daily prices as a trader's chart: the candlesticks of one calendar year,
// rising and falling in the market's colours, or the line of closes for
// all years together. Other series (trades, signals) go on its axes.
#pragma once

#include "marketcolours.h"

#include "backtest/dailyprices.h"

#include <QChart>
#include <vector>

class QCandlestickSeries;
class QDateTimeAxis;
class QLineSeries;
class QValueAxis;

// The year chooser's entry for the whole history.
constexpr int kAllYears = 0;
// Every row as a candlestick, whatever its year: for a chart of a few months.
constexpr int kEveryRow = -1;

class CandleChart : public QChart
{
    Q_OBJECT

public:
    CandleChart(std::vector<DailyPrices> rows, const MarketColours &colours);

    // The rows of one calendar year as candlesticks, or of every year for
    // kAllYears as the closes, or all as candlesticks for kEveryRow; the
    // axes span them.
    void showYear(int year);
    // The rows' last calendar year, where the chart opens.
    int latestYear() const;
    // Draws the series on the chart's date and price axes.
    void addOnAxes(QAbstractSeries *series);

    QLineSeries *closes() const { return closes_; }
    QCandlestickSeries *candles() const { return candles_; }
    QDateTimeAxis *dates() const { return dates_; }
    QValueAxis *prices() const { return prices_; }

private:
    void fillCandles(int year);
    void spanAxes(int year);

    std::vector<DailyPrices> rows_;
    QLineSeries *closes_;
    QCandlestickSeries *candles_;
    QDateTimeAxis *dates_;
    QValueAxis *prices_;
};
