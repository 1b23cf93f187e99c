// A chart view shows a new chart: the view gives up the old one without
// deleting it, so it is deleted here.
#pragma once

class QChart;
class QChartView;

void replaceChart(QChartView &view, QChart *chart);
