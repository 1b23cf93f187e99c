/*
 * Runs the portfolio once for each pair of horizon and positions, spread over a thread pool, and
 * turns each run into figures for the whole period and, when the split date falls inside the
 * calendar, for the days before it and from it on. Both parts are slices of that one run, so the
 * later part starts with the equity and holdings the earlier one left. The finished lines go to
 * two writers, a CSV with fixed column names and an aligned, translated text table.
 */
#include "portfoliosweep.h"

#include "account/ratiotext.h"
#include "platform/textwidth.h"

#include <QByteArrayList>
#include <QCoreApplication>
#include <QtConcurrent/QtConcurrentMap>
#include <algorithm>

namespace {

struct PortfolioSweepText
{
    Q_DECLARE_TR_FUNCTIONS(PortfolioSweepText)
};

// For the CSV's ratios: a return of 0.1234567 is written as 0.123457.
constexpr int kReturnDecimals = 6;
constexpr int kColumnGap = 2;

// Days first … last − 1 of the run, from the equity of the day before the
// first (the capital on the run's first day); trades by their buy date.
SweepFigures figuresOf(const std::vector<PortfolioStock> &stocks, const PortfolioResult &result, Money capital,
                       std::size_t first, std::size_t last)
{
    // first must lie below last, and last within the run's days, since the first and last day are
    // read without a check.
    std::vector<Money> equity;
    std::vector<bool> holding;
    for (std::size_t i = first; i < last; ++i) {
        equity.push_back(result.days[i].equity);
        holding.push_back(result.days[i].positions > 0);
    }
    SweepFigures figures;
    // With a split at day 100 the later part is measured from the equity of day 99, where the
    // earlier part ends, so no day's change is lost between them.
    figures.series = seriesFigures(first == 0 ? capital : result.days[first - 1].equity, equity, holding);
    const QDate from = result.days[first].date;
    const QDate to = result.days[last - 1].date;
    // buyRow counts rows of the stock's own file, not calendar days, so the dates are compared. A
    // trade bought before the split and sold after it counts only in the earlier part.
    figures.trades = int(std::count_if(result.trades.begin(), result.trades.end(), [&](const PortfolioTrade &trade) {
        const QDate bought = stocks[std::size_t(trade.stock)].rows.date(std::size_t(trade.position.buyRow));
        return bought >= from && bought <= to;
    }));
    return figures;
}

// An absent value becomes an empty cell, so it can't be taken for a ratio of 0.
QByteArray ratio(const std::optional<double> &value)
{
    return value ? QByteArray::number(*value, 'f', kReturnDecimals) : QByteArray();
}

// Gives five cells with or without figures, in the order of the names in sweepCsv(); change both
// together.
QByteArrayList csvCells(const std::optional<SweepFigures> &figures)
{
    if (!figures)
        return {QByteArray(), QByteArray(), QByteArray(), QByteArray(), QByteArray()};
    const SeriesFigures &s = figures->series;
    return {ratio(s.totalReturn), ratio(s.annualisedReturn), ratio(s.drawdown.depth), ratio(s.sharpe),
            QByteArray::number(figures->trades)};
}

// The same five figures in the same order, matching the headings in sweepText().
QStringList textCells(const std::optional<SweepFigures> &figures)
{
    if (!figures)
        return {QString(), QString(), QString(), QString(), QString()};
    const SeriesFigures &s = figures->series;
    return {percentText(s.totalReturn), optionalPercent(s.annualisedReturn), percentText(s.drawdown.depth),
            optionalRatio(s.sharpe), QString::number(figures->trades)};
}

} // namespace

std::vector<SweepLine> sweepPortfolio(const PortfolioMarket &market, const std::vector<QDate> &calendar,
                                      const std::vector<int> &positions, const std::vector<int> &horizons,
                                      const PortfolioRules &rules, const QDate &split, const StopHook &stopped,
                                      QThreadPool *pool)
{
    // Needs an ascending calendar. A split on a day without trading moves to the next calendar
    // day: with the 5th and 8th in the calendar, the 6th splits at the 8th.
    const auto splitAt = std::size_t(std::lower_bound(calendar.begin(), calendar.end(), split) - calendar.begin());
    // At either end of the calendar one part would have no days, which figuresOf() can't take.
    const bool splits = split.isValid() && splitAt > 0 && splitAt < calendar.size();
    // The horizon goes by index because market.records is looked up by it. blockingMapped keeps
    // this order in its results.
    std::vector<std::pair<std::size_t, int>> combinations; // horizon's index, positions
    for (std::size_t h = 0; h < horizons.size(); ++h) {
        for (const int n : positions)
            combinations.emplace_back(h, n);
    }
    // The runs share the market read once, and run on all cores.
    return QtConcurrent::blockingMapped<std::vector<SweepLine>>(pool, combinations, [&](const std::pair<std::size_t, int> &c) {
        // Thrown on a pool thread; being a QException, it is carried by QtConcurrent to the
        // waiting caller.
        stopIfAsked(stopped);
        const auto [h, n] = c;
        // Each run changes its own copy, as the others read rules at the same time.
        PortfolioRules combination = rules;
        combination.positions = n;
        combination.account.horizon = horizons[h];
        const PortfolioResult result = runPortfolio(market.stocks, market.records[h], calendar, {}, combination);
        const Money capital = rules.account.capital;
        SweepLine line{n, horizons[h], figuresOf(market.stocks, result, capital, 0, calendar.size()), {}, {}, result.evening};
        if (splits) {
            line.before = figuresOf(market.stocks, result, capital, 0, splitAt);
            line.after = figuresOf(market.stocks, result, capital, splitAt, calendar.size());
        }
        return line;
    });
}

QByteArray sweepCsv(const std::vector<SweepLine> &lines)
{
    const QByteArrayList figures = {"total_return", "annualised_return", "max_drawdown", "sharpe", "trades"};
    QByteArrayList header = {"positions", "horizon"};
    header += figures;
    for (const QByteArray &prefix : {QByteArray("before_"), QByteArray("after_")}) {
        for (const QByteArray &name : figures)
            header << prefix + name;
    }
    // The header has all 17 columns even without a split; the last ten cells of each line are then
    // empty.
    QByteArray text = header.join(',') + "\r\n";
    for (const SweepLine &line : lines) {
        QByteArrayList cells = {QByteArray::number(line.positions), QByteArray::number(line.horizon)};
        cells += csvCells(line.whole);
        cells += csvCells(line.before);
        cells += csvCells(line.after);
        text += cells.join(',') + "\r\n";
    }
    return text;
}

QString sweepText(const std::vector<SweepLine> &lines)
{
    // The first line speaks for all, since sweepPortfolio() splits every line or none.
    const bool split = !lines.empty() && lines.front().before.has_value();
    const QStringList figures = {PortfolioSweepText::tr("Total"), PortfolioSweepText::tr("Annualised"),
                                 PortfolioSweepText::tr("Drawdown"), PortfolioSweepText::tr("Sharpe"),
                                 PortfolioSweepText::tr("Trades")};
    QStringList header = {PortfolioSweepText::tr("Positions"), PortfolioSweepText::tr("Horizon")};
    header += figures;
    if (split) {
        for (const QString &name : figures)
            header << PortfolioSweepText::tr("%1 before").arg(name);
        for (const QString &name : figures)
            header << PortfolioSweepText::tr("%1 after").arg(name);
    }
    std::vector<QStringList> rows = {header};
    for (const SweepLine &line : lines) {
        QStringList cells = {QString::number(line.positions), QString::number(line.horizon)};
        cells += textCells(line.whole);
        if (split)
            cells += textCells(line.before) + textCells(line.after);
        rows.push_back(cells);
    }
    // Widths need a pass over all rows, headings included, before any text is written. The gap is
    // part of the width, so right-justified cells carry it on their left.
    std::vector<qsizetype> widths(std::size_t(header.size()), 0);
    for (const QStringList &cells : rows) {
        for (qsizetype i = 0; i < cells.size(); ++i)
            widths[std::size_t(i)] = std::max(widths[std::size_t(i)], textwidth::columns(cells[i]) + kColumnGap);
    }
    QString text;
    for (const QStringList &cells : rows) {
        for (qsizetype i = 0; i < cells.size(); ++i)
            text += textwidth::rightJustified(cells[i], widths[std::size_t(i)]);
        text += u'\n';
    }
    return text;
}
