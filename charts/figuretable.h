// A table of figures as a trader reads it: a header row of column names,
// the first column naming each row, the figures right-aligned. Cells can
// be selected with mouse or keyboard and copied (Ctrl+C) as tab-separated
// lines, ready for a spreadsheet.
#pragma once

#include <QAbstractTableModel>
#include <QStringList>
#include <QTableView>

class FigureModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // The first of the rows names the columns.
    explicit FigureModel(QList<QStringList> rows, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

private:
    QStringList header_;
    QList<QStringList> rows_;
};

class FigureTable : public QTableView
{
    Q_OBJECT

public:
    explicit FigureTable(QList<QStringList> rows, QWidget *parent = nullptr);

    // The selected cells, a line per row, a TAB between cells; the
    // column names first.
    QString selectedText() const;

protected:
    void keyPressEvent(QKeyEvent *event) override;
};
