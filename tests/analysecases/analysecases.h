// Random Analyse commands that are the same on every machine: case i of a
// seed is drawn from an engine seeded with both, with integer arithmetic
// only, so a build on one processor can be compared with a build on another
// case by case. Each case's outcome is written as one line of text.
#pragma once

#include "analysis/bandanalysis.h"

#include <QString>
#include <cstdint>

namespace analysecases {

enum class Outcome { NotWorth, Predicted, Fault };

struct CaseResult
{
    Outcome outcome = Outcome::NotWorth;
    std::int32_t mode = 0;
    // Inputs, verdict, labels, trace lines, the prediction line without its
    // date or the fault text, and the bit patterns of the levels.
    QString record;
};

AnalysisInput randomCase(std::uint64_t seed, std::uint64_t index);
// Runs the whole command with tracing on, the way a click does.
CaseResult runCase(const AnalysisInput &input);

} // namespace analysecases
