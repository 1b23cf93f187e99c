/*
 * Adds the closed trades of a backtest to its candlestick chart as markers. Each trade goes to one
 * of two pairs of scatter series, gained or lost, which share a colour within the pair and differ
 * by shape: a triangle for the entry, a smaller rectangle for the exit. The series are filled
 * first and then put on the chart's own axes.
 */
#include "tradechart.h"

#include <QCoreApplication>
#include <QScatterSeries>

namespace {

struct TradeChart
{
    Q_DECLARE_TR_FUNCTIONS(TradeChart)
};

// Larger than a candle's body and outlined, so they stand out on candles
// of their own colour.
constexpr qreal kEntryMarkerSize = 11;
constexpr qreal kExitMarkerSize = 8;
const QColor kMarkerOutline(30, 30, 30);

qreal timeOf(const QDate &date)
{
    return qreal(date.startOfDay().toMSecsSinceEpoch());
}

QScatterSeries *markers(const QString &name, const QColor &colour, QScatterSeries::MarkerShape shape, qreal size)
{
    auto *series = new QScatterSeries;
    series->setName(name);
    series->setColor(colour);
    series->setBorderColor(kMarkerOutline);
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

CandleChart *tradeChart(const BacktestResult &result, const MarketColours &colours)
{
    auto *chart = new CandleChart(result.rows, colours);
    const TradeMarkers gained = tradeMarkers(TradeChart::tr("gained"), colours.rising);
    const TradeMarkers lost = tradeMarkers(TradeChart::tr("lost"), colours.falling);
    for (const Trade &trade : result.trades) {
        // An open trade gets no marker, not even for its entry.
        if (!trade.closed())
            continue;
        // The prices alone decide, without fees; a sale at exactly the entry price counts as lost.
        const TradeMarkers &into = trade.exitPrice > trade.entryPrice ? gained : lost;
        // entryRow and exitRow are indexes into the rows of this same result.
        into.entries->append(timeOf(result.rows[trade.entryRow].date), qreal(trade.entryPrice));
        into.exits->append(timeOf(result.rows[trade.exitRow].date), qreal(trade.exitPrice));
    }
    for (QScatterSeries *series : {gained.entries, gained.exits, lost.entries, lost.exits})
        chart->addOnAxes(series);
    return chart;
}
