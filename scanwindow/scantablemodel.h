// The scan's rows as a table model, in the scan's order as they come in,
// and the view's filter over it: only predictions, a class, an industry,
// without specially treated stocks, and a search from the start of the
// code, the name or its pinyin initials. Sorting by a column of figures
// goes by their value.
#pragma once

#include "charts/marketcolours.h"

#include "scan/scanrow.h"

#include <QAbstractTableModel>
#include <QSet>
#include <QSortFilterProxyModel>
#include <vector>

class ScanTableModel : public QAbstractTableModel
{
    Q_OBJECT

public:
    // What a column sorts by: a number for figures, else the text.
    static constexpr int kSortRole = Qt::UserRole;
    static constexpr int kLastCloseColumn = 6;
    static constexpr int kVerdictColumn = 7;

    explicit ScanTableModel(QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = QModelIndex()) const override;
    int columnCount(const QModelIndex &parent = QModelIndex()) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    void clear();
    // Each row goes where the scan's order puts it; a file already shown
    // has its row replaced in place.
    void addRows(std::vector<ScanRow> rows);
    const ScanRow &row(int at) const { return rows_.at(size_t(at)); }
    const std::vector<ScanRow> &rows() const { return rows_; }
    int errorCount() const;

private:
    void addRow(ScanRow row);

    std::vector<ScanRow> rows_;
    QList<QStringList> cells_; // of each row, as shown
    QSet<QString> fileNames_;
    QStringList headings_;
    MarketColours colours_;
};

class ScanFilterProxy : public QSortFilterProxyModel
{
    Q_OBJECT

public:
    explicit ScanFilterProxy(QObject *parent = nullptr);

    void setOnlyPredictions(bool only);
    void setSearchText(const QString &text);
    // None: every class. A file whose name gives no market has no class
    // and passes any.
    void setInstrumentClass(InstrumentClass kind);
    void setHidingSpeciallyTreated(bool hide);
    // Empty: every industry.
    void setIndustry(const QString &industry);
    // The rows as shown, filtered and sorted.
    std::vector<ScanRow> shownRows() const;

protected:
    bool filterAcceptsRow(int sourceRow, const QModelIndex &sourceParent) const override;
    bool lessThan(const QModelIndex &left, const QModelIndex &right) const override;

private:
    const ScanTableModel *scanModel() const;

    bool matchesSearch(const ScanRow &row) const;

    bool onlyPredictions_ = false;
    QString search_;
    InstrumentClass class_ = InstrumentClass::None;
    bool hidingSpeciallyTreated_ = false;
    QString industry_;
};
