/*
 * Draws one set of daily rows either as a line of closes or as candlesticks, on one shared pair of
 * axes. The constructor fills the line once and ends in showYear, which handles each later switch
 * too: it rebuilds the candles, shows one of the two series and fits the axes. Rows must come in
 * ascending date order, since latestYear and spanAxes depend on it.
 */
#include "candlechart.h"

#include <QCandlestickSeries>
#include <QCandlestickSet>
#include <QCoreApplication>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>

namespace {

const QColor kCloseColour(90, 90, 90);
constexpr double kPriceMargin = 0.03; // of the price range, above and below
constexpr qreal kBodyWidth = 0.7;      // of a day
const QString kDateFormat = QStringLiteral("yyyy-MM-dd");

qreal timeOf(const QDate &date)
{
    return qreal(date.startOfDay().toMSecsSinceEpoch());
}

qreal priceOf(Extended value)
{
    return qreal(value);
}

bool inYear(const DailyPrices &row, int year)
{
    // Both special values match each row, so spanAxes fits the whole history for either.
    return year == kAllYears || year == kEveryRow || row.date.year() == year;
}

} // namespace

CandleChart::CandleChart(std::vector<DailyPrices> rows, const MarketColours &colours)
    : rows_(std::move(rows)), closes_(new QLineSeries), candles_(new QCandlestickSeries),
      dates_(new QDateTimeAxis), prices_(new QValueAxis)
{
    closes_->setName(tr("close"));
    closes_->setColor(kCloseColour);
    // The parameter rows has been moved from by now, so the loop reads rows_.
    for (const DailyPrices &row : rows_)
        closes_->append(timeOf(row.date), priceOf(row.close));
    candles_->setName(tr("daily candles"));
    candles_->setIncreasingColor(colours.rising);
    candles_->setDecreasingColor(colours.falling);
    candles_->setBodyWidth(kBodyWidth);
    candles_->setCapsVisible(false);

    dates_->setFormat(kDateFormat);
    addAxis(dates_, Qt::AlignBottom);
    addAxis(prices_, Qt::AlignLeft);
    addOnAxes(closes_);
    addOnAxes(candles_);
    legend()->setAlignment(Qt::AlignTop);
    showYear(kAllYears);
}

void CandleChart::addOnAxes(QAbstractSeries *series)
{
    // The series and the axes must belong to the chart before they can be attached to each other.
    // The chart takes ownership of the series.
    addSeries(series);
    series->attachAxis(dates_);
    series->attachAxis(prices_);
}

int CandleChart::latestYear() const
{
    return rows_.empty() ? kAllYears : rows_.back().date.year();
}

void CandleChart::showYear(int year)
{
    fillCandles(year);
    closes_->setVisible(year == kAllYears);
    candles_->setVisible(year != kAllYears);
    spanAxes(year);
}

// Only the shown year's candles exist: a year is legible, decades of
// candles would be a smear and slow to draw.
void CandleChart::fillCandles(int year)
{
    // clear() deletes the old sets; append() below hands the new ones to the series.
    candles_->clear();
    if (year == kAllYears)
        return;
    QList<QCandlestickSet *> sets;
    for (const DailyPrices &row : rows_) {
        if (inYear(row, year))
            sets << new QCandlestickSet(priceOf(row.open), priceOf(row.high), priceOf(row.low), priceOf(row.close),
                                        timeOf(row.date));
    }
    candles_->append(sets);
}

void CandleChart::spanAxes(int year)
{
    const auto first = std::find_if(rows_.begin(), rows_.end(), [year](const DailyPrices &row) { return inYear(row, year); });
    // A year without rows leaves the axes at their previous range.
    if (first == rows_.end())
        return;
    const auto last =
        std::find_if(rows_.rbegin(), rows_.rend(), [year](const DailyPrices &row) { return inYear(row, year); });
    Extended low = first->low;
    Extended high = first->high;
    // base() of the reverse iterator is one past the last matching row, so that row is still
    // included.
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
    // Prices from 10 to 12 get a margin of 0.06, so the axis runs from 9.94 to 12.06; a constant
    // 10 gets 0.3, and a constant zero the fixed 0.03.
    qreal margin = priceOf(high - low) * kPriceMargin;
    if (margin == 0)
        margin = priceOf(high) == 0 ? kPriceMargin : priceOf(high) * kPriceMargin;
    dates_->setRange(from, to);
    prices_->setRange(priceOf(low) - margin, priceOf(high) + margin);
}
