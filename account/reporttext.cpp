/*
 * Turns the figures into lines of a label and two texts, then pads those lines into aligned
 * columns. Three builders supply the lines for the series, the trades and the ex-rights events,
 * joined in that order. The padding step works on finished texts alone and knows nothing of the
 * figures. Dates are looked up by series index, so the report passed in has to be made from the
 * same result.
 */
#include "reporttext.h"

#include "ratiotext.h"

#include "platform/textwidth.h"

#include <QCoreApplication>

#include <algorithm>

namespace {

constexpr int kColumnWidth = 14;
constexpr int kColumnGap = 2;

// Gives the free functions here a tr() with one translation context of their own; it holds no
// data.
struct ReportText
{
    Q_DECLARE_TR_FUNCTIONS(ReportText)
};

QString dateText(const AccountResult &result, std::size_t index)
{
    return result.dateOfSeries(index).toString(Qt::ISODate);
}

QList<ReportLine> seriesLines(const AccountResult &result, const AccountReport &report)
{
    const SeriesFigures &a = report.account;
    const SeriesFigures &h = report.hold;
    // Without a drawdown both indices stay 0 and would show the first date as peak and trough, so
    // the text is left empty.
    const auto peak = [&](const SeriesFigures &f) {
        return f.drawdown.depth < 0 ? dateText(result, f.drawdown.peak) : QString();
    };
    const auto trough = [&](const SeriesFigures &f) {
        return f.drawdown.depth < 0 ? dateText(result, f.drawdown.trough) : QString();
    };
    return {
        {ReportText::tr("Start equity"), moneyText(a.start), moneyText(h.start)},
        {ReportText::tr("Final equity"), moneyText(a.final), moneyText(h.final)},
        {ReportText::tr("Total return"), percentText(a.totalReturn), percentText(h.totalReturn)},
        {ReportText::tr("Annualised return"), optionalPercent(a.annualisedReturn), optionalPercent(h.annualisedReturn)},
        {ReportText::tr("Maximum drawdown"), percentText(a.drawdown.depth), percentText(h.drawdown.depth)},
        {ReportText::tr("  its peak"), peak(a), peak(h)},
        {ReportText::tr("  its trough"), trough(a), trough(h)},
        {ReportText::tr("Sharpe ratio"), optionalRatio(a.sharpe), optionalRatio(h.sharpe)},
        {ReportText::tr("Exposure"), percentText(a.exposure), percentText(h.exposure)},
    };
}

QList<ReportLine> tradeLines(const AccountResult &result, const AccountReport &report)
{
    // Buy-and-hold counts as one trade once it holds shares, and that trade is never closed, so
    // the same text serves both the trade count and the count still open.
    const QString holdTrades = QString::number(result.holdShares > 0 ? 1 : 0);
    // Win rate, profit factor and dropped orders are not worked out for buy-and-hold, so their
    // last text is empty. The blanks that begin a label indent it below the line it belongs to.
    return {
        {ReportText::tr("Trades"), QString::number(report.trades), holdTrades},
        {ReportText::tr("  still open at the end"), QString::number(report.open ? 1 : 0), holdTrades},
        {ReportText::tr("Win rate"), optionalPercent(report.winRate), QString()},
        {ReportText::tr("Profit factor"), optionalRatio(report.profitFactor), QString()},
        {ReportText::tr("Commission"), moneyText(result.fees.commission), moneyText(result.holdFees.commission)},
        {ReportText::tr("Stamp duty"), moneyText(result.fees.stampDuty), moneyText(result.holdFees.stampDuty)},
        {ReportText::tr("Transfer fee"), moneyText(result.fees.transferFee), moneyText(result.holdFees.transferFee)},
        {ReportText::tr("Orders dropped, too little cash"), QString::number(result.tooLittleCash), QString()},
    };
}

QList<ReportLine> exRightsLines(const AccountResult &result, const AccountReport &report)
{
    QList<ReportLine> lines = {
        {ReportText::tr("Dividends after tax"), moneyText(report.dividends), moneyText(result.holdDividends)},
        {ReportText::tr("Dividend tax"), moneyText(report.dividendTax), moneyText(result.holdDividendTax)},
        {ReportText::tr("Bonus shares"), QString::number(report.bonusShares), QString::number(result.holdBonusShares)},
    };
    // This line and the pair below appear only when there is something to tell; the three lines
    // above are always there.
    if (result.leftOutDays > 0)
        lines.append({ReportText::tr("Days left out, a price gap without an event"),
                      QString::number(result.leftOutDays), QString()});
    // holdRows is a count, so the last row followed has index holdRows - 1 and holdRows itself is
    // the first one not followed: with 40 of 100 rows these are 39 and 40.
    if (result.holdRows < result.equity.size()) {
        lines.append({ReportText::tr("Buy and hold followed up to"), QString(), dateText(result, result.holdRows - 1)});
        lines.append({ReportText::tr("  then a price gap without an event on"), QString(),
                      dateText(result, result.holdRows)});
    }
    return lines;
}

} // namespace

QList<ReportLine> reportLines(const AccountResult &result, const AccountReport &report)
{
    return seriesLines(result, report) + tradeLines(result, report) + exRightsLines(result, report);
}

QString reportHeadline(const QString &fileName, const AccountResult &result)
{
    const int rows = int(result.equity.size());
    // rows is passed to tr() for %n and its plural form. Each arg() call fills the lowest markers
    // still left, so the calls must keep the order of the markers: %1 and %2, then %3 to %5, then
    // %6. The series needs at least one row for its two dates.
    return ReportText::tr("%1 (%2): %n row(s) from %3 to %4, capital %5, horizon %6", nullptr, rows)
        .arg(fileName, result.code)
        .arg(dateText(result, 0), dateText(result, std::size_t(rows - 1)), moneyText(result.rules.capital))
        .arg(result.rules.horizon);
}

QString reportText(const QList<ReportLine> &lines)
{
    qsizetype labelWidth = 0;
    // The widest label sets the first column; it is measured in the textwidth columns that the
    // justifying below also works in.
    for (const ReportLine &line : lines)
        labelWidth = std::max(labelWidth, textwidth::columns(line.label));
    const auto row = [&](const QString &label, const QString &account, const QString &hold) {
        QString text = textwidth::leftJustified(label, labelWidth + kColumnGap)
                       + textwidth::rightJustified(account, kColumnWidth) + textwidth::rightJustified(hold, kColumnWidth);
        // An empty last text, as in the win rate line, would otherwise leave a tail of padding.
        while (text.endsWith(u' '))
            text.chop(1);
        return text + u'\n';
    };
    // The titles go through the same lambda with an empty label, which keeps them above their
    // columns.
    QString text = row(QString(), ReportText::tr("Account"), ReportText::tr("Buy and hold"));
    for (const ReportLine &line : lines)
        text += row(line.label, line.account, line.hold);
    return text;
}
