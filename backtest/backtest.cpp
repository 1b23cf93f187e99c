/*
 * Turns day signals into counts and trades in a single pass, and adds up the summaries of several
 * files. Each signal is counted as a day in its groups; a prediction is also followed over the
 * rows, and its trade counted in the same groups.
 */
#include "backtest.h"

#include <algorithm>

namespace {

void mergeGroups(std::map<int, Tally> &into, const std::map<int, Tally> &from)
{
    for (const auto &[key, tally] : from)
        into[key].merge(tally);
}

} // namespace

void BacktestSummary::merge(const BacktestSummary &other)
{
    all.merge(other.all);
    mergeGroups(byMode, other.byMode);
    mergeGroups(byYear, other.byYear);
    exRightsDays += other.exRightsDays;
}

BacktestResult runBacktest(std::vector<DailyPrices> rows, const std::vector<DaySignal> &daySignals, int horizon,
                           const events::PlacedEvents &placed)
{
    BacktestResult result;
    result.rows = std::move(rows);
    result.placed = placed;
    BacktestSummary &summary = result.summary;
    result.trades.reserve(std::count_if(daySignals.begin(), daySignals.end(),
                                        [](const DaySignal &signal) { return signal.kind == DayKind::Prediction; }));
    for (const DaySignal &signal : daySignals) {
        // Pointers into the maps stay valid while further groups are inserted, as std::map never
        // moves its elements. Mode 0 means no mode, so such a day counts only in all and in its
        // year.
        std::vector<Tally *> groups = {&summary.all, &summary.byYear[result.rows[signal.row].date.year()]};
        if (signal.mode != 0)
            groups.push_back(&summary.byMode[signal.mode]);
        for (Tally *tally : groups)
            tally->addDay(signal);
        if (signal.kind != DayKind::Prediction)
            continue;
        result.trades.push_back(followPrediction(result.rows, signal, horizon, placed));
        for (Tally *tally : groups)
            tally->addTrade(result.trades.back());
    }
    return result;
}
