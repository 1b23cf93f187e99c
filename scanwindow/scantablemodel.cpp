/*
 * Keeps the scan's rows for a table view, and filters and sorts them through a proxy. The model
 * holds three collections in step: the rows, their cell texts at the same positions, and the set
 * of file names that tells a new file from one scanned again. Views read the prepared texts, while
 * the sort role turns the cells of figure columns into numbers for the proxy's comparison. The
 * proxy's filter reads the ScanRow itself instead of its cells, and a row has to pass each
 * criterion that is set.
 */
#include "scantablemodel.h"

#include "scan/scanorder.h"
#include "scan/scantable.h"

#include <QBrush>
#include <QRegularExpression>
#include <algorithm>

namespace {

// Market, code, name, class, industry, last date and the verdict are text;
// the rest figures.
bool isText(int column)
{
    // Columns 0 to 5 and 7 are text; 6, and those from 8 on, are figures.
    return column < ScanTableModel::kLastCloseColumn || column == ScanTableModel::kVerdictColumn;
}

// The first number of a cell: "12.50%" is 12.5, "3.10% - 40.00%" is 3.1.
QVariant figureOf(const QString &cell)
{
    // Anchored at the start, so a cell that begins with anything but a digit or a minus sign
    // before one counts as having no figure.
    static const QRegularExpression number(QStringLiteral("^-?\\d+(\\.\\d+)?"));
    const QRegularExpressionMatch match = number.match(cell);
    // Cells without a figure sort below every figure.
    return match.hasMatch() ? match.captured().toDouble() : -1e300;
}

// Faults and errors share the dark yellow after the switch, and a kind the switch doesn't name
// would get it too.
QColor verdictColour(const ScanRow &row, const MarketColours &colours)
{
    switch (row.kind) {
    case ScanRow::Kind::Prediction:
        return colours.rising;
    case ScanRow::Kind::NotWorth:
        return QColor(Qt::darkGray);
    case ScanRow::Kind::Fault:
    case ScanRow::Kind::Error:
        break;
    }
    return QColor(Qt::darkYellow);
}

} // namespace

// Headings and colours are taken once, here; the number of headings sets the number of columns.
ScanTableModel::ScanTableModel(QObject *parent)
    : QAbstractTableModel(parent), headings_(scanHeadings()), colours_(MarketColours::current())
{
}

int ScanTableModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and cells of a table have no children.
    return parent.isValid() ? 0 : int(rows_.size());
}

int ScanTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(headings_.size());
}

QVariant ScanTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const ScanRow &scanRow = row(index.row());
    const int column = index.column();
    // Each row's list of cells has to be as long as the headings, since at() doesn't allow an
    // index past the end.
    const QString &cell = cells_.at(index.row()).at(column);
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return cell;
    case kSortRole:
        return isText(column) ? QVariant(cell) : figureOf(cell);
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(isText(column) ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
    case Qt::ForegroundRole:
        return column == kVerdictColumn ? QVariant(QBrush(verdictColour(scanRow, colours_))) : QVariant();
    case Qt::ToolTipRole:
        return column == kVerdictColumn ? cell + u'\n' + scanRow.fileName : scanRow.fileName;
    default:
        return {};
    }
}

QVariant ScanTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // value() gives an empty text for a section outside the headings, where at() would not be
    // allowed.
    if (orientation == Qt::Horizontal && (role == Qt::DisplayRole || role == Qt::AccessibleTextRole))
        return headings_.value(section);
    if (orientation == Qt::Horizontal && role == Qt::TextAlignmentRole)
        return QVariant::fromValue(isText(section) ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignRight | Qt::AlignVCenter);
    return QAbstractTableModel::headerData(section, orientation, role);
}

void ScanTableModel::clear()
{
    // The file names have to go with the rows: a name left behind would make addRows skip that
    // file in the next scan.
    beginResetModel();
    rows_.clear();
    cells_.clear();
    fileNames_.clear();
    endResetModel();
}

void ScanTableModel::addRows(std::vector<ScanRow> rows)
{
    if (rows_.empty()) {
        // The first rows (from a warm cache, nearly all of them) in one
        // go: inserted one by one, each would shift every row after it.
        beginResetModel();
        std::stable_sort(rows.begin(), rows.end(), scanRowBefore);
        for (ScanRow &row : rows) {
            // Of two rows for one file in this first batch, the one sorted first stays. In later
            // batches addRow lets the newer row replace the older.
            if (fileNames_.contains(row.fileName))
                continue;
            fileNames_.insert(row.fileName);
            cells_.append(scanCells(row));
            rows_.push_back(std::move(row));
        }
        endResetModel();
        return;
    }
    for (ScanRow &row : rows)
        addRow(std::move(row));
}

void ScanTableModel::addRow(ScanRow row)
{
    // The set answers for a new file at once, so the walk through the rows is made just for a file
    // already shown.
    const auto same = !fileNames_.contains(row.fileName)
                          ? rows_.end()
                          : std::find_if(rows_.begin(), rows_.end(),
                                         [&](const ScanRow &shown) { return shown.fileName == row.fileName; });
    if (same != rows_.end()) {
        // A file scanned again: its row changes where it stands, so the
        // view keeps its selection and sort.
        const int at = int(same - rows_.begin());
        // The cells are made before the row is moved from on the next line.
        cells_[at] = scanCells(row);
        *same = std::move(row);
        emit dataChanged(index(at, 0), index(at, columnCount() - 1));
        return;
    }
    const auto place = std::upper_bound(rows_.begin(), rows_.end(), row, scanRowBefore);
    // Taken as a number because the view and the cells need a position, not an iterator. The
    // insertion into rows_ comes last: it empties the row that the name and the cells are read
    // from, and ends the use of the iterator.
    const int at = int(place - rows_.begin());
    beginInsertRows(QModelIndex(), at, at);
    fileNames_.insert(row.fileName);
    cells_.insert(at, scanCells(row));
    rows_.insert(place, std::move(row));
    endInsertRows();
}

int ScanTableModel::errorCount() const
{
    // Counts rows that carry an error text, whatever their kind.
    return int(std::count_if(rows_.begin(), rows_.end(), [](const ScanRow &row) { return !row.error.isEmpty(); }));
}

ScanFilterProxy::ScanFilterProxy(QObject *parent) : QSortFilterProxyModel(parent)
{
    setSortRole(ScanTableModel::kSortRole);
}

// Like the other setters, stores its criterion and has the filter run again over the source rows,
// which stay in the model.
void ScanFilterProxy::setOnlyPredictions(bool only)
{
    onlyPredictions_ = only;
    invalidateRowsFilter();
}

void ScanFilterProxy::setSearchText(const QString &text)
{
    // Blanks around the text are dropped, so a search of blanks alone becomes empty and lets each
    // row through.
    search_ = text.trimmed();
    invalidateRowsFilter();
}

// Walks the proxy's own order and maps each position back to the model. The rows are copies, so
// they outlast later changes to the model.
std::vector<ScanRow> ScanFilterProxy::shownRows() const
{
    std::vector<ScanRow> rows;
    rows.reserve(size_t(rowCount()));
    for (int at = 0; at < rowCount(); ++at)
        rows.push_back(scanModel()->row(mapToSource(index(at, 0)).row()));
    return rows;
}

void ScanFilterProxy::setInstrumentClass(InstrumentClass kind)
{
    class_ = kind;
    invalidateRowsFilter();
}

void ScanFilterProxy::setHidingSpeciallyTreated(bool hide)
{
    hidingSpeciallyTreated_ = hide;
    invalidateRowsFilter();
}

void ScanFilterProxy::setIndustry(const QString &industry)
{
    industry_ = industry;
    invalidateRowsFilter();
}

bool ScanFilterProxy::filterAcceptsRow(int sourceRow, const QModelIndex &) const
{
    const ScanRow &row = scanModel()->row(sourceRow);
    if (onlyPredictions_ && row.kind != ScanRow::Kind::Prediction)
        return false;
    if (class_ != InstrumentClass::None && row.instrumentClass != InstrumentClass::None
        && row.instrumentClass != class_)
        return false;
    // The industry has to match in full, so a row without one is hidden as soon as an industry is
    // chosen.
    if ((hidingSpeciallyTreated_ && row.speciallyTreated) || (!industry_.isEmpty() && row.industry != industry_))
        return false;
    return matchesSearch(row);
}

// pfyh, PF and 600 all find 浦发银行 (600000, PFYH).
bool ScanFilterProxy::matchesSearch(const ScanRow &row) const
{
    // Matches from the start of a field, not inside it: 600 finds 600000 but not a code such as
    // 000600.
    return search_.isEmpty() || row.code.startsWith(search_, Qt::CaseInsensitive)
           || row.name.startsWith(search_, Qt::CaseInsensitive) || row.initials.startsWith(search_, Qt::CaseInsensitive);
}

bool ScanFilterProxy::lessThan(const QModelIndex &left, const QModelIndex &right) const
{
    const QVariant a = left.data(ScanTableModel::kSortRole);
    const QVariant b = right.data(ScanTableModel::kSortRole);
    // Compared as numbers, 9.5 comes before 12.5; as text, "12.50%" would come before "9.50%". A
    // figure column stays numeric throughout, as cells without a figure carry a number too.
    if (a.typeId() == QMetaType::Double && b.typeId() == QMetaType::Double)
        return a.toDouble() < b.toDouble();
    return a.toString().localeAwareCompare(b.toString()) < 0;
}

const ScanTableModel *ScanFilterProxy::scanModel() const
{
    // The cast is unchecked: the source model set on this proxy has to be a ScanTableModel.
    return static_cast<const ScanTableModel *>(sourceModel());
}
