/*
 * Swaps a view's chart, deleting the old one only after setChart has released it.
 */
#include "replacechart.h"

#include <QChartView>

void replaceChart(QChartView &view, QChart *chart)
{
    QChart *previous = view.chart();
    view.setChart(chart);
    delete previous;
}
