/*
 * Shows rows of text in a read-only table and copies the selected cells as text. FigureTable hands
 * its rows to a FigureModel, which keeps the first as column names and serves the rest to the
 * view. A copy goes back through the model for both cells and names, so the clipboard holds the
 * same text as the screen.
 */
#include "figuretable.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <map>
#include <set>

FigureModel::FigureModel(QList<QStringList> rows, QObject *parent) : QAbstractTableModel(parent)
{
    // takeFirst needs a non-empty list; with no rows at all the model has neither columns nor
    // rows.
    if (!rows.isEmpty())
        header_ = rows.takeFirst();
    rows_ = std::move(rows);
}

int FigureModel::rowCount(const QModelIndex &parent) const
{
    // Cells have no children, so a valid parent has no rows.
    return parent.isValid() ? 0 : int(rows_.size());
}

int FigureModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : int(header_.size());
}

QVariant FigureModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid())
        return {};
    // value gives an empty string when a row is shorter than the header.
    if (role == Qt::DisplayRole)
        return rows_[index.row()].value(index.column());
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignVCenter | (index.column() == 0 ? Qt::AlignLeft : Qt::AlignRight));
    return {};
}

QVariant FigureModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal)
        return {};
    if (role == Qt::DisplayRole)
        return header_.value(section);
    if (role == Qt::TextAlignmentRole)
        return QVariant::fromValue(Qt::AlignVCenter | (section == 0 ? Qt::AlignLeft : Qt::AlignRight));
    return {};
}

FigureTable::FigureTable(QList<QStringList> rows, QWidget *parent) : QTableView(parent)
{
    // As its parent, the table deletes the model with itself.
    setModel(new FigureModel(std::move(rows), this));
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setAlternatingRowColors(true);
    verticalHeader()->hide();
    verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    setTabKeyNavigation(false); // Tab leaves the table, as in every other control
}

QString FigureTable::selectedText() const
{
    std::map<int, std::map<int, QString>> cells; // row, column: sorted as shown
    std::set<int> columns;
    for (const QModelIndex &index : selectionModel()->selectedIndexes()) {
        cells[index.row()][index.column()] = index.data().toString();
        columns.insert(index.column());
    }
    if (cells.empty())
        return QString();
    QStringList names;
    for (int column : columns)
        names << model()->headerData(column, Qt::Horizontal).toString();
    QStringList lines{names.join(u'\t')};
    for (const auto &[row, texts] : cells) {
        QStringList line;
        // Each line gets the same columns, so they line up when pasted: with row 0 column 0 and
        // row 2 column 1 selected, the first line after the names ends in a TAB and the second
        // begins with one.
        for (int column : columns)
            line << (texts.count(column) ? texts.at(column) : QString());
        lines << line.join(u'\t');
    }
    return lines.join(u'\n') + u'\n';
}

void FigureTable::keyPressEvent(QKeyEvent *event)
{
    if (event->matches(QKeySequence::Copy)) {
        QGuiApplication::clipboard()->setText(selectedText());
        event->accept();
        return;
    }
    QTableView::keyPressEvent(event);
}
