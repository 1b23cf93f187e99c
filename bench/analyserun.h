// One Analyse command as the window runs it, tracing on, into a fresh
// display log; shared by the benchmarks that time it.
#pragma once

#include "analysis/bandanalysis.h"
#include "log/displaylog.h"
#include "log/textsurface.h"

#include <benchmark/benchmark.h>

inline void runAnalyse(const AnalysisInput &input)
{
    const int traceflag = 1;
    StringSurface surface;
    DisplayLog log(surface, traceflag);
    BandAnalysis analysis;
    AnalysisLabels labels;
    if (analysis.decide(input, log, labels) == Verdict::Predicted)
        analysis.predict(input, labels, log);
    benchmark::DoNotOptimize(surface.plainText().size());
}
