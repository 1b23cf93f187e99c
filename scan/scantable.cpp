/*
 * Renders rows for a terminal or as CSV, both starting from the same leading cells; the terminal
 * form inserts class and industry among them, the CSV form appends them. The terminal table is
 * collected in full before any text is written, because a column's width is known only when every
 * row has been measured. Missing backtest figures show as a dash in the terminal and as an empty
 * field in CSV. Only position ties a cell to its heading, so headers, cell builders and column
 * constants must change together.
 */
#include "scantable.h"

#include "platform/csvfield.h"

#include <QCoreApplication>
#include <QStringList>
#include <algorithm>

namespace {

// Lends its name as the translation context to the free functions here, which have no class of
// their own to call tr() on.
struct ScanTable
{
    Q_DECLARE_TR_FUNCTIONS(ScanTable)
};

using Cells = QStringList;

constexpr int kPercentDecimals = 2;
const QString kColumnGap = QStringLiteral("  ");
const QString kNone = QStringLiteral("-");
// The columns from the verdict on; an error row shows its error there.
constexpr qsizetype kVerdictColumn = 7;
// Where the class and the industry stand in the table; the CSV has them last.
constexpr qsizetype kClassColumn = 3;
// Market, code, name, class, industry and verdict read from the left;
// figures from the right.
const QList<qsizetype> kLeftColumns = {0, 1, 2, 3, 4, 5, 7};

// A function and not a constant, so that tr() runs at each call, with the translator installed by
// then, and not during static initialisation.
Cells header()
{
    return {ScanTable::tr("market"),  ScanTable::tr("code"),       ScanTable::tr("name"),        ScanTable::tr("class"),
            ScanTable::tr("industry"), ScanTable::tr("last date"), ScanTable::tr("last close"), ScanTable::tr("verdict"),
            ScanTable::tr("buy"),     ScanTable::tr("sell"),       QStringLiteral("震幅"), QStringLiteral("差价"), ScanTable::tr("above buy"),
            ScanTable::tr("ex-rights"), ScanTable::tr("closed"),   ScanTable::tr("success"),     ScanTable::tr("95% interval"), ScanTable::tr("mean return")};
}

// Same order as csvCells: the twelve leading cells, five backtest figures, then class, industry
// and st, 20 in all.
const Cells kCsvHeader = {
    QStringLiteral("market"),      QStringLiteral("code"),          QStringLiteral("name"),
    QStringLiteral("last_date"),   QStringLiteral("last_close"),    QStringLiteral("verdict"),
    QStringLiteral("buy_point"),   QStringLiteral("sell_point"),    QStringLiteral("amplitude"),
    QStringLiteral("spread"),      QStringLiteral("above_buy_percent"), QStringLiteral("ex_rights_gap"),
    QStringLiteral("closed_trades"), QStringLiteral("success_percent"), QStringLiteral("wilson_low_percent"),
    QStringLiteral("wilson_high_percent"), QStringLiteral("mean_return_percent"), QStringLiteral("class"),
    QStringLiteral("industry"), QStringLiteral("st")};

// Takes a fraction and gives per cent without the sign: 0.525 becomes 52.50.
QString number(double fraction)
{
    return QString::number(fraction * 100, 'f', kPercentDecimals);
}

QString dateText(const QDate &date)
{
    return date.isValid() ? date.toString(Qt::ISODate) : QString();
}

Cells leadingCells(const ScanRow &row)
{
    return {row.market, row.code, row.name, dateText(row.lastDate), row.lastClose, row.verdict,
            row.buyPoint, row.sellPoint, row.amplitude, row.spread, row.aboveBuy, dateText(row.exRightsGap)};
}

Cells terminalCells(const ScanRow &row)
{
    Cells cells = leadingCells(row);
    // The two inserts move the verdict from index 5 to 7, which is kVerdictColumn. The class goes
    // in first, so the industry lands right after it.
    cells.insert(kClassColumn, instrumentClassText(row.instrumentClass));
    cells.insert(kClassColumn + 1, row.industry);
    // Leaves eight cells, the verdict last. scanTable recognises an error row by this shorter
    // length.
    if (row.kind == ScanRow::Kind::Error)
        return cells.mid(0, kVerdictColumn + 1);
    const std::optional<BacktestFigures> &b = row.backtest;
    const auto percent = [](const std::optional<double> &value) { return value ? number(*value) + u'%' : kNone; };
    const std::optional<Interval> interval = b ? b->interval() : std::nullopt;
    cells << (b ? QString::number(b->closed) : kNone) << percent(b ? b->successRate() : std::nullopt)
          << (interval ? number(interval->low) + QStringLiteral("% - ") + number(interval->high) + u'%' : kNone)
          << percent(b ? b->meanReturn() : std::nullopt);
    return cells;
}

// Unlike the terminal form, an error row is not cut short here: it has all 20 fields, those
// without a value empty.
Cells csvCells(const ScanRow &row)
{
    Cells cells = leadingCells(row);
    const std::optional<BacktestFigures> &b = row.backtest;
    const auto value = [](const std::optional<double> &v) { return v ? number(*v) : QString(); };
    const std::optional<Interval> interval = b ? b->interval() : std::nullopt;
    cells << (b ? QString::number(b->closed) : QString()) << value(b ? b->successRate() : std::nullopt)
          << value(interval ? std::optional<double>(interval->low) : std::nullopt)
          << value(interval ? std::optional<double>(interval->high) : std::nullopt)
          << value(b ? b->meanReturn() : std::nullopt);
    // 1 for a stock whose name marks special treatment, 0 for another
    // named one, empty without a name.
    cells << instrumentClassKey(row.instrumentClass) << row.industry
          << (row.name.isEmpty() ? QString() : QString::number(int(row.speciallyTreated)));
    return cells;
}

// Columns a terminal gives the text: CJK and other wide characters take two.
qsizetype displayWidth(const QString &text)
{
    qsizetype width = 0;
    for (const QChar ch : text)
        width += ch.unicode() >= 0x1100 && !ch.isLowSurrogate() ? 2 : 1;
    return width;
}

// Pads by display width, not by length: 震幅 takes four columns, so a width of 6 adds two spaces. A
// text already wider than the column is returned whole, never cut.
QString padded(const QString &text, qsizetype width, bool left)
{
    const QString padding(std::max<qsizetype>(0, width - displayWidth(text)), u' ');
    return left ? text + padding : padding + text;
}

} // namespace

QStringList scanHeadings()
{
    return header();
}

QStringList scanCells(const ScanRow &row)
{
    // Counted once and kept, since the number of headings does not depend on the language.
    static const qsizetype columns = header().size();
    Cells cells = terminalCells(row);
    // Fills an error row's eight cells up to the full 18, so that each heading has a cell.
    while (cells.size() < columns)
        cells << QString();
    return cells;
}

QString scanTable(const std::vector<ScanRow> &rows)
{
    QList<Cells> table{header()};
    for (const ScanRow &row : rows)
        table << terminalCells(row);
    QList<qsizetype> widths(table.first().size(), 0);
    // A row shorter than the header is an error row; its first seven cells still count towards the
    // widths.
    for (const Cells &cells : table) {
        // An error's long text does not widen the verdict column.
        const qsizetype counted = cells.size() == table.first().size() ? cells.size() : kVerdictColumn;
        for (qsizetype i = 0; i < counted; ++i)
            widths[i] = std::max(widths[i], displayWidth(cells[i]));
    }
    QString text;
    for (const Cells &cells : table) {
        QStringList line;
        for (qsizetype i = 0; i < cells.size(); ++i) {
            // An error row ends in its left-aligned verdict, which is left unpadded so that no
            // blanks trail it. A full row ends in a right-aligned figure, which needs its padding
            // in front.
            const bool last = i + 1 == cells.size();
            line << (last && kLeftColumns.contains(i) ? cells[i] : padded(cells[i], widths[i], kLeftColumns.contains(i)));
        }
        text += line.join(kColumnGap) + u'\n';
    }
    return text;
}

QByteArray scanCsv(const std::vector<ScanRow> &rows)
{
    QString text = kCsvHeader.join(u',') + u'\n';
    for (const ScanRow &row : rows) {
        // Each cell goes through csvField before the join, so the commas added here are separators
        // only.
        QStringList fields;
        for (const QString &cell : csvCells(row))
            fields << csvField(cell);
        text += fields.join(u',') + u'\n';
    }
    return text.toUtf8();
}
