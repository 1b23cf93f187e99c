/*
 * Walks a stock's rows and its events side by side and records which event applies at which row,
 * with the close before it and the reference price after it. A single index moves forward through
 * the events, so both they and the rows must come in date order. placeEvents does this for rows
 * already in memory.
 */
#include "eventplacer.h"

#include "eventsfileerror.h"

namespace events {

EventPlacer::EventPlacer(std::vector<Event> events, int decimals, QString fileName)
    : events_(std::move(events)), fileName_(std::move(fileName))
{
    placed_.decimals = decimals;
}

void EventPlacer::failLeavingNoPrice(const Event &event) const
{
    const QString problem = EventsFileError::tr("the cash dividend leaves no price above 0 from the close before "
                                                "the ex-date");
    if (event.isRecord)
        throw EventsFileError::inRecord(fileName_, event.line, problem);
    throw EventsFileError(fileName_, event.line, problem);
}

void EventPlacer::add(const QDate &date, std::int64_t closeUnits)
{
    std::int64_t close = previousClose_;
    for (; next_ < events_.size() && events_[next_].exDate <= date; ++next_) {
        // Nothing before the first row to adjust; a close of 0 has no ratio.
        if (rows_ == 0 || close <= 0)
            continue;
        const std::int64_t reference = referencePrice(close, events_[next_], placed_.decimals);
        if (reference <= 0)
            failLeavingNoPrice(events_[next_]);
        // rows_ does not count the current row yet, so it is that row's index from 0: an event on
        // the third row is stored with 2.
        placed_.applied.push_back({rows_, events_[next_], close, reference});
        close = reference;
    }
    // The row's own close is kept, not the reference price.
    previousClose_ = closeUnits;
    ++rows_;
}

PlacedEvents placeEvents(const QString &dayFileName, int decimals, const std::vector<QDate> &dates,
                         const std::vector<std::int64_t> &closeUnits, const Location &where)
{
    const EventsSource source = eventsSourceOf(dayFileName, where);
    EventPlacer placer(eventsOf(source), decimals, source.fileName);
    for (std::size_t i = 0; i < dates.size(); ++i)
        placer.add(dates[i], closeUnits[i]);
    return placer.placed();
}

} // namespace events
