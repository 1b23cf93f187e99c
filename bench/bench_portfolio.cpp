// The portfolio over the generated market (generatedmarket.h: 5,000 day
// files of 4,000 rows, or PROJECT1_BENCH_MARKET_FILES of them) with an
// index file as its benchmark. Goals on two cores, wall-clock time, median
// of three: one run (reading, analysing, the day loop and the report's
// figures) at most 1.5x the scan of the same files with an empty cache;
// a sweep of 12 combinations at most 3x one run; peak memory at most
// 1 GiB (the counter peak_mib, the process's whole high-water mark).
// The floor: every row of every file analysed once, as the scan does.
#include "generatedmarket.h"

#include "portfolio/benchmark.h"
#include "portfolio/portfolioinput.h"
#include "portfolio/portfolioreport.h"
#include "portfolio/portfoliosweep.h"

#include "account/fileaccount.h"

#include <benchmark/benchmark.h>

#include <QFile>

#include <sys/resource.h>

namespace {

using generatedmarket::market;

// The first stock's rows again under an index's name.
QString indexFile()
{
    static const QString name = [] {
        const QString path = market().dir.filePath(QStringLiteral("vipdoc/sh/lday/sh000300.day"));
        QFile::copy(market().files.constFirst(), path);
        return path;
    }();
    return name;
}

double peakMebibytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return double(usage.ru_maxrss) / 1024;
}

std::size_t runOnce()
{
    QStringList files = market().files;
    files.append(indexFile());
    const PortfolioRules rules;
    const PortfolioMarket m = loadMarket(tradedFiles(files, indexFile()), {rules.account.horizon});
    const std::vector<QDate> calendar = m.calendar.calendar();
    std::vector<DatedClose> closes;
    for (const AccountRow &row : accountInputOfFile(indexFile()).rows)
        closes.push_back({row.date, row.close});
    const std::vector<Money> benchmark = benchmarkSeries(closes, calendar, rules.account.capital);
    const PortfolioResult result = runPortfolio(m.stocks, m.records[0], calendar, benchmark, rules);
    return portfolioReport(result, rules, true).account.trades;
}

void PortfolioRun(benchmark::State &state)
{
    market();
    for (auto _ : state)
        benchmark::DoNotOptimize(runOnce());
    state.counters["files"] = double(market().files.size());
    state.counters["peak_mib"] = peakMebibytes();
}

void PortfolioSweep12(benchmark::State &state)
{
    market();
    const std::vector<int> horizons = {5, 10, 20};
    for (auto _ : state) {
        const PortfolioMarket m = loadMarket(tradedFiles(market().files, QString()), horizons);
        const std::vector<SweepLine> lines =
            sweepPortfolio(m, m.calendar.calendar(), {1, 3, 5, 10}, horizons, PortfolioRules(), QDate(2003, 1, 1));
        benchmark::DoNotOptimize(lines.size());
    }
    state.counters["peak_mib"] = peakMebibytes();
}

} // namespace

BENCHMARK(PortfolioRun)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3);
BENCHMARK(PortfolioSweep12)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(1)->Repetitions(3);

BENCHMARK_MAIN();
