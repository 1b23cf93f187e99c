/*
 * Shows a portfolio sweep as one or two captioned grids side by side. The constructor builds both
 * maps once through addMap(), and each later setLines() only swaps tables, captions and
 * visibility. Whether there is a split is read from the sweep's lines themselves, and it decides
 * what the first map shows and whether the second is seen.
 */
#include "sweepheatmap.h"

#include "celltablemodel.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QTableView>
#include <QVBoxLayout>

SweepHeatMap::SweepHeatMap(QWidget *parent) : QWidget(parent)
{
    auto *layout = new QHBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    maps_[0] = addMap(tr("Heat map of total returns"),
                      tr("Total return in percent of each number of positions (down) and horizon (across)"));
    maps_[1] = addMap(tr("Heat map of total returns from the split on"),
                      tr("Total return in percent of each combination over the days from the split date on"));
}

SweepHeatMap::Map SweepHeatMap::addMap(const QString &name, const QString &description)
{
    Map map;
    map.caption = new QLabel(this);
    map.model = new CellTableModel(this);
    map.view = new QTableView(this);
    map.view->setModel(map.model);
    map.view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    map.view->verticalHeader()->hide();
    map.view->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    map.view->setAccessibleName(name);
    map.view->setAccessibleDescription(description);
    map.caption->setBuddy(map.view);
    auto *column = new QVBoxLayout;
    column->addWidget(map.caption);
    column->addWidget(map.view, 1);
    // The cast holds because the constructor installs a QHBoxLayout before its first addMap(). The
    // equal stretch of 1 gives both maps the same share of the width.
    static_cast<QHBoxLayout *>(layout())->addLayout(column, 1);
    return map;
}

void SweepHeatMap::setLines(const std::vector<SweepLine> &lines, const MarketColours &colours)
{
    // The first line speaks for the whole sweep, so the lines must either all carry figures before
    // the split or all lack them. No lines count as no split.
    const bool split = !lines.empty() && lines.front().before.has_value();
    maps_[0].model->setTable(heatMapTable(lines, split ? SweepPart::BeforeSplit : SweepPart::Whole, colours));
    // Without a split the second model gets an empty table, so no cells of an earlier sweep stay
    // behind the hidden view.
    maps_[1].model->setTable(split ? heatMapTable(lines, SweepPart::AfterSplit, colours) : CellTable{});
    maps_[0].caption->setText(split ? tr("Total return %, before the split") : tr("Total return %"));
    maps_[1].caption->setText(tr("Total return %, from the split on"));
    maps_[0].view->setAccessibleName(split ? tr("Heat map of total returns before the split")
                                           : tr("Heat map of total returns"));
    for (QWidget *widget : {static_cast<QWidget *>(maps_[1].caption), static_cast<QWidget *>(maps_[1].view)})
        widget->setVisible(split);
}
