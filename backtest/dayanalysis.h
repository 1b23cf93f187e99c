// The Analyse command on the evening of one day of a file's backtest: the
// fields of the rows up to that day, tracing off, as typed into the window.
// Only the verdict and the points are kept, so no line is written; the
// line's figures are still worked out, as their faults decide the day.
#pragma once

#include "daysignal.h"

#include "bars/fieldwindow.h"

// The window holds the rows up to the day, which is row of the file.
DaySignal analyseDay(const FieldWindow &window, int row);
