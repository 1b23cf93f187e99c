#include "dayanalyser.h"

#include "dayanalysis.h"

std::optional<DaySignal> DayAnalyser::add(const Bar &bar)
{
    const int row = rows_++;
    window_.add(bar);
    if (!window_.ready())
        return std::nullopt;
    return analyseDay(window_, row);
}
