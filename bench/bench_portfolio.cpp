// The portfolio over the generated market (generatedmarket.h: 5,000 day
// files of 4,000 rows, or PROJECT1_BENCH_MARKET_FILES of them) with an
// index file as its benchmark. Goals on two cores, wall-clock time, median
// of three: with the cache warm (after a first run, or after a scan of the
// folder) at most 5 s; with an empty cache at most 1.5x the scan of the
// same files with an empty cache (market_bench's ScanEmptyCache); a sweep
// of 12 combinations at most 3x one run; peak memory at most 1 GiB (the
// counter peak_mib, the process's whole high-water mark: run each
// benchmark in a process of its own, --benchmark_filter=NAME$).
// The floors: with an empty cache every evening of every file analysed
// once, as the scan does; with a warm cache every row of every file read
// once, and each run's day loop over the calendar's days.
#include "generatedmarket.h"

#include "portfolio/benchmark.h"
#include "portfolio/portfolioinput.h"
#include "portfolio/portfolioreport.h"
#include "portfolio/portfoliosweep.h"
#include "scan/eveningscache.h"
#include "scan/figurescache.h"
#include "scan/scan.h"

#include "account/fileaccount.h"

#include <benchmark/benchmark.h>

#include <QFile>

#include <sys/resource.h>

namespace {

using generatedmarket::market;

const std::vector<int> kSweepHorizons = {5, 10, 20};
const std::vector<int> kSweepPositions = {1, 3, 5, 10};

// The first stock's rows again under an index's name.
QString indexFile()
{
    static const QString name = [] {
        QString path = market().dir.filePath(QStringLiteral("vipdoc/sh/lday/sh000300.day"));
        QFile::copy(market().files.constFirst(), path);
        return path;
    }();
    return name;
}

QString cachePath()
{
    return market().dir.filePath(QStringLiteral("cache/scan.sqlite"));
}

double peakMebibytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;
}

QStringList traded()
{
    QStringList files = market().files;
    files.append(indexFile());
    return tradedFiles(files, indexFile());
}

// The market loaded, through the cache unless withoutCache.
PortfolioMarket loaded(const std::vector<int> &horizons, bool withCache)
{
    if (!withCache)
        return loadMarket(traded(), horizons, events::Location());
    EveningsCache cache(cachePath(), traded(), horizons);
    PortfolioMarket m = loadMarket(traded(), horizons, events::Location(), {}, &cache);
    cache.save();
    return m;
}

// Reading, analysing (or the cache), the day loop and the report's figures.
std::size_t runOnce(bool withCache)
{
    const PortfolioRules rules;
    const PortfolioMarket m = loaded({rules.account.horizon}, withCache);
    const std::vector<QDate> calendar = m.calendar.calendar();
    std::vector<DatedClose> closes;
    for (const AccountRow &row : accountInputOfFile(indexFile(), {}).rows)
        closes.push_back({row.date, row.close});
    const std::vector<Money> benchmark = benchmarkSeries(closes, calendar, rules.account.capital);
    const PortfolioResult result = runPortfolio(m.stocks, m.records[0], calendar, benchmark, rules);
    return std::size_t(portfolioReport(result, rules, true).account.trades);
}

std::size_t sweepOnce(bool withCache)
{
    const PortfolioMarket m = loaded(kSweepHorizons, withCache);
    return sweepPortfolio(m, m.calendar.calendar(), kSweepPositions, kSweepHorizons, PortfolioRules(),
                          QDate(2003, 1, 1), {})
        .size();
}

void removeCache()
{
    QFile::remove(cachePath());
}

void scanIntoCache()
{
    FiguresCache cache(cachePath(), AccountRules::kDefaultHorizon);
    scanFiles(traded(), AccountRules::kDefaultHorizon, {},
              [&](const QString &file, int, const events::Location &where) { return cache.figures(file, where); });
    cache.save();
}

// Times run, once an iteration, with the counters after.
template <typename Run>
void timed(benchmark::State &state, Run run)
{
    for (auto _ : state)
        benchmark::DoNotOptimize(run());
    state.counters["files"] = double(market().files.size());
    state.counters["peak_mib"] = peakMebibytes();
}

// Without a cache: every file analysed.
void PortfolioRun(benchmark::State &state)
{
    market();
    timed(state, [] { return runOnce(false); });
}

// Every file analysed, and the cache filled.
void PortfolioEmptyCache(benchmark::State &state)
{
    market();
    timed(state, [&state] {
        state.PauseTiming();
        removeCache();
        state.ResumeTiming();
        return runOnce(true);
    });
}

// After a first run: every file only read.
void PortfolioWarmCache(benchmark::State &state)
{
    removeCache();
    runOnce(true);
    timed(state, [] { return runOnce(true); });
}

// After a scan of the folder with the same horizon.
void PortfolioAfterScan(benchmark::State &state)
{
    removeCache();
    scanIntoCache();
    timed(state, [] { return runOnce(true); });
}

// Twelve combinations, without a cache: every file analysed once.
void PortfolioSweep12(benchmark::State &state)
{
    market();
    timed(state, [] { return sweepOnce(false); });
}

// Twelve combinations after a first sweep: every file only read.
void PortfolioSweep12WarmCache(benchmark::State &state)
{
    removeCache();
    sweepOnce(true);
    timed(state, [] { return sweepOnce(true); });
}

} // namespace

// Process CPU time: the files are read on every core.
BENCHMARK(PortfolioRun)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->Iterations(1)->Repetitions(3);
BENCHMARK(PortfolioEmptyCache)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->Iterations(1)->Repetitions(3);
BENCHMARK(PortfolioWarmCache)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->Iterations(1)->Repetitions(3);
BENCHMARK(PortfolioAfterScan)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->Iterations(1)->Repetitions(3);
BENCHMARK(PortfolioSweep12)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->Iterations(1)->Repetitions(3);
BENCHMARK(PortfolioSweep12WarmCache)->Unit(benchmark::kMillisecond)->UseRealTime()->MeasureProcessCPUTime()->Iterations(1)->Repetitions(3);

BENCHMARK_MAIN();
