// Number text against snprintf("%.15Lg") and number reading against strtold,
// per value, over a mix of prices and magnitudes the analysis meets. The
// goals: number text at most a quarter of snprintf's time, reading at most
// three quarters of strtold's. The whole Analyse command is timed in
// extended_bench, on either extended type.
#include "analysis/numberreading.h"
#include "analysis/numbertext.h"

#include <benchmark/benchmark.h>

#include <QString>

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

const std::vector<Extended> &values()
{
    static const std::vector<Extended> mix = {
        20.9L,     21,         0.0001234L, 1e20L,     -3.75L,      12.34L,
        1234.5678L, 1.0L / 3,  -0.05L,     99.99L,    5.5e-7L,     123456.789L,
        8.88L,     -1250000.5L, 0.3L,      17.2L,     2.0L / 3,    1e-300L,
    };
    return mix;
}

// The texts as a user types them: short prices, plus the mix's own texts.
const std::vector<std::string> &texts()
{
    static const std::vector<std::string> all = [] {
        std::vector<std::string> out = {"20.9", "  21 ", "-3.75", "12.34", "0.5", "100", "8.88",
                                        "1E20", "5.5e-7", "1234.5678"};
        for (Extended v : values()) {
            char buffer[64];
            std::snprintf(buffer, sizeof buffer, "%.15Lg", v);
            out.emplace_back(buffer);
        }
        return out;
    }();
    return all;
}

void BM_numberText(benchmark::State &state)
{
    for (auto _ : state)
        for (Extended v : values())
            benchmark::DoNotOptimize(numberText(v, u'.'));
    state.SetItemsProcessed(state.iterations() * values().size());
}

void BM_snprintfLg(benchmark::State &state)
{
    char buffer[64];
    for (auto _ : state)
        for (Extended v : values()) {
            benchmark::DoNotOptimize(std::snprintf(buffer, sizeof buffer, "%.15Lg", v));
            benchmark::ClobberMemory();
        }
    state.SetItemsProcessed(state.iterations() * values().size());
}

void BM_readNumber(benchmark::State &state)
{
    std::vector<QString> inputs;
    for (const std::string &t : texts())
        inputs.push_back(QString::fromLatin1(t));
    for (auto _ : state)
        for (const QString &text : inputs)
            benchmark::DoNotOptimize(readNumber(text, u'.'));
    state.SetItemsProcessed(state.iterations() * inputs.size());
}

void BM_strtold(benchmark::State &state)
{
    for (auto _ : state)
        for (const std::string &text : texts())
            benchmark::DoNotOptimize(std::strtold(text.c_str(), nullptr));
    state.SetItemsProcessed(state.iterations() * texts().size());
}

BENCHMARK(BM_numberText);
BENCHMARK(BM_snprintfLg);
BENCHMARK(BM_readNumber);
BENCHMARK(BM_strtold);

} // namespace

BENCHMARK_MAIN();
