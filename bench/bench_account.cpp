// The account on real daily bars (ttrc.csv, 5,491 analysed days) against
// the backtest of the same file: both are dominated by the days' analyses,
// and the goal is at most 1.2 times the backtest. Then a real day file
// (sh600000, 1,051 analysed days) with its events file: two bonus issues
// with cash dividends. Run with --benchmark_repetitions=3 and compare the
// medians.
#include "account/fileaccount.h"
#include "backtest/filebacktest.h"

#include <benchmark/benchmark.h>

namespace {

const QString kFile = QStringLiteral(BACKTEST_DATA "/ttrc.csv");
const QString kDayFile = QStringLiteral(EVENTS_MARKET_DATA "/vipdoc/sh/lday/sh600000.day");

void BacktestTtrc(benchmark::State &state)
{
    for (auto _ : state) {
        const BacktestResult result = backtestFile(kFile, kDefaultHorizon, {});
        benchmark::DoNotOptimize(result.summary.all.reached);
    }
}
BENCHMARK(BacktestTtrc)->Unit(benchmark::kMillisecond)->UseRealTime();

void AccountTtrc(benchmark::State &state)
{
    for (auto _ : state) {
        const AccountResult result = simulateFile(kFile, AccountRules(), {});
        benchmark::DoNotOptimize(result.equity.back().equity);
    }
}
BENCHMARK(AccountTtrc)->Unit(benchmark::kMillisecond)->UseRealTime();

void AccountDayFileWithEvents(benchmark::State &state)
{
    for (auto _ : state) {
        const AccountResult result = simulateFile(kDayFile, AccountRules(), {});
        benchmark::DoNotOptimize(result.equity.back().equity);
    }
}
BENCHMARK(AccountDayFileWithEvents)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
