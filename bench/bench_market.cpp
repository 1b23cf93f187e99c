// The whole market in the charting software's layout (generatedmarket.h:
// 5,000 day files of 4,000 rows). Goals on two cores, wall-clock time, median
// of three: tonight's verdicts of every file (analyse) at most 1 s; a scan
// with an empty cache at most 20 s; the same scan again with nothing
// changed at most 0.5 s; after one row appended to every file at most 2 s.
#include "generatedmarket.h"

#include "backtest/batch.h"
#include "bars/watchlist.h"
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

std::size_t scan()
{
    FiguresCache cache(cachePath(), kHorizon);
    const FiguresSource figures = [&](const QString &file, int, const events::Location &where) {
        return cache.figures(file, where);
    };
    const std::vector<ScanRow> rows = scanFiles(market().files, kHorizon, {}, figures);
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

} // namespace

BENCHMARK(AnalyseMarket)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3);
BENCHMARK(BacktestMarket)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3);
BENCHMARK(ScanEmptyCache)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3);
BENCHMARK(ScanUnchanged)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3);
BENCHMARK(ScanAfterOneRowAppended)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3);

BENCHMARK_MAIN();
