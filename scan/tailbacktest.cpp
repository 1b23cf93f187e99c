#include "tailbacktest.h"

#include "backtest/dayanalyser.h"
#include "backtest/exrightsdays.h"
#include "bars/dayfile.h"

#include <algorithm>

namespace {

void addTally(BacktestFigures &figures, const Tally &tally)
{
    figures.closed += tally.closed();
    figures.reached += tally.reached;
    figures.returns += std::int64_t(tally.returns.size());
    for (const double value : tally.returns)
        figures.returnSum += value;
}

} // namespace

TailState continueBacktest(QByteArrayView records, const QString &fileName, int horizon, const TailState &from,
                           const events::EventsSource &source)
{
    fpenv::reset();
    const qint64 count = dayfile::wholeRecords(records.size());
    if (count < kRowsNeeded)
        dayfile::failTooFew(fileName, count);
    // The rows the first unsettled day's window needs, and the row before
    // them for a gap at their start.
    const qint64 first = std::max<qint64>(0, from.settled - (kRowsNeeded - 1));
    std::vector<DailyPrices> rows;
    std::vector<DaySignal> days;
    rows.reserve(std::size_t(count - first));
    days.reserve(std::size_t(count - first));
    // Events on the rows read only: an event on or before their first row
    // changes no unsettled day, whose rows all come after it.
    DayAnalyser analyser(EventWindow::of(fileName, source));
    dayfile::RecordReader reader(fileName, [&](const Bar &bar) {
        rows.push_back({bar.date, bar.openValue, bar.highValue, bar.lowValue, bar.closeValue});
        if (std::optional<DaySignal> day = analyser.add(bar, bar.line - 1 >= from.settled))
            days.push_back(std::move(*day));
    });
    reader.addRecords(records.sliced(first * dayfile::kRecordSize, (count - first) * dayfile::kRecordSize), first + 1);
    const events::PlacedEvents placed = analyser.placed();
    const std::vector<bool> spoilt = exRightsDays(fileName, rows, horizon, placed);
    days.erase(std::remove_if(days.begin(), days.end(), [&](const DaySignal &day) { return spoilt[day.row]; }),
               days.end());
    TailState state{count, std::max(from.settled, count - horizon), from.settledFigures, {}};
    const auto unsettled = std::find_if(days.begin(), days.end(),
                                        [&](const DaySignal &day) { return first + day.row >= state.settled; });
    addTally(state.settledFigures, runBacktest(rows, {days.begin(), unsettled}, horizon, placed).summary.all);
    state.figures = state.settledFigures;
    addTally(state.figures, runBacktest(std::move(rows), {unsettled, days.end()}, horizon, placed).summary.all);
    return state;
}
