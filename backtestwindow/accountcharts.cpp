#include "accountcharts.h"

#include <QCoreApplication>
#include <QDateTimeAxis>
#include <QLineSeries>
#include <QValueAxis>
#include <algorithm>

namespace {

const QColor kAccountColour(0, 90, 200);
const QColor kHoldColour(150, 150, 150);
const QString kDateFormat = QStringLiteral("yyyy-MM-dd");
constexpr double kPercent = 100;

struct AccountCharts
{
    Q_DECLARE_TR_FUNCTIONS(AccountCharts)
};

qreal timeOf(const QDate &date)
{
    return qreal(date.startOfDay().toMSecsSinceEpoch());
}

// Plotted only: the figures themselves stay exact.
qreal yuanOf(Money amount)
{
    return qreal(amount) / qreal(kUnitsPerYuan);
}

QLineSeries *line(const QString &name, const QColor &colour)
{
    auto *series = new QLineSeries;
    series->setName(name);
    series->setColor(colour);
    return series;
}

QChart *chartOf(const QList<QLineSeries *> &lines, const QString &valueFormat)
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

} // namespace

QChart *equityChart(const AccountResult &result)
{
    QLineSeries *account = line(AccountCharts::tr("account"), kAccountColour);
    QLineSeries *hold = line(AccountCharts::tr("buy and hold"), kHoldColour);
    for (std::size_t i = 0; i < result.equity.size(); ++i) {
        const qreal time = timeOf(result.dateOfSeries(i));
        account->append(time, yuanOf(result.equity[i].equity));
        if (i < result.holdRows)
            hold->append(time, yuanOf(result.equity[i].holdEquity));
    }
    return chartOf({hold, account}, QStringLiteral("%.0f"));
}

QChart *drawdownChart(const AccountResult &result)
{
    QLineSeries *account = line(AccountCharts::tr("account drawdown %"), kAccountColour);
    QLineSeries *hold = line(AccountCharts::tr("buy and hold drawdown %"), kHoldColour);
    Money accountPeak = 0;
    Money holdPeak = 0;
    for (std::size_t i = 0; i < result.equity.size(); ++i) {
        const EquityRow &row = result.equity[i];
        accountPeak = std::max(accountPeak, row.equity);
        const qreal time = timeOf(result.dateOfSeries(i));
        account->append(time, kPercent * (qreal(row.equity) / qreal(accountPeak) - 1));
        if (i >= result.holdRows)
            continue;
        holdPeak = std::max(holdPeak, row.holdEquity);
        hold->append(time, kPercent * (qreal(row.holdEquity) / qreal(holdPeak) - 1));
    }
    return chartOf({hold, account}, QStringLiteral("%.0f"));
}
