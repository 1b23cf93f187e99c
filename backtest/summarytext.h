// The backtest's summary as plain text in aligned columns, for a terminal
// or a window with a fixed-pitch font: the counts, then the rates and
// returns, each for all days, per mode and per calendar year.
#pragma once

#include "backtest.h"

#include <QString>
#include <QStringList>

// What was tested: the file (its name without folders) or all files together,
// the number of rows and the horizon.
QString fileHeadline(const QString &fileName, const BacktestResult &result, int horizon);
QString totalHeadline(qsizetype files, qint64 rows, int horizon);
// Ends with what the figures mean: the rate's definition and the overlap
// of predictions.
QString summaryText(const BacktestSummary &summary);
// The same figures as one table: the column names first (the group's is
// empty), then a row per group, counts followed by rates.
QList<QStringList> summaryTable(const BacktestSummary &summary);
// What the summary's rates and counts take into account.
QString summaryNotes();
