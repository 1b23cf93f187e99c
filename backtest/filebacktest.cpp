#include "filebacktest.h"

#include "dayanalyser.h"

#include "bars/barreader.h"

namespace {

// Keeps the rows' prices and analyses each day once the window is full.
class DayCollector
{
public:
    // Room for most files at once: regrowing by copies costs as much as
    // the days' analyses.
    static constexpr std::size_t kRowsReserved = 8192; // over 30 years of trading days

    DayCollector()
    {
        rows.reserve(kRowsReserved);
        days.reserve(kRowsReserved);
    }

    void add(const Bar &bar)
    {
        rows.push_back({bar.date, bar.openValue, bar.highValue, bar.lowValue, bar.closeValue});
        if (std::optional<DaySignal> day = analyser_.add(bar))
            days.push_back(std::move(*day));
    }

    std::vector<DailyPrices> rows;
    std::vector<DaySignal> days;

private:
    DayAnalyser analyser_;
};

template <typename Read>
BacktestResult backtest(Read read, int horizon)
{
    fpenv::reset();
    DayCollector collector;
    const QString code = read([&collector](const Bar &bar) { collector.add(bar); });
    BacktestResult result = runBacktest(std::move(collector.rows), collector.days, horizon);
    result.code = code;
    return result;
}

} // namespace

BacktestResult backtestFile(const QString &fileName, int horizon)
{
    return backtest([&](const BarSink &sink) { return barreader::readFile(fileName, sink); }, horizon);
}

BacktestResult backtestBytes(const QByteArray &bytes, const QString &fileName, int horizon)
{
    return backtest([&](const BarSink &sink) { return barreader::readBytes(bytes, fileName, sink); }, horizon);
}
