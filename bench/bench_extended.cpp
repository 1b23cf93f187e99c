// The price arithmetic of this build's extended type, the x87's or the
// software one: a fixed sequence of operations with the fault checks and
// the same sequence without them, the number conversions, and the Analyse
// command. bench/run-extended-bench.sh runs it from a hardware and a
// software build and reports the ratios.
#include "analyserun.h"
#include "analysis/bandanalysis.h"
#include "analysis/numberreading.h"
#include "analysis/numbertext.h"
#include "platform/fpenv.h"

#include <benchmark/benchmark.h>

#include <QString>

#include <cstdint>
#include <vector>

namespace {

const std::vector<QString> &priceTexts()
{
    static const std::vector<QString> texts = {
        QStringLiteral("20.9"), QStringLiteral("18"),     QStringLiteral("20"),   QStringLiteral("12.34"),
        QStringLiteral("8.88"), QStringLiteral("1234.5"), QStringLiteral("0.56"), QStringLiteral("99.99"),
        QStringLiteral("17.2"), QStringLiteral("3.75"),   QStringLiteral("45.6"), QStringLiteral("7.01"),
    };
    return texts;
}

const std::vector<Extended> &prices()
{
    static const std::vector<Extended> values = [] {
        std::vector<Extended> out;
        for (const QString &text : priceTexts())
            out.push_back(readNumber(text, u'.'));
        return out;
    }();
    return values;
}

const Extended kHundred = 100;

// What one step of the analysis does with two prices: a gap, a ratio, a
// level, and its rounding to hundredths.
struct Checked
{
    static double step(Extended a, Extended b)
    {
        const Extended ratio = fpenv::div(fpenv::sub(a, b), b);
        const Extended level = fpenv::add(a, fpenv::mul(ratio, kHundred));
        const std::int64_t cents = fpenv::toInt64(fpenv::mul(level, kHundred));
        return fpenv::toDouble(fpenv::div(static_cast<Extended>(cents), kHundred));
    }
};

// The same operations with no check at all.
struct Unchecked
{
    static double step(Extended a, Extended b)
    {
        const Extended ratio = (a - b) / b;
        const Extended level = a + ratio * kHundred;
        const std::int64_t cents = extended::roundToInt64(level * kHundred);
        return static_cast<double>(static_cast<Extended>(cents) / kHundred);
    }
};

constexpr int kOperationsPerStep = 8;

template <typename Arithmetic>
void BM_operations(benchmark::State &state)
{
    fpenv::reset();
    const std::vector<Extended> &values = prices();
    for (auto _ : state)
        for (std::size_t i = 1; i < values.size(); ++i)
            benchmark::DoNotOptimize(Arithmetic::step(values[i - 1], values[i]));
    state.SetItemsProcessed(state.iterations() * (values.size() - 1) * kOperationsPerStep);
}

// Reading every price and writing it back.
void BM_numberConversions(benchmark::State &state)
{
    fpenv::reset();
    for (auto _ : state)
        for (const QString &text : priceTexts())
            benchmark::DoNotOptimize(numberText(readNumber(text, u'.'), u'.'));
    state.SetItemsProcessed(state.iterations() * priceTexts().size());
}

// The Analyse command on the window's defaults with tracing on.
void BM_analyse(benchmark::State &state)
{
    fpenv::reset();
    const AnalysisInput input{QStringLiteral("20"), QStringLiteral("18"), QStringLiteral("20.9"),
                              QStringLiteral("600006")};
    for (auto _ : state)
        runAnalyse(input);
    state.SetItemsProcessed(state.iterations());
}

BENCHMARK_TEMPLATE(BM_operations, Checked)->Name("checked_operations");
BENCHMARK_TEMPLATE(BM_operations, Unchecked)->Name("unchecked_operations");
BENCHMARK(BM_numberConversions)->Name("number_conversions");
BENCHMARK(BM_analyse)->Name("analyse");

} // namespace

BENCHMARK_MAIN();
