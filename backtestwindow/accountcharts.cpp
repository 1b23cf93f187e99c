/*
 * Builds the equity and the drawdown chart of an account result. Each walks the equity series once
 * and fills two lines, the account and buy and hold, against the same dates. The buy and hold line
 * covers only the first holdRows entries, so it can end before the account's.
 */
#include "accountcharts.h"

#include "charts/datelinechart.h"

#include <QCoreApplication>
#include <algorithm>

namespace {

const QColor kAccountColour(0, 90, 200);
const QColor kHoldColour(150, 150, 150);
constexpr double kPercent = 100;

struct AccountCharts
{
    Q_DECLARE_TR_FUNCTIONS(AccountCharts)
};

} // namespace

QChart *equityChart(const AccountResult &result)
{
    QLineSeries *account = dateLine(AccountCharts::tr("account"), kAccountColour);
    QLineSeries *hold = dateLine(AccountCharts::tr("buy and hold"), kHoldColour);
    for (std::size_t i = 0; i < result.equity.size(); ++i) {
        const qreal time = chartTime(result.dateOfSeries(i));
        // Amounts pass through chartYuan() here, while the drawdown needs no conversion, being a
        // ratio of two amounts.
        account->append(time, chartYuan(result.equity[i].equity));
        if (i < result.holdRows)
            hold->append(time, chartYuan(result.equity[i].holdEquity));
    }
    return dateLineChart({hold, account}, QStringLiteral("%.0f"));
}

QChart *drawdownChart(const AccountResult &result)
{
    QLineSeries *account = dateLine(AccountCharts::tr("account drawdown %"), kAccountColour);
    QLineSeries *hold = dateLine(AccountCharts::tr("buy and hold drawdown %"), kHoldColour);
    Money accountPeak = 0;
    Money holdPeak = 0;
    for (std::size_t i = 0; i < result.equity.size(); ++i) {
        const EquityRow &row = result.equity[i];
        // The peak takes in the current row before the division, so a new high gives 0 and
        // anything lower is negative: 90 after a peak of 120 gives -25.
        accountPeak = std::max(accountPeak, row.equity);
        const qreal time = chartTime(result.dateOfSeries(i));
        account->append(time, kPercent * (qreal(row.equity) / qreal(accountPeak) - 1));
        // Past holdRows the hold equity is neither drawn nor allowed to raise the peak.
        if (i >= result.holdRows)
            continue;
        holdPeak = std::max(holdPeak, row.holdEquity);
        hold->append(time, kPercent * (qreal(row.holdEquity) / qreal(holdPeak) - 1));
    }
    return dateLineChart({hold, account}, QStringLiteral("%.0f"));
}
