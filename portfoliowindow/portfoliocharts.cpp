/*
 * Builds the two charts from a run's days. Both go through chartOf, which makes the lines and
 * takes a function that fills one, either with equity or with drawdown; that function in turn
 * takes an accessor that picks the portfolio's or the benchmark's value of a day. A new kind of
 * chart thus needs just another filling function.
 */
#include "portfoliocharts.h"

#include "charts/datelinechart.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

const QColor kPortfolioColour(0, 90, 200);
const QColor kBenchmarkColour(150, 150, 150);
constexpr double kPercent = 100;

// Gives the free functions below a tr() with a translation context of its own.
struct PortfolioCharts
{
    Q_DECLARE_TR_FUNCTIONS(PortfolioCharts)
};

Money equityOf(const PortfolioDay &day)
{
    return day.equity;
}

Money benchmarkOf(const PortfolioDay &day)
{
    return day.benchmark;
}

// Each line's points given at once: appended one by one, a market's days
// take a good part of a second on the GUI thread.
void addEquity(QLineSeries &line, const PortfolioResult &result, Money (*value)(const PortfolioDay &))
{
    QList<QPointF> points;
    points.reserve(qsizetype(result.days.size()));
    for (const PortfolioDay &day : result.days)
        points.append({chartTime(day.date), chartYuan(value(day))});
    line.replace(points);
}

// Each day's value is measured against the highest so far, that day included, so the line never
// rises above 0. Values 100, 120, 90 give 0, 0 and 100 * (90 / 120 - 1) = -25.
void addDrawdown(QLineSeries &line, const PortfolioResult &result, Money (*value)(const PortfolioDay &))
{
    QList<QPointF> points;
    points.reserve(qsizetype(result.days.size()));
    Money peak = 0;
    for (const PortfolioDay &day : result.days) {
        // The peak is raised before the division: a day that sets a new high then gives exactly 0.
        peak = std::max(peak, value(day));
        points.append({chartTime(day.date), kPercent * (qreal(value(day)) / qreal(peak) - 1)});
    }
    line.replace(points);
}

// The benchmark first, so the portfolio's line is drawn over it.
QChart *chartOf(const PortfolioResult &result, bool withBenchmark, const QString &portfolioName,
                const QString &benchmarkName, void (*add)(QLineSeries &, const PortfolioResult &,
                                                          Money (*)(const PortfolioDay &)))
{
    QList<QLineSeries *> lines;
    // Without a benchmark its values are not read at all.
    if (withBenchmark) {
        lines << dateLine(benchmarkName, kBenchmarkColour);
        add(*lines.back(), result, benchmarkOf);
    }
    lines << dateLine(portfolioName, kPortfolioColour);
    add(*lines.back(), result, equityOf);
    return dateLineChart(lines, QStringLiteral("%.0f"));
}

} // namespace

QChart *portfolioEquityChart(const PortfolioResult &result, bool withBenchmark)
{
    return chartOf(result, withBenchmark, PortfolioCharts::tr("portfolio"), PortfolioCharts::tr("benchmark"),
                   addEquity);
}

QChart *portfolioDrawdownChart(const PortfolioResult &result, bool withBenchmark)
{
    return chartOf(result, withBenchmark, PortfolioCharts::tr("portfolio drawdown %"),
                   PortfolioCharts::tr("benchmark drawdown %"), addDrawdown);
}
