// The backtest's summary as plain text in aligned columns, for a terminal
// or a window with a fixed-pitch font: the counts, then the rates and
// returns, each for all days, per mode and per calendar year.
#pragma once

#include "backtest.h"

#include <QString>

QString summaryText(const BacktestSummary &summary);
// What the figures mean: the rate's definition and the overlap of predictions.
QString summaryNotes();
