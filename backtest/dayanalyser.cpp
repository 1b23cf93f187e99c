/*
 * Feeds each bar to the windows even when its signal is not wanted, since later days are analysed
 * on the rows before them.
 */
#include "dayanalyser.h"

#include "dayanalysis.h"

std::optional<DaySignal> DayAnalyser::add(const Bar &bar, bool wanted)
{
    const int row = rows_++;
    window_.add(bar);
    if (events_)
        events_->add(bar);
    if (!window_.ready() || !wanted)
        return std::nullopt;
    if (events_ && events_->adjusts())
        return analyseDay(events_->adjusted(), row);
    return analyseDay(window_, row);
}

events::PlacedEvents DayAnalyser::placed() const
{
    return events_ ? events_->placed() : events::PlacedEvents();
}
