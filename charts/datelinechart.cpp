#include "datelinechart.h"

#include <QDateTimeAxis>
#include <QValueAxis>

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
    for (QLineSeries *series : lines) {
        chart->addSeries(series);
        series->attachAxis(dates);
        series->attachAxis(values);
    }
    chart->legend()->setAlignment(Qt::AlignTop);
    return chart;
}
