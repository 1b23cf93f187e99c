/*
 * Draws lines over one date axis and one value axis. dateLine makes an empty named series, and its
 * points have to be added before dateLineChart gets it, because the value range is worked out
 * once, from the points present then. The x values are milliseconds since the epoch, as a
 * QDateTimeAxis needs them.
 */
#include "datelinechart.h"

#include <QDateTimeAxis>
#include <QValueAxis>
#include <algorithm>

namespace {

const QString kDateFormat = QStringLiteral("yyyy-MM-dd");

} // namespace

qreal chartTime(const QDate &date)
{
    return qreal(date.startOfDay().toMSecsSinceEpoch());
}

qreal chartYuan(Money amount)
{
    return qreal(amount) / qreal(kUnitsPerYuan);
}

QLineSeries *dateLine(const QString &name, const QColor &colour)
{
    auto *series = new QLineSeries;
    series->setName(name);
    series->setColor(colour);
    return series;
}

QChart *dateLineChart(const QList<QLineSeries *> &lines, const QString &valueFormat)
{
    auto *chart = new QChart;
    auto *dates = new QDateTimeAxis;
    dates->setFormat(kDateFormat);
    auto *values = new QValueAxis;
    values->setLabelFormat(valueFormat);
    chart->addAxis(dates, Qt::AlignBottom);
    chart->addAxis(values, Qt::AlignLeft);
    qreal low = 0;
    qreal high = 0;
    bool any = false;
    for (QLineSeries *series : lines) {
        chart->addSeries(series);
        series->attachAxis(dates);
        series->attachAxis(values);
        // The first point sets both bounds and later ones widen them: lines with the values 3, 5
        // and 1, 4 give 1 to 5.
        for (const QPointF &point : series->points()) {
            low = any ? std::min(low, point.y()) : point.y();
            high = any ? std::max(high, point.y()) : point.y();
            any = true;
        }
    }
    // Every line within the axis, not only the last one attached.
    if (any && low < high) {
        // Without points, or with all values equal, the axis keeps the range it already has.
        values->setRange(low, high);
        values->applyNiceNumbers();
    }
    chart->legend()->setAlignment(Qt::AlignTop);
    return chart;
}
