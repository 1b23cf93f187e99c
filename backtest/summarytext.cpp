/*
 * Lays out a backtest summary as text or as a table of cells. Each group of days becomes one row
 * of count cells and one row of rate cells, built by the same walk over the summary with a
 * different cell function. The text form aligns the two tables separately and adds the notes,
 * while the table form joins them row by row. Headers and cells are matched by position alone, so
 * a column has to be added to both in the same place.
 */
#include "summarytext.h"

#include "statistics.h"

#include "bars/bar.h"
#include "platform/textwidth.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>
#include <algorithm>

namespace {

using Row = QStringList;

// Gives the free functions below a tr() with its own translation context. The name is that
// context, so changing it cuts the texts off from their translations.
struct SummaryText
{
    Q_DECLARE_TR_FUNCTIONS(SummaryText)
};

constexpr int kPercentDecimals = 2;
constexpr int kRowsHeldDecimals = 2;
const QString kColumnGap = QStringLiteral("  ");
const QString kNone = QStringLiteral("-");

// Read when a summary is written: the language is chosen after start-up.
QString notes()
{
    return SummaryText::tr("success = reached / (reached + expired); open predictions count in no rate.\n"
                           "Predictions on consecutive days overlap, and each of them is counted.\n");
}

Row countHeader()
{
    return {QString(),
            SummaryText::tr("days"),
            SummaryText::tr("not worth"),
            SummaryText::tr("errors"),
            SummaryText::tr("inverted"),
            SummaryText::tr("predictions"),
            SummaryText::tr("unfilled"),
            SummaryText::tr("reached"),
            SummaryText::tr("expired"),
            SummaryText::tr("open")};
}

Row rateHeader()
{
    return {QString(),
            SummaryText::tr("success"),
            SummaryText::tr("95% interval"),
            SummaryText::tr("mean return"),
            SummaryText::tr("median return"),
            SummaryText::tr("mean rows held")};
}

QString percent(double fraction)
{
    // The argument is a fraction, not a percentage: 0.125 becomes "12.50%".
    return QString::number(fraction * 100, 'f', kPercentDecimals) + u'%';
}

QString percentOrNone(const std::optional<double> &fraction)
{
    return fraction ? percent(*fraction) : kNone;
}

Row countCells(const QString &group, const Tally &t)
{
    Row row{group};
    // The order is that of countHeader(), whose first, empty cell stands over the group's name.
    for (std::int64_t count : {t.days, t.notWorth, t.errors, t.inverted, t.predictions, t.unfilled, t.reached,
                               t.expired, t.open})
        row << QString::number(count);
    return row;
}

Row rateCells(const QString &group, const Tally &t)
{
    // No interval means no closed trade. The early return then also keeps the divisions by
    // closed() below from dividing by zero.
    const std::optional<Interval> interval = wilsonInterval(t.reached, t.closed());
    if (!interval)
        return {group, kNone, kNone, kNone, kNone, kNone};
    return {group,
            percent(double(t.reached) / double(t.closed())),
            percent(interval->low) + QStringLiteral(" - ") + percent(interval->high),
            percentOrNone(mean(t.returns)),
            percentOrNone(median(t.returns)),
            QString::number(double(t.rowsHeld) / double(t.closed()), 'f', kRowsHeldDecimals)};
}

// One row per group: all, each mode, each year.
template <typename Cells>
QList<Row> groupRows(const Row &header, const BacktestSummary &summary, Cells cells)
{
    // The total comes first and is always there, so a table has at least the header and one row
    // even when no mode or year was counted.
    QList<Row> rows{header, cells(SummaryText::tr("all"), summary.all)};
    for (const auto &[mode, tally] : summary.byMode)
        rows << cells(SummaryText::tr("mode %1").arg(mode), tally);
    for (const auto &[year, tally] : summary.byYear)
        rows << cells(QString::number(year), tally);
    return rows;
}

// The first column to the left, the figures to the right.
QString alignedTable(const QList<Row> &rows)
{
    // The header sets the number of columns: there must be a first row, and no later row may be
    // longer than it.
    QList<qsizetype> widths(rows.first().size(), 0);
    for (const Row &row : rows) {
        for (qsizetype i = 0; i < row.size(); ++i)
            widths[i] = std::max(widths[i], textwidth::columns(row[i]));
    }
    QString text;
    for (const Row &row : rows) {
        QStringList cells{textwidth::leftJustified(row.first(), widths.first())};
        for (qsizetype i = 1; i < row.size(); ++i)
            cells << textwidth::rightJustified(row[i], widths[i]);
        text += cells.join(kColumnGap) + u'\n';
    }
    return text;
}

QString headline(const QString &subject, qint64 rows, int horizon)
{
    // The three texts are put in by one call, so a "%2" inside the file's name stays as it is.
    // Chained calls would replace it.
    return SummaryText::tr("%1: %2, orders valid for %3 after each prediction\n")
        .arg(subject, rowsText(rows), rowsText(horizon));
}

// Only day files have them: other files' summaries stay as they were.
QString exRightsLine(const BacktestSummary &summary)
{
    // A day file without a spoilt day gets no line either.
    if (summary.exRightsDays == 0)
        return QString();
    // The count goes in as the number for %n, which lets a translation choose its plural form. The
    // context is "BacktestSummary" here, not the one used by the other texts.
    return QCoreApplication::translate("BacktestSummary",
                                       "ex-rights: %n day(s) left out, in no count above and no rate: an ex-rights gap "
                                       "lies within their 60 rows or their horizon.\n",
                                       nullptr, int(summary.exRightsDays));
}

} // namespace

QString fileHeadline(const QString &fileName, const BacktestResult &result, int horizon)
{
    // Both texts go in at once for the same reason as in headline(): the file's name may contain a
    // percent sign.
    const QString subject = SummaryText::tr("%1 (stock %2)").arg(QFileInfo(fileName).fileName(), result.code);
    return headline(subject, qint64(result.rows.size()), horizon);
}

QString totalHeadline(qsizetype files, qint64 rows, int horizon)
{
    return headline(SummaryText::tr("All %1 files together").arg(files), rows, horizon);
}

QList<QStringList> summaryTable(const BacktestSummary &summary)
{
    // Both lists come from the same summary through groupRows(), so row i is the same group in
    // each.
    const QList<Row> counts = groupRows(countHeader(), summary, countCells);
    const QList<Row> rates = groupRows(rateHeader(), summary, rateCells);
    QList<QStringList> rows;
    for (qsizetype i = 0; i < counts.size(); ++i)
        rows << counts[i] + rates[i].mid(1);
    return rows;
}

QString summaryNotes()
{
    return notes();
}

QString summaryText(const BacktestSummary &summary)
{
    return alignedTable(groupRows(countHeader(), summary, countCells)) + u'\n'
           + alignedTable(groupRows(rateHeader(), summary, rateCells)) + exRightsLine(summary) + notes();
}
