// The sweep at a glance: a grid of numbers of positions down and horizons
// across, each cell the combination's total return in percent, shaded in
// the market's colours; with a split, the days before it and from it on
// side by side, so a combination that only led in the past stands out.
#pragma once

#include "returntables.h"

#include <QWidget>

class CellTableModel;
class QLabel;
class QTableView;

class SweepHeatMap : public QWidget
{
    Q_OBJECT

public:
    explicit SweepHeatMap(QWidget *parent = nullptr);

    void setLines(const std::vector<SweepLine> &lines, const MarketColours &colours);

    // The whole run's map, or the map before the split.
    QTableView *first() const { return maps_[0].view; }
    // The map from the split on; hidden without a split.
    QTableView *second() const { return maps_[1].view; }

private:
    struct Map
    {
        QLabel *caption = nullptr;
        QTableView *view = nullptr;
        CellTableModel *model = nullptr;
    };

    Map addMap(const QString &name, const QString &description);

    Map maps_[2];
};
