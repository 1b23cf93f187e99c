/*
 * Works out a day file's figures from a saved state, reading only the tail of records that the
 * unsettled days need. The days found are stripped of those an ex-rights gap spoils, then split at
 * the new settled mark and backtested in two runs. The first run's tally goes into the settled
 * figures, which the next call can start from; the second's is added on top for the full figures.
 * Rows are counted from the first record read, while the settled marks count from the start of the
 * file.
 */
#include "tailbacktest.h"

#include "account/fileaccount.h"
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
    // Added one by one to the running sum and not as a subtotal: floating-point addition depends
    // on grouping, and the sum must equal that of one pass.
    for (const double value : tally.returns)
        figures.returnSum += value;
}

// Every analysed day's points where it predicts, days left out included.
FileEvenings predictionsOf(const std::vector<DaySignal> &days)
{
    FileEvenings evenings;
    evenings.firstRow = days.empty() ? 0 : days.front().row;
    for (const DaySignal &day : days) {
        if (day.kind == DayKind::Prediction)
            evenings.predictions.push_back({day.row, pointsOf(day)});
    }
    return evenings;
}

} // namespace

TailState continueBacktest(QByteArrayView records, const QString &fileName, int horizon, const TailState &from,
                           const events::EventsSource &source, FileEvenings *evenings)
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
        // Rows before from.settled are fed in for the later days' windows only; their own figures
        // are already in from.settledFigures and would otherwise count twice.
        if (std::optional<DaySignal> day = analyser.add(bar, bar.line - 1 >= from.settled))
            days.push_back(std::move(*day));
    });
    reader.addRecords(records.sliced(first * dayfile::kRecordSize, (count - first) * dayfile::kRecordSize), first + 1);
    const events::PlacedEvents placed = analyser.placed();
    // Only a run from the first day sees every evening; in any other case evenings is left
    // untouched. The predictions are taken before the spoilt days are erased below.
    const bool whole = evenings != nullptr && from.settled == 0;
    if (whole)
        *evenings = predictionsOf(days);
    const std::vector<bool> spoilt = exRightsDays(fileName, rows, horizon, placed);
    days.erase(std::remove_if(days.begin(), days.end(), [&](const DaySignal &day) { return spoilt[day.row]; }),
               days.end());
    // With 1000 records and a horizon of 20, settled is 980: day 979 has rows 980 to 999 after it.
    // Five more records make it 985, and days 980 to 984 join the settled figures. The maximum
    // keeps the mark from moving back, or below 0 in a file shorter than the horizon.
    TailState state{count, std::max(from.settled, count - horizon), from.settledFigures, {}};
    const auto unsettled = std::find_if(days.begin(), days.end(),
                                        [&](const DaySignal &day) { return first + day.row >= state.settled; });
    const BacktestResult settled = runBacktest(rows, {days.begin(), unsettled}, horizon, placed);
    addTally(state.settledFigures, settled.summary.all);
    state.figures = state.settledFigures;
    // The rows are moved away here, so this run has to come after the settled one, which still
    // needs them.
    const BacktestResult rest = runBacktest(std::move(rows), {unsettled, days.end()}, horizon, placed);
    addTally(state.figures, rest.summary.all);
    if (whole) {
        std::vector<Resolution> &resolutions = evenings->resolutions[horizon];
        resolutions = resolutionsOf(settled.trades);
        const std::vector<Resolution> more = resolutionsOf(rest.trades);
        resolutions.insert(resolutions.end(), more.begin(), more.end());
    }
    return state;
}
