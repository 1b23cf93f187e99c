// Places a file's events on its rows as they are read, oldest first: an
// event applies at the first row on or after its ex-date (a suspended
// stock's ex-date may have no row), with C the close of the row before. An
// event on or before the first row, or after the last, applies nowhere.
// Events on one row apply one after the other in date order: the second's
// C is the first's P.
#pragma once

#include "eventslocation.h"
#include "exrightsevent.h"

#include <QString>
#include <vector>

namespace events {

class EventPlacer
{
public:
    // fileName: the events file, named when an event leaves no price.
    EventPlacer(std::vector<Event> events, int decimals, QString fileName);

    bool hasEvents() const { return !events_.empty(); }
    // The next row's date and close in price units; throws EventsFileError
    // for a dividend that leaves no price.
    void add(const QDate &date, std::int64_t closeUnits);
    const PlacedEvents &placed() const { return placed_; }

private:
    [[noreturn]] void failLeavingNoPrice(const Event &event) const;

    std::vector<Event> events_;
    QString fileName_;
    std::size_t next_ = 0;
    int rows_ = 0;
    std::int64_t previousClose_ = 0;
    PlacedEvents placed_;
};

// A day file's events (read from its events file, see eventslocation.h)
// placed on its rows, all read already: their dates and closes in units of
// 10^-decimals yuan. Throws EventsFileError.
PlacedEvents placeEvents(const QString &dayFileName, int decimals, const std::vector<QDate> &dates,
                         const std::vector<std::int64_t> &closeUnits, const Location &where);

} // namespace events
