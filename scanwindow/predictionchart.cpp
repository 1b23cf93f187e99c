/*
 * Builds the candlestick chart of one scored prediction, and the sentence that describes it. The
 * rows are first cut to a window that tradeChart draws; the two point lines are laid over it, the
 * price axis is widened to hold them, and the shaded band comes last because it takes its height
 * from that axis. Row numbers in the marks count from the start of the unadjusted rows, not of the
 * window, so lines, band and description look their dates up in the full rows. Empty buy marks
 * mean there is no valid row, and both public functions then stop early.
 */
#include "predictionchart.h"

#include "scanchart.h"

#include "charts/tradechart.h"

#include "analysis/numbertext.h"

#include <QAreaSeries>
#include <QCoreApplication>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>
#include <algorithm>

namespace {

// Gives the free functions here a tr() with a translation context of its own.
struct PredictionChart
{
    Q_DECLARE_TR_FUNCTIONS(PredictionChart)
};

// Rows shown after the last valid one: what came of the orders next.
constexpr int kRowsAfter = 10;
constexpr qint64 kHalfDayMs = qint64(12) * 3600 * 1000;

// Local midnight in milliseconds since the epoch, the x value shared by the lines and the band.
qreal timeOf(const QDate &date)
{
    return qreal(date.startOfDay().toMSecsSinceEpoch());
}

// Needs an exact date: one that falls between two rows gives kNoRow, not its neighbour.
int rowOf(const std::vector<DailyPrices> &rows, const QDate &date)
{
    const auto found = std::find_if(rows.begin(), rows.end(), [&date](const DailyPrices &row) { return row.date == date; });
    return found == rows.end() ? Trade::kNoRow : int(found - rows.begin());
}

// The rows up to a few after the valid ones, as many as the scan's chart
// shows, and the prediction's trade among them when it closed.
BacktestResult shownRows(const BacktestResult &unadjusted, const ScoredPrediction &scored, const PredictionMarks &marks)
{
    const int size = int(unadjusted.rows.size());
    // With 500 rows and the last valid one at 480, last is min(499, 490) = 490 and first is 371,
    // which makes 120 rows. With no rows at all, last is -1 and first 0, so the copy below is
    // empty.
    const int last = marks.buy.empty() ? size - 1 : std::min(size - 1, marks.lastRow() + kRowsAfter);
    const int first = std::max(0, last - kScanChartRows + 1);
    BacktestResult shown;
    shown.code = unadjusted.code;
    shown.rows.assign(unadjusted.rows.begin() + first, unadjusted.rows.begin() + last + 1);
    Trade trade;
    // Looked up in the shown rows, so the trade's row numbers count from the first row kept.
    trade.entryRow = rowOf(shown.rows, scored.entryDate);
    trade.exitRow = rowOf(shown.rows, scored.exitDate);
    trade.entryPrice = scored.entryPrice;
    trade.exitPrice = scored.exitPrice;
    trade.outcome = scored.outcome == Scored::Reached ? Outcome::Reached : Outcome::Expired;
    // Both ends have to lie in the window: a trade still open, or entered before the first shown
    // row, is left out.
    if (trade.entryRow != Trade::kNoRow && trade.exitRow != Trade::kNoRow)
        shown.trades.push_back(trade);
    return shown;
}

// Level over the valid rows, stepping on the row an ex-date scaled it.
QLineSeries *pointLine(const QString &name, const QString &text, const std::vector<DailyPrices> &rows,
                       const PredictionMarks &marks, const std::vector<Extended> &points, const QColor &colour)
{
    auto *series = new QLineSeries;
    series->setName(name + u' ' + text);
    series->setPen(QPen(colour, 2, Qt::DashLine));
    for (std::size_t at = 0; at < points.size(); ++at) {
        const qreal time = timeOf(rows[std::size_t(marks.firstRow) + at].date);
        // The old level is repeated at the new day's time, which makes the step vertical. Levels
        // 10, 10, 9.5 give the points (day 1, 10), (day 2, 10), (day 3, 10), (day 3, 9.5); without
        // the repeat the line would slope from day 2 to day 3.
        if (at > 0 && points[at] != points[at - 1])
            series->append(time, qreal(points[at - 1]));
        series->append(time, qreal(points[at]));
    }
    if (points.size() == 1) // one day still reads as a line
        series->append(series->at(0).x() + kHalfDayMs, series->at(0).y());
    return series;
}

// Widens the axis and never narrows it. On an axis from 10 to 20 the margin is 0.3, so a lowest
// point of 9.8 moves the minimum to 9.5, while a highest of 15 leaves the maximum at 20. Neither
// list of marks may be empty, as the iterators found are dereferenced.
void showBothPoints(QValueAxis &prices, const PredictionMarks &marks)
{
    const auto [lowBuy, highBuy] = std::minmax_element(marks.buy.begin(), marks.buy.end());
    const auto [lowSell, highSell] = std::minmax_element(marks.sell.begin(), marks.sell.end());
    const qreal low = qreal(std::min(*lowBuy, *lowSell));
    const qreal high = qreal(std::max(*highBuy, *highSell));
    const qreal margin = (prices.max() - prices.min()) * 0.03;
    prices.setRange(std::min(prices.min(), low - margin), std::max(prices.max(), high + margin));
}

QAreaSeries *validBand(const std::vector<DailyPrices> &rows, const PredictionMarks &marks, const QValueAxis &prices)
{
    const QDate first = rows[std::size_t(marks.firstRow)].date;
    const QDate last = rows[std::size_t(marks.lastRow())].date;
    auto *upper = new QLineSeries;
    auto *lower = new QLineSeries;
    // Half a day on either side, so that a single valid day still gets a band 24 hours wide.
    const qreal from = timeOf(first) - kHalfDayMs;
    const qreal to = timeOf(last) + kHalfDayMs;
    // The edges copy the axis range as it stands now; a range widened later would leave the band
    // short of the plot's top or bottom.
    upper->append({QPointF(from, prices.max()), QPointF(to, prices.max())});
    lower->append({QPointF(from, prices.min()), QPointF(to, prices.min())});
    auto *band = new QAreaSeries(upper, lower);
    // As children of the band, both edge lines are deleted together with it.
    upper->setParent(band);
    lower->setParent(band);
    band->setName(PredictionChart::tr("valid days %1 – %2").arg(first.toString(Qt::ISODate), last.toString(Qt::ISODate)));
    band->setColor(QColor(90, 140, 220, 40));
    band->setBorderColor(QColor(90, 140, 220, 120));
    return band;
}

} // namespace

CandleChart *predictionChart(const BacktestResult &unadjusted, const ChartedPrediction &charted,
                             const PredictionMarks &marks, const MarketColours &colours)
{
    const ScoredPrediction &scored = charted.scored;
    CandleChart *chart = tradeChart(shownRows(unadjusted, scored, marks), colours);
    chart->showYear(kEveryRow);
    chart->setTitle(PredictionChart::tr("%1: prediction of %2")
                        .arg(scored.prediction.market + scored.prediction.code,
                             scored.prediction.date.toString(Qt::ISODate)));
    if (marks.buy.empty())
        return chart;
    chart->addOnAxes(pointLine(QStringLiteral("买点"), scored.prediction.buyText, unadjusted.rows, marks, marks.buy,
                               colours.rising));
    chart->addOnAxes(pointLine(QStringLiteral("抛点"), scored.prediction.sellText, unadjusted.rows, marks, marks.sell,
                               colours.falling));
    showBothPoints(*chart->prices(), marks);
    chart->addOnAxes(validBand(unadjusted.rows, marks, *chart->prices()));
    return chart;
}

QString predictionChartDescription(const BacktestResult &unadjusted, const ChartedPrediction &charted,
                                   const PredictionMarks &marks)
{
    const Prediction &p = charted.scored.prediction;
    QString text = PredictionChart::tr("The prediction of %1 for %2: buy point (买点) %3, sell point (抛点) %4")
                       .arg(p.date.toString(Qt::ISODate), p.market + p.code, p.buyText, p.sellText);
    if (marks.buy.empty())
        return text + PredictionChart::tr("; no row follows its day yet");
    text += PredictionChart::tr("; valid from %1 to %2")
                .arg(unadjusted.rows[std::size_t(marks.firstRow)].date.toString(Qt::ISODate),
                     unadjusted.rows[std::size_t(marks.lastRow())].date.toString(Qt::ISODate));
    // A step in either point shows as a last level that differs from the first. The text then adds
    // both last levels, even if just one of them changed, since the points named at its start are
    // as the prediction wrote them.
    if (marks.buy.back() != marks.buy.front() || marks.sell.back() != marks.sell.front())
        text += PredictionChart::tr(", scaled at an ex-date to %1 and %2")
                    .arg(numberText(marks.buy.back(), u'.'), numberText(marks.sell.back(), u'.'));
    return text;
}
