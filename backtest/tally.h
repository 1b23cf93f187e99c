// Counts of one group of analysed days (a file, a mode, a year, or all
// files) and the returns of its closed trades.
#pragma once

#include "daysignal.h"
#include "trade.h"

#include <cstdint>
#include <vector>

struct Tally
{
    std::int64_t days = 0;
    std::int64_t notWorth = 0;
    std::int64_t errors = 0;
    std::int64_t inverted = 0;
    std::int64_t predictions = 0;
    std::int64_t unfilled = 0;
    std::int64_t reached = 0;
    std::int64_t expired = 0;
    std::int64_t open = 0;
    std::int64_t rowsHeld = 0;   // summed over closed trades
    std::vector<double> returns; // one per closed trade that has one

    // Counts the day by its kind; a prediction's outcome comes with its trade.
    void addDay(const DaySignal &signal);
    void addTrade(const Trade &trade);
    void merge(const Tally &other);

    std::int64_t closed() const { return reached + expired; }
};
