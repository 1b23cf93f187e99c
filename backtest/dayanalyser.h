// The evening of each day of a price file: once a row has 59 rows before
// it, the ten fields of the file cut after it go through the Analyse
// command, tracing off, exactly as typed into the window. The backtest and
// the account both follow these signals, so both see the same days.
#pragma once

#include "daysignal.h"

#include "bars/bar.h"
#include "bars/fieldwindow.h"

#include <optional>

class DayAnalyser
{
public:
    // Rows in file order; the signal of the bar's evening, or nothing while
    // fewer than 59 rows came before it.
    std::optional<DaySignal> add(const Bar &bar);

private:
    FieldWindow window_;
    int rows_ = 0;
};
