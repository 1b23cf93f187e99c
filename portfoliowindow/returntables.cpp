/*
 * Turns returns and sweep figures into tables of cells, each with its text, its number and, for
 * returns by month or on the heat map, a shade. monthlyTable() and sweepTable() keep the order of
 * the rows they are given; heatMapTable() arranges the sweep's lines as a grid of positions
 * against horizons. The helpers above them decide how a missing value looks: an empty cell, so
 * that the columns stay aligned.
 */
#include "returntables.h"

#include "returncolours.h"

#include "account/ratiotext.h"

#include <QCoreApplication>
#include <QLocale>
#include <algorithm>
#include <cmath>
#include <set>

namespace {

// Gives the free functions below a tr() with a translation context of its own.
struct ReturnTables
{
    Q_DECLARE_TR_FUNCTIONS(ReturnTables)
};

// A month's move this large, or more, is shaded in full.
constexpr double kFullMonth = 0.1;
constexpr int kPercentDecimals = 2;
constexpr double kPercent = 100;

// The text is rounded, the number beside it is not: 0.05126 shows as 5.13 and stays 0.05126. With
// a full scale of 0.1 it gets about half the full shade.
Cell returnCell(double value, double fullScale, const MarketColours &colours)
{
    return {QString::number(value * kPercent, 'f', kPercentDecimals), value, returnColour(value, fullScale, colours)};
}

Cell countCell(int count)
{
    return {QString::number(count), count, {}};
}

Cell optionalCell(const std::optional<double> &value, const QString &text)
{
    return value ? Cell{text, *value, {}} : Cell{};
}

// Five cells in either case, in the order of the five names in sweepTable(); a change to one must
// be made to the other.
QList<Cell> figureCells(const std::optional<SweepFigures> &figures)
{
    if (!figures)
        return {Cell{}, Cell{}, Cell{}, Cell{}, Cell{}};
    const SeriesFigures &s = figures->series;
    return {{percentText(s.totalReturn), s.totalReturn, {}},
            optionalCell(s.annualisedReturn, optionalPercent(s.annualisedReturn)),
            {percentText(s.drawdown.depth), s.drawdown.depth, {}},
            optionalCell(s.sharpe, optionalRatio(s.sharpe)),
            countCell(figures->trades)};
}

std::optional<double> totalOf(const SweepLine &line, SweepPart part)
{
    // The whole period always has figures, so it is wrapped in an optional to give the three
    // branches one type.
    const std::optional<SweepFigures> figures = part == SweepPart::Whole         ? std::optional(line.whole)
                                                : part == SweepPart::BeforeSplit ? line.before
                                                                                 : line.after;
    return figures ? std::optional<double>(figures->series.totalReturn) : std::nullopt;
}

} // namespace

CellTable monthlyTable(const std::vector<YearReturns> &years, const MarketColours &colours)
{
    CellTable table{{ReturnTables::tr("Year")}, {}};
    for (int month = 1; month <= 12; ++month)
        table.header << QLocale().standaloneMonthName(month, QLocale::ShortFormat);
    table.header << ReturnTables::tr("Whole year");
    for (const YearReturns &year : years) {
        QList<Cell> row = {countCell(year.year)};
        // A month without a return stays blank, unlike one with a return of 0, which shows 0.00
        // without a shade.
        for (const std::optional<double> &month : year.months)
            row << (month ? returnCell(*month, kFullMonth, colours) : Cell{});
        row << returnCell(year.whole, kFullMonth, colours);
        table.rows << row;
    }
    return table;
}

CellTable sweepTable(const std::vector<SweepLine> &lines)
{
    // The first line decides for all, so the header has 7 columns without a split and 17 with one.
    // A later line that lacks its parts is filled with empty cells.
    const bool split = !lines.empty() && lines.front().before.has_value();
    const QStringList figures = {ReturnTables::tr("Total"), ReturnTables::tr("Annualised"),
                                 ReturnTables::tr("Drawdown"), ReturnTables::tr("Sharpe"), ReturnTables::tr("Trades")};
    CellTable table{{ReturnTables::tr("Positions"), ReturnTables::tr("Horizon")}, {}};
    table.header += figures;
    if (split) {
        for (const QString &name : figures)
            table.header << ReturnTables::tr("%1 before").arg(name);
        for (const QString &name : figures)
            table.header << ReturnTables::tr("%1 after").arg(name);
    }
    for (const SweepLine &line : lines) {
        QList<Cell> row = {countCell(line.positions), countCell(line.horizon)};
        row += figureCells(line.whole);
        if (split)
            row += figureCells(line.before) + figureCells(line.after);
        table.rows << row;
    }
    return table;
}

// Shades are relative to the largest total, up or down, within the part asked for. With totals of
// 0.2 and -0.4 the full scale is 0.4: the loss is shaded in full, the gain by half. The same shade
// can therefore mean different returns in two parts.
CellTable heatMapTable(const std::vector<SweepLine> &lines, SweepPart part, const MarketColours &colours)
{
    // Sets drop repeats and sort upwards, which gives the grid's rows and columns whatever order
    // the lines come in.
    std::set<int> positions;
    std::set<int> horizons;
    double fullScale = 0;
    for (const SweepLine &line : lines) {
        positions.insert(line.positions);
        horizons.insert(line.horizon);
        if (const std::optional<double> total = totalOf(line, part))
            fullScale = std::max(fullScale, std::abs(*total));
    }
    CellTable table{{ReturnTables::tr("Positions \\ horizon")}, {}};
    for (const int horizon : horizons)
        table.header << QString::number(horizon);
    for (const int n : positions) {
        QList<Cell> row = {countCell(n)};
        for (const int horizon : horizons) {
            // A combination no line has leaves an empty cell; if several lines share one, the
            // first counts. Each cell searches all lines, so the work grows with cells times
            // lines.
            const auto line = std::find_if(lines.begin(), lines.end(), [&](const SweepLine &l) {
                return l.positions == n && l.horizon == horizon;
            });
            const std::optional<double> total = line == lines.end() ? std::nullopt : totalOf(*line, part);
            row << (total ? returnCell(*total, fullScale, colours) : Cell{});
        }
        table.rows << row;
    }
    return table;
}
