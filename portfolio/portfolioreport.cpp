/*
 * Turns a finished run into figures and the figures into text. The run is first recast as an
 * account, so that the account's own report can count its trades, while the portfolio's figures
 * come straight from the days. The lines are built as label and texts in three groups and only
 * then laid out in columns, which lets a caller take the lines without the layout. A text that
 * does not apply is empty at every step.
 */
#include "portfolioreport.h"

#include "account/ratiotext.h"

#include "platform/textwidth.h"

#include <QCoreApplication>
#include <QList>
#include <algorithm>
#include <cmath>

namespace {

constexpr int kRatioDecimals = 2;
constexpr int kColumnWidth = 14;
constexpr int kMonthWidth = 8;
constexpr int kColumnGap = 2;

// Exists to give the translations in this namespace their context.
struct PortfolioReportText
{
    Q_DECLARE_TR_FUNCTIONS(PortfolioReportText)
};

using Line = PortfolioReportLine;

// The run as simulate's account: its equity, the stocks held as its
// shares, the benchmark as its buy-and-hold.
AccountResult asAccount(const PortfolioResult &result, const PortfolioRules &rules)
{
    AccountResult account;
    account.rules = rules.account;
    for (const PortfolioTrade &trade : result.trades)
        account.positions.push_back(trade.position);
    // One entry for each day, its fields given by position: cash, shares, equity, buy-and-hold.
    // The number of stocks held stands in the place of the shares, so the order here matters.
    for (const PortfolioDay &day : result.days)
        account.equity.push_back({day.cash, day.positions, day.equity, day.benchmark});
    account.holdRows = account.equity.size();
    return account;
}

// The labels simulate's report has, in its words.
QString accountLabel(const char *label)
{
    // The translation is found by context and exact source text, so the leading spaces of an
    // indented label are part of what is looked up.
    return QCoreApplication::translate("ReportText", label);
}

// Builds the lines that can have a text in both columns. Each benchmark text is made by the same
// formatting as the portfolio's, through a helper that yields an empty text when there is no
// benchmark.
QList<Line> seriesLines(const PortfolioResult &result, const PortfolioReport &report)
{
    const SeriesFigures &p = report.figures.account;
    const SeriesFigures *b = report.figures.benchmark ? &report.figures.benchmark->series : nullptr;
    const auto of = [&](const auto &text) { return b ? text(*b) : QString(); };
    // The drawdown's peak and trough are indices into the series, and the series has one value for
    // each day, so they also index the days.
    const auto dateOf = [&](std::size_t index) { return result.days[index].date.toString(Qt::ISODate); };
    // A depth is zero or negative. At −0.12 the dates of peak and trough are shown; at 0 there was
    // no fall and both stay empty.
    const auto peak = [&](const SeriesFigures &f) { return f.drawdown.depth < 0 ? dateOf(f.drawdown.peak) : QString(); };
    const auto trough = [&](const SeriesFigures &f) {
        return f.drawdown.depth < 0 ? dateOf(f.drawdown.trough) : QString();
    };
    // Exposure has no text for the benchmark, which is counted as held on every day.
    return {
        {accountLabel("Start equity"), moneyText(p.start), of([](const SeriesFigures &f) { return moneyText(f.start); })},
        {accountLabel("Final equity"), moneyText(p.final), of([](const SeriesFigures &f) { return moneyText(f.final); })},
        {accountLabel("Total return"), percentText(p.totalReturn),
         of([](const SeriesFigures &f) { return percentText(f.totalReturn); })},
        {accountLabel("Annualised return"), optionalPercent(p.annualisedReturn),
         of([](const SeriesFigures &f) { return optionalPercent(f.annualisedReturn); })},
        {accountLabel("Maximum drawdown"), percentText(p.drawdown.depth),
         of([](const SeriesFigures &f) { return percentText(f.drawdown.depth); })},
        {accountLabel("  its peak"), peak(p), of(peak)},
        {accountLabel("  its trough"), trough(p), of(trough)},
        {accountLabel("Sharpe ratio"), optionalRatio(p.sharpe),
         of([](const SeriesFigures &f) { return optionalRatio(f.sharpe); })},
        {accountLabel("Exposure"), percentText(p.exposure), QString()},
    };
}

// The fees and the dropped orders come from the run's own totals, the counts and dividends from
// the account's report. Open trades are the difference of two counts: 10 trades of which 7 are
// closed leave 3.
QList<Line> tradeLines(const PortfolioResult &result, const PortfolioReport &report)
{
    const AccountReport &a = report.account;
    const PortfolioFigures &f = report.figures;
    return {
        {accountLabel("Trades"), QString::number(a.trades), QString()},
        {accountLabel("  still open at the end"), QString::number(a.trades - a.closedTrades), QString()},
        {accountLabel("Win rate"), optionalPercent(a.winRate), QString()},
        {accountLabel("Profit factor"), optionalRatio(a.profitFactor), QString()},
        {accountLabel("Commission"), moneyText(result.fees.commission), QString()},
        {accountLabel("Stamp duty"), moneyText(result.fees.stampDuty), QString()},
        {accountLabel("Transfer fee"), moneyText(result.fees.transferFee), QString()},
        {accountLabel("Orders dropped, too little cash"), QString::number(result.tooLittleCash), QString()},
        {accountLabel("Dividends after tax"), moneyText(a.dividends), QString()},
        {accountLabel("Dividend tax"), moneyText(a.dividendTax), QString()},
        {accountLabel("Bonus shares"), QString::number(a.bonusShares), QString()},
        {PortfolioReportText::tr("Average stocks held"), QString::number(f.averageHeld, 'f', kRatioDecimals), QString()},
        {PortfolioReportText::tr("Turnover, per year"), optionalRatio(f.turnover), QString()},
        {PortfolioReportText::tr("Annualised volatility"), optionalPercent(f.volatility), QString()},
    };
}

QList<Line> benchmarkLines(const PortfolioReport &report)
{
    // An empty list adds no lines when the groups are joined.
    if (!report.figures.benchmark)
        return {};
    const BenchmarkFigures &b = *report.figures.benchmark;
    return {
        {PortfolioReportText::tr("Beta"), optionalRatio(b.beta), QString()},
        {PortfolioReportText::tr("Alpha, per year"), optionalPercent(b.alpha), QString()},
        {PortfolioReportText::tr("Tracking error"), optionalPercent(b.trackingError), QString()},
        {PortfolioReportText::tr("Information ratio"), optionalRatio(b.informationRatio), QString()},
    };
}

// Lays the lines out in columns. The label column is as wide as the widest label plus the gap:
// with a widest label of 30 columns, labels take 32, the portfolio's texts end at column 46 and
// the benchmark's at 60. Widths are measured by textwidth and not by the number of characters,
// because the labels are translated.
QString columnsText(const QList<Line> &lines, bool withBenchmark)
{
    qsizetype labelWidth = 0;
    for (const Line &line : lines)
        labelWidth = std::max(labelWidth, textwidth::columns(line.label));
    const auto row = [&](const Line &line) {
        QString text = textwidth::leftJustified(line.label, labelWidth + kColumnGap)
                       + textwidth::rightJustified(line.portfolio, kColumnWidth);
        if (withBenchmark)
            text += textwidth::rightJustified(line.benchmark, kColumnWidth);
        // Padding and empty texts can leave blanks at the end of a row, as in the lines of a run
        // whose benchmark has no text.
        while (text.endsWith(u' '))
            text.chop(1);
        return text + u'\n';
    };
    QString text = row({QString(), PortfolioReportText::tr("Portfolio"), PortfolioReportText::tr("Benchmark")});
    for (const Line &line : lines)
        text += row(line);
    return text;
}

QString monthlyText(const std::vector<YearReturns> &years)
{
    QString text = PortfolioReportText::tr("Monthly returns, %").leftJustified(kMonthWidth);
    for (int month = 1; month <= 12; ++month)
        text += textwidth::rightJustified(QString::number(month), kMonthWidth);
    text += textwidth::rightJustified(PortfolioReportText::tr("Year"), kMonthWidth) + u'\n';
    // Returns are fractions and shown in per cent: 0.0345 becomes 3.45. A month without a return
    // is padded to the full width, so the months after it keep their columns.
    for (const YearReturns &year : years) {
        QString row = QString::number(year.year).leftJustified(kMonthWidth);
        for (const std::optional<double> &month : year.months)
            row += textwidth::rightJustified(month ? QString::number(*month * 100, 'f', kRatioDecimals) : QString(),
                                             kMonthWidth);
        row += textwidth::rightJustified(QString::number(year.whole * 100, 'f', kRatioDecimals), kMonthWidth);
        text += row + u'\n';
    }
    return text;
}

} // namespace

// The same flag must have governed the run: it decides whether the benchmark values in the days
// are read as a series, and through that whether the text gets its second column.
PortfolioReport portfolioReport(const PortfolioResult &result, const PortfolioRules &rules, bool withBenchmark)
{
    return {portfolioFigures(rules.account.capital, result.days, result.traded, withBenchmark),
            accountReport(asAccount(result, rules))};
}

QString portfolioHeadline(qsizetype stocks, const PortfolioResult &result, const PortfolioRules &rules)
{
    // The headline names the first and the last day, so the run must have at least one.
    const auto dateOf = [&](std::size_t index) { return result.days[index].date.toString(Qt::ISODate); };
    // The first call fills %1 to %6 in one pass, so nothing inside an inserted text is taken for a
    // placeholder. The next two each fill the lowest number left, %7 with the horizon and then %8
    // with the least number of predictions, so their order must stay.
    return PortfolioReportText::tr("%1, %2 from %3 to %4, capital %5, %6, horizon %7, at least %8")
        .arg(PortfolioReportText::tr("%n stock(s)", nullptr, int(stocks)),
             PortfolioReportText::tr("%n day(s)", nullptr, int(result.days.size())), dateOf(0),
             dateOf(result.days.size() - 1), moneyText(rules.account.capital),
             PortfolioReportText::tr("%n position(s)", nullptr, rules.positions))
        .arg(rules.account.horizon)
        .arg(PortfolioReportText::tr("%n closed prediction(s)", nullptr, int(rules.minTrades)));
}

QString passedOverText(qsizetype files)
{
    return files == 0 ? QString() : PortfolioReportText::tr("Files passed over, not A shares: %1").arg(files);
}

QList<PortfolioReportLine> portfolioReportLines(const PortfolioResult &result, const PortfolioReport &report)
{
    return seriesLines(result, report) + tradeLines(result, report) + benchmarkLines(report);
}

QString portfolioReportText(const PortfolioResult &result, const PortfolioReport &report)
{
    // Taken from the figures themselves, so the column appears exactly when there are benchmark
    // figures to fill it.
    const bool withBenchmark = report.figures.benchmark.has_value();
    return columnsText(portfolioReportLines(result, report), withBenchmark) + u'\n'
           + monthlyText(report.figures.monthly);
}
