// The Analyse command as the program runs it, built twice: once with the
// fault checks of every operation (analyse_checked_bench) and once with the
// same operations unchecked (analyse_unchecked_bench). bench/run-checks-bench.sh
// runs both and reports what the checks cost.
#include "analyserun.h"
#include "platform/fpenv.h"

#include <benchmark/benchmark.h>

#include <QString>

namespace {

struct Case
{
    const char *name;
    AnalysisInput input;
};

// The window's defaults (wide mode), a narrow-mode day with a rounding tie,
// and a day that is not worth a trade.
const Case kCases[] = {
    {"defaults", {QStringLiteral("20"), QStringLiteral("18"), QStringLiteral("20.9"), QStringLiteral("600006")}},
    {"narrow_tie", {QStringLiteral("10"), QStringLiteral("9.75"), QStringLiteral("9.75"), QStringLiteral("600006")}},
    {"not_worth", {QStringLiteral("51"), QStringLiteral("50"), QStringLiteral("50"), QStringLiteral("600006")}},
};

void BM_analyse(benchmark::State &state, const AnalysisInput &input)
{
    fpenv::reset();
    for (auto _ : state)
        runAnalyse(input);
    state.SetItemsProcessed(state.iterations());
}

const bool kRegistered = [] {
    for (const Case &c : kCases)
        benchmark::RegisterBenchmark(c.name, BM_analyse, c.input);
    return true;
}();

} // namespace

BENCHMARK_MAIN();
