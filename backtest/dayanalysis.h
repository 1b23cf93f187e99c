// The Analyse command on the evening of one day of a file's backtest: the
// ten fields of the rows up to that day, tracing off, as typed into the window.
#pragma once

#include "daysignal.h"

#include "bars/fieldwindow.h"

#include <QDate>

// The window holds the rows up to the day, which is row of the file.
DaySignal analyseDay(const FieldWindow &window, int row, const QDate &today);
