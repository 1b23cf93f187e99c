// A day file's last 60 rows with its events placed as the rows come, for
// the analysis of the evening point in time: each row before an event on
// one of the last 59 rows has its open, high, low and close multiplied by
// the factors of the events after it up to the evening, rounded half up to
// the price's decimals once; volumes and the evening's own row stay. Only
// then are adjusted rows made, so a file's other days cost two numbers kept
// a row; and only on the evening of an event, as until the next one each
// row keeps its factor.
#pragma once

#include "bar.h"
#include "fieldwindow.h"

#include "events/eventplacer.h"
#include "events/eventslocation.h"

#include <array>
#include <optional>

// Errors of the events file are errors of the day file (BarFileError):
// they fail that stock alone.
class EventWindow
{
public:
    // The day file's events, from its events file.
    EventWindow(const QString &dayFileName, const events::EventsSource &source);
    // A day file's events file where it is looked for (none for other
    // files), its errors failing the day file.
    static events::EventsSource sourceOf(const QString &fileName, const events::Location &where);
    // None for a file that is no day file or has no events.
    static std::optional<EventWindow> of(const QString &fileName, const events::Location &where);
    static std::optional<EventWindow> of(const QString &dayFileName, const events::EventsSource &source);

    bool hasEvents() const { return placer_.hasEvents(); }
    void add(const Bar &bar);
    // An event lies on one of the last 59 rows added: the window of the
    // last row differs from the rows as the file writes them.
    bool adjusts() const;
    // The window of the last row added, adjusted; fails when the events'
    // factors outgrow exact arithmetic.
    const FieldWindow &adjusted() const;
    const events::PlacedEvents &placed() const { return placer_.placed(); }
    qint64 rows() const { return rows_; }

private:
    // What the window takes of a row, in units of the last digit its text
    // writes; its texts are written again when needed, as the file's
    // reader wrote them.
    struct Row
    {
        std::int64_t close = 0;
        std::int64_t volume = 0;
    };

    const Row &kept(qint64 index) const { return rowsKept_[std::size_t(index % kRowsNeeded)]; }
    Bar scaled(const Row &row, const events::Factor &factor) const;

    QString dayFileName_;
    QString eventsFileName_;
    events::EventPlacer placer_;
    std::array<Row, kRowsNeeded> rowsKept_{};
    qint64 rows_ = 0;
    // The last adjusted window, kept up with the rows added after it until
    // an event comes.
    mutable std::optional<FieldWindow> adjusted_;
};

// A price as a day file's text writes it, "12.34" (ASCII digits), in units
// of its last digit: 1234.
std::int64_t priceUnits(const QString &text);
