// The portfolio window's tables: each cell a text as shown, a key to sort
// by (numbers as numbers, so 9 comes before 10 and −5 % before 2 %) and
// where it tells a direction a background colour. Read-only.
#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <QStringList>
#include <QVariant>

struct Cell
{
    QString text;
    // none: sorted by its text. Whole numbers as qlonglong: the sort
    // compares other integer types as texts.
    QVariant key;
    QColor background; // invalid: the view's own
};

struct CellTable
{
    QStringList header;
    QList<QList<Cell>> rows;
};

class CellTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    static constexpr int kSortRole = Qt::UserRole;

    using QAbstractTableModel::QAbstractTableModel;

    void setTable(CellTable table);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    CellTable table_;
};
