// The figures of a file's backtest that a scan row shows: closed trades,
// how many reached the sell point, and the returns' sum in trade order, so
// that the mean is the very one the backtest's summary gives.
#pragma once

#include "backtest/backtest.h"
#include "backtest/statistics.h"

#include <cstdint>
#include <optional>

struct BacktestFigures
{
    std::int64_t closed = 0;
    std::int64_t reached = 0;
    std::int64_t returns = 0; // closed trades that have a return
    double returnSum = 0;     // added in trade order

    std::optional<double> successRate() const;
    std::optional<Interval> interval() const;
    std::optional<double> meanReturn() const;
    bool operator==(const BacktestFigures &other) const;
};

BacktestFigures figuresOf(const BacktestSummary &summary);
