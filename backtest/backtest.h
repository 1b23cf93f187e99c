// The backtest of one file: every analysed day counted by its kind, every
// prediction followed over the next rows, and the counts grouped in all,
// per mode and per calendar year of the day of the prediction.
#pragma once

#include "dailyprices.h"
#include "daysignal.h"
#include "tally.h"
#include "trade.h"

#include <QString>
#include <map>
#include <vector>

constexpr int kDefaultHorizon = 10;

struct BacktestSummary
{
    Tally all;
    std::map<int, Tally> byMode; // days the command gave a mode: 1 or 2
    std::map<int, Tally> byYear;
    // Days of a day file left out for an ex-rights gap, in no group.
    std::int64_t exRightsDays = 0;

    void merge(const BacktestSummary &other);
};

struct BacktestResult
{
    QString code;
    std::vector<DailyPrices> rows;
    std::vector<Trade> trades; // one per prediction, in day order
    BacktestSummary summary;
    events::PlacedEvents placed; // a day file's events on the rows
};

// Day signals in day order, each for a row of rows; horizon >= 1; the
// events placed on the rows, if any.
BacktestResult runBacktest(std::vector<DailyPrices> rows, const std::vector<DaySignal> &daySignals, int horizon,
                           const events::PlacedEvents &placed = {});
