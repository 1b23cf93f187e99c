// The evening of each day of a price file: once a row has 59 rows before
// it, the ten fields of the file cut after it go through the Analyse
// command, tracing off, exactly as typed into the window. The backtest and
// the account both follow these signals, so both see the same days. With a
// day file's events, a window holding an ex-date is adjusted point in time
// (bars/eventwindow.h).
#pragma once

#include "daysignal.h"

#include "bars/bar.h"
#include "bars/eventwindow.h"
#include "bars/fieldwindow.h"

#include <optional>

class DayAnalyser
{
public:
    DayAnalyser() = default;
    explicit DayAnalyser(std::optional<EventWindow> events) : events_(std::move(events)) {}

    // Rows in file order; the signal of the bar's evening, or nothing while
    // fewer than 59 rows came before it or when not wanted.
    std::optional<DaySignal> add(const Bar &bar, bool wanted = true);
    // The events placed on the rows added so far.
    events::PlacedEvents placed() const;

private:
    FieldWindow window_;
    std::optional<EventWindow> events_;
    int rows_ = 0;
};
