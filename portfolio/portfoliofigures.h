// The portfolio's figures beyond an account's: the average number of
// stocks held; turnover = bought plus sold value without fees / 2 / mean
// equity × 252 / (days − 1); annualised volatility = the daily returns'
// deviation × √252; and against the benchmark: its own figures, beta =
// covariance of the daily returns / the benchmark's variance, alpha =
// (mean daily return − beta × the benchmark's) × 252, tracking error = the
// deviation of the daily difference × √252, information ratio = mean
// daily difference × 252 / tracking error.
#pragma once

#include "monthlyreturns.h"

#include "account/report.h"

#include <QDate>
#include <optional>
#include <vector>

// One day of the portfolio, at its close.
struct PortfolioDay
{
    QDate date;
    Money cash = 0;
    int positions = 0; // stocks held
    Money invested = 0; // their shares × last closes
    Money equity = 0;
    Money benchmark = 0; // 0 without one
};

struct BenchmarkFigures
{
    SeriesFigures series;
    std::optional<double> beta; // none without spread in the benchmark
    std::optional<double> alpha;
    std::optional<double> trackingError; // none for fewer than three days
    std::optional<double> informationRatio; // none without spread in the difference
};

struct PortfolioFigures
{
    SeriesFigures account;
    double averageHeld = 0;
    std::optional<double> turnover; // none for a single day
    std::optional<double> volatility; // none for fewer than three days
    std::optional<BenchmarkFigures> benchmark;
    std::vector<YearReturns> monthly;
};

// days not empty; traded: bought plus sold value, without fees.
PortfolioFigures portfolioFigures(Money capital, const std::vector<PortfolioDay> &days, Money traded,
                                  bool withBenchmark);
