/*
 * Runs one price file through reading, analysis and trade following. The reader, over a file or
 * over bytes in memory, pushes each bar into a collector, which keeps the prices and any day
 * signal the analyser returns. Once reading is over, the days spoilt by gaps are dropped, and the
 * remaining signals go to the backtest together with all the rows.
 */
#include "filebacktest.h"

#include "dayanalyser.h"
#include "exrightsdays.h"

#include "bars/barreader.h"

namespace {

// Keeps the rows' prices and analyses each day once the window is full.
class DayCollector
{
public:
    // Room for most files at once: regrowing by copies costs as much as
    // the days' analyses.
    static constexpr std::size_t kRowsReserved = 8192; // over 30 years of trading days

    DayCollector(const QString &fileName, const events::Location &where) : analyser_(EventWindow::of(fileName, where))
    {
        rows.reserve(kRowsReserved);
        days.reserve(kRowsReserved);
    }

    void add(const Bar &bar)
    {
        // The prices are kept for bars without a signal too, because a signal's row is an index
        // into this vector.
        rows.push_back({bar.date, bar.openValue, bar.highValue, bar.lowValue, bar.closeValue});
        if (std::optional<DaySignal> day = analyser_.add(bar))
            days.push_back(std::move(*day));
    }

    events::PlacedEvents placed() const { return analyser_.placed(); }

    std::vector<DailyPrices> rows;
    std::vector<DaySignal> days;

private:
    DayAnalyser analyser_;
};

// The days an ex-rights gap spoils leave the day signals.
std::int64_t dropExRightsDays(const QString &fileName, const std::vector<DailyPrices> &rows,
                              std::vector<DaySignal> &days, int horizon, const events::PlacedEvents &placed)
{
    const std::vector<bool> spoilt = exRightsDays(fileName, rows, horizon, placed);
    // There is one flag per row, so a day's row indexes them directly. The days left keep their
    // order.
    const auto kept = std::remove_if(days.begin(), days.end(), [&](const DaySignal &day) { return spoilt[day.row]; });
    const auto dropped = std::int64_t(days.end() - kept);
    days.erase(kept, days.end());
    return dropped;
}

template <typename Read>
BacktestResult backtest(const QString &fileName, Read read, int horizon, const events::Location &where)
{
    // Done before the analyser exists, so no bar is analysed ahead of the reset.
    fpenv::reset();
    DayCollector collector(fileName, where);
    const QString code = read([&collector](const Bar &bar) { collector.add(bar); });
    const events::PlacedEvents placed = collector.placed();
    const std::int64_t dropped = dropExRightsDays(fileName, collector.rows, collector.days, horizon, placed);
    // The rows are moved away here, so the spoilt days have to be dropped before this call. Only
    // signals leave, not rows: later trades still need every price.
    BacktestResult result = runBacktest(std::move(collector.rows), collector.days, horizon, placed);
    // The backtest is given neither the code nor the number of dropped days, so both are filled in
    // afterwards.
    result.code = code;
    result.summary.exRightsDays = dropped;
    return result;
}

} // namespace

BacktestResult backtestFile(const QString &fileName, int horizon, const events::Location &where)
{
    return backtest(
        fileName, [&](const BarSink &sink) { return barreader::readFile(fileName, sink); }, horizon, where);
}

BacktestResult backtestBytes(const QByteArray &bytes, const QString &fileName, int horizon,
                             const events::Location &where)
{
    return backtest(
        fileName, [&](const BarSink &sink) { return barreader::readBytes(bytes, fileName, sink); }, horizon, where);
}
