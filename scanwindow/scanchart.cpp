#include "scanchart.h"

#include "charts/tradechart.h"

#include "backtest/adjustedrows.h"
#include "bars/barreader.h"

#include <QCandlestickSeries>
#include <QCandlestickSet>
#include <QCoreApplication>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QPen>
#include <QScatterSeries>
#include <QValueAxis>
#include <algorithm>

namespace {

qreal timeOf(const QDate &date)
{
    return qreal(date.startOfDay().toMSecsSinceEpoch());
}

// The last rows and the trades entered among them, their rows counted from
// the first row kept.
BacktestResult lastRows(const BacktestResult &result)
{
    const int first = std::max(0, int(result.rows.size()) - kScanChartRows);
    BacktestResult kept;
    kept.code = result.code;
    kept.rows.assign(result.rows.begin() + first, result.rows.end());
    for (Trade trade : result.trades) {
        if (trade.entryRow < first || !trade.closed())
            continue;
        trade.signalRow -= first;
        trade.entryRow -= first;
        trade.exitRow -= first;
        kept.trades.push_back(trade);
    }
    return kept;
}

// Drawn over the chart's rows, from the first that has a full window of
// closes before it in the file.
QLineSeries *average(const BacktestResult &result, int days, int firstShown, const QColor &colour)
{
    auto *series = new QLineSeries;
    series->setName(QCoreApplication::translate("ScanChart", "%1-day average").arg(days));
    series->setPen(QPen(colour, 1.2));
    double sum = 0;
    for (int at = 0; at < int(result.rows.size()); ++at) {
        sum += double(result.rows[size_t(at)].close);
        if (at >= days)
            sum -= double(result.rows[size_t(at - days)].close);
        if (at >= firstShown && at + 1 >= days)
            series->append(timeOf(result.rows[size_t(at)].date), sum / days);
    }
    return series;
}

QLineSeries *level(const QString &name, const QString &price, const BacktestResult &shown, const QColor &colour)
{
    auto *series = new QLineSeries;
    series->setName(name + u' ' + price);
    series->setPen(QPen(colour, 1.5, Qt::DashLine));
    series->append(timeOf(shown.rows.front().date), price.toDouble());
    series->append(timeOf(shown.rows.back().date), price.toDouble());
    return series;
}

// Each ex-date among the shown rows, marked beneath its low.
QScatterSeries *exDates(const BacktestResult &adjusted, int firstShown)
{
    auto *series = new QScatterSeries;
    series->setName(QCoreApplication::translate("ScanChart", "ex-date"));
    series->setMarkerShape(QScatterSeries::MarkerShapeTriangle);
    series->setMarkerSize(9);
    series->setColor(QColor(120, 120, 120));
    for (const events::AppliedEvent &event : adjusted.placed.applied) {
        if (event.row >= firstShown) {
            const DailyPrices &row = adjusted.rows[std::size_t(event.row)];
            series->append(timeOf(row.date), fpenv::toDouble(row.low));
        }
    }
    return series;
}

// The bars fill the bottom quarter of the plot and the candles the rest:
// the volume axis reaches four times the highest volume, the price axis
// reaches down by a third of its range. Each bar is a body from nothing
// to the volume, turned the way its day went, so that it takes the day's
// colour.
constexpr qreal kVolumeBand = 0.25;

void addVolumes(CandleChart &chart, const BacktestResult &shown, const QMap<QDate, qreal> &volumes)
{
    auto *bars = new QCandlestickSeries;
    bars->setName(QCoreApplication::translate("ScanChart", "volume"));
    bars->setIncreasingColor(chart.candles()->increasingColor());
    bars->setDecreasingColor(chart.candles()->decreasingColor());
    bars->setBodyWidth(chart.candles()->bodyWidth());
    bars->setCapsVisible(false);
    qreal highest = 0;
    for (const DailyPrices &day : shown.rows) {
        const auto volume = volumes.constFind(day.date);
        if (volume == volumes.cend())
            continue;
        const bool rising = day.close >= day.open;
        bars->append(new QCandlestickSet(rising ? 0 : *volume, *volume, 0, rising ? *volume : 0, timeOf(day.date)));
        highest = std::max(highest, *volume);
    }
    auto *axis = new QValueAxis;
    axis->setRange(0, highest > 0 ? highest / kVolumeBand : 1);
    axis->setVisible(false);
    chart.addAxis(axis, Qt::AlignRight);
    chart.addSeries(bars);
    bars->attachAxis(chart.dates());
    bars->attachAxis(axis);
    QValueAxis *prices = chart.prices();
    prices->setMin(prices->min() - (prices->max() - prices->min()) * kVolumeBand / (1 - kVolumeBand));
}

} // namespace

QMap<QDate, qreal> lastVolumes(const QString &fileName)
{
    QMap<QDate, qreal> volumes;
    barreader::readFileTail(
        fileName, [&volumes](const Bar &bar) { volumes.insert(bar.date, qreal(bar.volumeValue)); }, kScanChartRows);
    return volumes;
}

CandleChart *scanChart(const BacktestResult &unadjusted, const ScanRow &row, const QMap<QDate, qreal> &volumes,
                       const MarketColours &colours)
{
    // The shown rows and the 60 before them, for the averages.
    const BacktestResult result =
        adjustedToLastRow(unadjusted, std::max(0, int(unadjusted.rows.size()) - kScanChartRows - kRowsNeeded));
    const BacktestResult shown = lastRows(result);
    CandleChart *chart = tradeChart(shown, colours);
    chart->showYear(kEveryRow);
    if (shown.rows.empty())
        return chart;
    const int firstShown = int(result.rows.size() - shown.rows.size());
    chart->addOnAxes(average(result, 5, firstShown, QColor(230, 150, 0)));
    chart->addOnAxes(average(result, 20, firstShown, QColor(200, 0, 200)));
    chart->addOnAxes(average(result, 60, firstShown, QColor(0, 120, 220)));
    if (row.kind == ScanRow::Kind::Prediction) {
        chart->addOnAxes(level(QStringLiteral("买点"), row.buyPoint, shown, colours.rising));
        chart->addOnAxes(level(QStringLiteral("抛点"), row.sellPoint, shown, colours.falling));
        // Both points in sight, however far they lie from the last rows.
        QValueAxis *prices = chart->prices();
        const double margin = (prices->max() - prices->min()) * 0.03;
        prices->setRange(std::min(prices->min(), row.buyPoint.toDouble() - margin),
                         std::max(prices->max(), row.sellPoint.toDouble() + margin));
    }
    if (!result.placed.applied.empty())
        chart->addOnAxes(exDates(result, firstShown));
    addVolumes(*chart, shown, volumes);
    return chart;
}
