/*
 * Keeps the last rows of a day file and works out, when asked, how their closes look once the
 * events among them are taken into account. Each row added goes to the placer, which puts events
 * on rows, and into a ring of kRowsNeeded rows. adjusted() builds a FieldWindow from the ring and
 * caches it; add() extends or drops that cache. Rows must therefore be added in file order, and a
 * reference from adjusted() should not be kept across add().
 */
#include "eventwindow.h"

#include "barfileerror.h"
#include "dayfile.h"
#include "pricetext.h"

#include "events/eventsfile.h"
#include "events/eventsfileerror.h"

namespace {

// Runs work and turns an EventsFileError into a BarFileError of the day file; other exceptions
// pass through unchanged.
template <typename Work>
auto failingTheDayFile(const QString &dayFileName, Work work)
{
    try {
        return work();
    } catch (const EventsFileError &error) {
        throw BarFileError(dayFileName, error.message());
    }
}

} // namespace

EventWindow::EventWindow(const QString &dayFileName, const events::EventsSource &source)
    : dayFileName_(dayFileName), eventsFileName_(source.fileName),
      placer_(failingTheDayFile(dayFileName, [&] { return events::eventsOf(source); }),
              dayfile::priceDecimals(dayfile::marketCodeOf(dayFileName)), source.fileName)
{
}

events::EventsSource EventWindow::sourceOf(const QString &fileName, const events::Location &where)
{
    // The empty source has an empty file name, which of() takes as no events file.
    if (!dayfile::isDayFile(fileName))
        return {};
    return failingTheDayFile(fileName, [&] { return events::eventsSourceOf(fileName, where); });
}

std::optional<EventWindow> EventWindow::of(const QString &fileName, const events::Location &where)
{
    return of(fileName, sourceOf(fileName, where));
}

std::optional<EventWindow> EventWindow::of(const QString &dayFileName, const events::EventsSource &source)
{
    if (source.fileName.isEmpty())
        return std::nullopt;
    EventWindow window(dayFileName, source);
    if (!window.hasEvents())
        return std::nullopt;
    return window;
}

void EventWindow::add(const Bar &bar)
{
    // Comparing the count before and after placer_.add tells whether this row brought an event.
    const std::size_t placedBefore = placer_.placed().applied.size();
    const Row row{priceUnits(bar.close), priceUnits(bar.volume)};
    failingTheDayFile(dayFileName_, [&] { placer_.add(bar.date, row.close); });
    // Row 60 overwrites row 0, row 61 overwrites row 1, so the ring holds the last 60 rows.
    rowsKept_[std::size_t(rows_ % kRowsNeeded)] = row;
    ++rows_;
    // A new event changes the factors of every row before it; without one
    // the new row comes in as it is, as a window worked out afresh would
    // take it.
    if (placer_.placed().applied.size() != placedBefore || !adjusts())
        adjusted_.reset();
    else if (adjusted_)
        adjusted_->add(bar);
}

bool EventWindow::adjusts() const
{
    const std::vector<events::AppliedEvent> &applied = placer_.placed().applied;
    // With 100 rows the window covers indexes 40 to 99 and the event must lie on 41 or later. One
    // on row 40 changes only rows before the window. Looking at the last event is enough as they
    // stand in row order.
    return !applied.empty() && applied.back().row > rows_ - kRowsNeeded;
}

const FieldWindow &EventWindow::adjusted() const
{
    if (adjusted_)
        return *adjusted_;
    const std::vector<events::AppliedEvent> &applied = placer_.placed().applied;
    const qint64 first = std::max<qint64>(0, rows_ - kRowsNeeded);
    // From the evening back: a row takes the factors of the events after it.
    std::array<events::Factor, kRowsNeeded> factors;
    events::Factor factor;
    auto event = applied.rbegin();
    // A row stores the factor before its own events are multiplied in, so an event on row 98
    // leaves 98 and 99 alone and reaches 97 and earlier. Several events on one row are all taken
    // by the inner loop.
    for (qint64 row = rows_ - 1; row >= first; --row) {
        factors[std::size_t(row - first)] = factor;
        for (; event != applied.rend() && event->row == row; ++event) {
            if (!events::multiply(factor, event->factor()))
                throw BarFileError(dayFileName_, EventsFileError(eventsFileName_, event->event.line,
                                                                 EventsFileError::tr("too many events within 60 "
                                                                                     "rows to adjust exactly"))
                                                     .message());
        }
    }
    FieldWindow window;
    // Filled oldest first, since the window treats the row added last as the newest.
    for (qint64 index = first; index < rows_; ++index)
        window.add(scaled(kept(index), factors[std::size_t(index - first)]));
    return adjusted_.emplace(std::move(window));
}

// Only what the window reads: the close and the volume.
Bar EventWindow::scaled(const Row &row, const events::Factor &factor) const
{
    Bar bar;
    // The factors were multiplied together beforehand, so the close is rounded once and not again
    // for each event.
    bar.close = dayfile::priceText(quint32(events::scaleHalfUp(row.close, factor)), placer_.placed().decimals);
    pricetext::read(QByteArrayView(bar.close.toLatin1()), bar.closeValue);
    bar.volume = dayfile::priceText(quint32(row.volume), 0);
    pricetext::read(QByteArrayView(bar.volume.toLatin1()), bar.volumeValue);
    return bar;
}

// Skips whatever is no digit, so "4.824" gives 4824 and a text without digits gives 0. The number
// of decimals is lost and must be known to the caller.
std::int64_t priceUnits(const QString &text)
{
    std::int64_t units = 0;
    for (const QChar c : text) {
        if (c >= u'0' && c <= u'9')
            units = units * 10 + (c.unicode() - u'0');
    }
    return units;
}
