/*
 * Builds a chart from a backtest result: one line of closes and four scatter series, for the
 * entries and exits of gained and of lost trades. tradeChart puts in the points of the whole file
 * once, and showYear afterwards only moves the axis ranges, so changing the year rebuilds no
 * series. Dates become milliseconds and prices qreal, the units in which the axes and the points
 * must agree.
 */
#include "tradechart.h"

#include <QCoreApplication>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>

namespace {

// Only lends its name as the translation context for the free functions here.
struct TradeChart
{
    Q_DECLARE_TR_FUNCTIONS(TradeChart)
};

const QColor kCloseColour(90, 90, 90);
constexpr qreal kEntryMarkerSize = 7;
constexpr qreal kExitMarkerSize = 5;
constexpr double kPriceMargin = 0.03; // of the price range, above and below
const QString kDateFormat = QStringLiteral("yyyy-MM-dd");

// QDateTimeAxis counts in milliseconds since the epoch, so points and axis range must both start
// from the same startOfDay.
qreal timeOf(const QDate &date)
{
    return qreal(date.startOfDay().toMSecsSinceEpoch());
}

qreal priceOf(Extended value)
{
    return qreal(value);
}

// The series has no parent here; the chart takes ownership when it is added.
QScatterSeries *markers(const QString &name, const QColor &colour, QScatterSeries::MarkerShape shape, qreal size)
{
    auto *series = new QScatterSeries;
    series->setName(name);
    series->setColor(colour);
    series->setBorderColor(colour);
    series->setMarkerShape(shape);
    series->setMarkerSize(size);
    return series;
}

struct TradeMarkers
{
    QScatterSeries *entries;
    QScatterSeries *exits;
};

TradeMarkers tradeMarkers(const QString &result, const QColor &colour)
{
    return {markers(TradeChart::tr("%1: entry").arg(result), colour, QScatterSeries::MarkerShapeTriangle,
                    kEntryMarkerSize),
            markers(TradeChart::tr("%1: exit").arg(result), colour, QScatterSeries::MarkerShapeRectangle,
                    kExitMarkerSize)};
}

} // namespace

QChart *tradeChart(const BacktestResult &result, const MarketColours &colours)
{
    auto *chart = new QChart;
    auto *closes = new QLineSeries;
    closes->setName(TradeChart::tr("close"));
    closes->setColor(kCloseColour);
    for (const DailyPrices &row : result.rows)
        closes->append(timeOf(row.date), priceOf(row.close));
    const TradeMarkers gained = tradeMarkers(TradeChart::tr("gained"), colours.rising);
    const TradeMarkers lost = tradeMarkers(TradeChart::tr("lost"), colours.falling);
    for (const Trade &trade : result.trades) {
        if (!trade.closed())
            continue;
        // An exit at exactly the entry price is not a gain and goes to the lost markers: 10.00 in
        // and 10.00 out is drawn in the falling colour.
        const TradeMarkers &into = trade.exitPrice > trade.entryPrice ? gained : lost;
        into.entries->append(timeOf(result.rows[trade.entryRow].date), priceOf(trade.entryPrice));
        into.exits->append(timeOf(result.rows[trade.exitRow].date), priceOf(trade.exitPrice));
    }

    auto *dates = new QDateTimeAxis;
    dates->setFormat(kDateFormat);
    auto *prices = new QValueAxis;
    chart->addAxis(dates, Qt::AlignBottom);
    chart->addAxis(prices, Qt::AlignLeft);
    const QList<QXYSeries *> all = {closes, gained.entries, gained.exits, lost.entries, lost.exits};
    // attachAxis works only once the series and the axis belong to the same chart, hence the axes
    // first, then addSeries, then attaching.
    for (QXYSeries *series : all) {
        chart->addSeries(series);
        series->attachAxis(dates);
        series->attachAxis(prices);
    }
    showYear(*chart, result, kAllYears);
    return chart;
}

// The chart must already have a horizontal date axis and a vertical price axis, as tradeChart adds
// them. A year without rows, or an empty result, leaves the ranges as they were.
void showYear(QChart &chart, const BacktestResult &result, int year)
{
    const auto inYear = [year](const DailyPrices &row) { return year == kAllYears || row.date.year() == year; };
    const auto first = std::find_if(result.rows.begin(), result.rows.end(), inYear);
    if (first == result.rows.end())
        return;
    // Searching backwards finds the last matching row; last.base() is the position just after it
    // and so the end of the loop below. This relies on the rows being in date order.
    const auto last = std::find_if(result.rows.rbegin(), result.rows.rend(), inYear);
    Extended low = first->low;
    Extended high = first->high;
    for (auto row = first; row != last.base(); ++row) {
        low = std::min(low, row->low);
        high = std::max(high, row->high);
    }
    // The axes refuse an empty range: a year of one row or prices that never
    // moved get a day on either side and a margin of the price itself.
    QDateTime from = first->date.startOfDay();
    QDateTime to = last->date.startOfDay();
    if (from == to) {
        from = from.addDays(-1);
        to = to.addDays(1);
    }
    // With a low of 10 and a high of 12 the margin is 0.06 and the axis runs from 9.94 to 12.06.
    // If both are 10, the price itself gives 0.3, so 9.7 to 10.3.
    qreal margin = priceOf(high - low) * kPriceMargin;
    if (margin == 0)
        margin = priceOf(high) == 0 ? kPriceMargin : priceOf(high) * kPriceMargin;
    chart.axes(Qt::Horizontal).first()->setRange(from, to);
    chart.axes(Qt::Vertical).first()->setRange(priceOf(low) - margin, priceOf(high) + margin);
}
