// The whole market in the charting software's layout (generatedmarket.h:
// 5,000 day files of 4,000 rows). Goals on two cores, wall-clock time, median
// of three: tonight's verdicts of every file (analyse) at most 1 s; a scan
// with an empty cache at most 20 s; the same scan again with nothing
// changed at most 0.5 s; after one row appended to every file at most 2 s.
// With the events in one gbbq file instead of CSV files: the scan with an
// empty cache at most 1.05 times the one with CSV files, and an unchanged
// scan after the gbbq gained other stocks' events at most 0.5 s.
#include "generatedmarket.h"

#include "backtest/batch.h"
#include "bars/watchlist.h"
#include "events/eventslocation.h"
#include "scan/figurescache.h"
#include "scan/scan.h"

#include <benchmark/benchmark.h>

#include <QFile>

#include <vector>

namespace {

using generatedmarket::appendOneRow;
using generatedmarket::market;

constexpr int kHorizon = 10;

QString cachePath()
{
    return market().dir.filePath(QStringLiteral("cache/scan.sqlite"));
}

std::size_t scan(const QString &cacheFile = cachePath(), const events::Location &where = {})
{
    FiguresCache cache(cacheFile, kHorizon);
    const FiguresSource figures = [&](const QString &file, int, const events::Location &where) {
        return cache.figures(file, where);
    };
    const std::vector<ScanRow> rows = scanFiles(market().files, kHorizon, where, figures);
    cache.save();
    return rows.size();
}

void AnalyseMarket(benchmark::State &state)
{
    const QStringList &files = market().files;
    for (auto _ : state)
        benchmark::DoNotOptimize(analyseWatchList(files, 0, {}).size());
    state.counters["files"] = double(files.size());
}

void BacktestMarket(benchmark::State &state)
{
    const QStringList &files = market().files;
    for (auto _ : state) {
        std::int64_t days = 0;
        backtestFiles(files, kHorizon, {}, [&days](const FileBacktest &file) { days += file.result.summary.all.days; });
        state.counters["days"] = double(days);
    }
}

void ScanEmptyCache(benchmark::State &state)
{
    market();
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(cachePath());
        state.ResumeTiming();
        benchmark::DoNotOptimize(scan());
    }
}

void ScanUnchanged(benchmark::State &state)
{
    scan();
    for (auto _ : state)
        benchmark::DoNotOptimize(scan());
}

void ScanAfterOneRowAppended(benchmark::State &state)
{
    scan();
    for (auto _ : state) {
        state.PauseTiming();
        appendOneRow();
        state.ResumeTiming();
        benchmark::DoNotOptimize(scan());
    }
}

// The same market's events read from one gbbq file (named as --ex-rights
// names it), with a cache of its own.
struct FromGbbq
{
    static QString cache() { return market().dir.filePath(QStringLiteral("cache/gbbq.sqlite")); }
    static events::Location where() { return {generatedmarket::gbbqFile(), {}}; }
};

void ScanEmptyCacheGbbq(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        QFile::remove(FromGbbq::cache());
        state.ResumeTiming();
        benchmark::DoNotOptimize(scan(FromGbbq::cache(), FromGbbq::where()));
    }
}

void ScanAfterGbbqGainedOtherStocks(benchmark::State &state)
{
    scan(FromGbbq::cache(), FromGbbq::where());
    for (auto _ : state) {
        state.PauseTiming();
        generatedmarket::addOtherStocksEvents(10);
        state.ResumeTiming();
        benchmark::DoNotOptimize(scan(FromGbbq::cache(), FromGbbq::where()));
    }
}

} // namespace

BENCHMARK(AnalyseMarket)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3);
BENCHMARK(BacktestMarket)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3);
BENCHMARK(ScanEmptyCache)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3);
BENCHMARK(ScanUnchanged)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3);
BENCHMARK(ScanEmptyCacheGbbq)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3);
BENCHMARK(ScanAfterGbbqGainedOtherStocks)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3);
BENCHMARK(ScanAfterOneRowAppended)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3);

BENCHMARK_MAIN();
