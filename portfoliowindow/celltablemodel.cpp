/*
 * Serves a table held in memory to Qt's views: setTable swaps the whole of it, and the views then
 * ask for counts, headings and each cell by role.
 */
#include "celltablemodel.h"

#include <QBrush>

// The reset makes views drop their indexes and read again, as rows and columns may both change in
// number.
void CellTableModel::setTable(CellTable table)
{
    beginResetModel();
    table_ = std::move(table);
    endResetModel();
}

int CellTableModel::rowCount(const QModelIndex &parent) const
{
    // A valid parent is a cell, and a table's cells have no children.
    return parent.isValid() ? 0 : int(table_.rows.size());
}

int CellTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(table_.header.size());
}

QVariant CellTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    const Cell &cell = table_.rows[index.row()][index.column()];
    switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole:
        return cell.text;
    case kSortRole:
        // Falling back on the text keeps a cell without a key sortable.
        return cell.key.isValid() ? cell.key : QVariant(cell.text);
    case Qt::BackgroundRole:
        return cell.background.isValid() ? QVariant(QBrush(cell.background)) : QVariant();
    case Qt::ForegroundRole:
        // Dark text stays readable on the light shades of either direction.
        return cell.background.isValid() ? QVariant(QBrush(Qt::black)) : QVariant();
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::AlignVCenter | (index.column() == 0 ? Qt::AlignLeft : Qt::AlignRight));
    default:
        return {};
    }
}

QVariant CellTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    // value() gives an empty heading for a section out of range.
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
        return table_.header.value(section);
    return QAbstractTableModel::headerData(section, orientation, role);
}
