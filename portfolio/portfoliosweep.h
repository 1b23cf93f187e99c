// The portfolio over every combination of positions and horizons, the
// stocks read once: each combination's total and annualised return,
// maximum drawdown, Sharpe ratio and trades; with a split date, the same
// for the run's days before it and from it on (trades by buy date), so
// the best combination of the past can be checked against the days after.
#pragma once

#include "portfolioinput.h"
#include "portfoliostop.h"

#include "account/report.h"

#include <QByteArray>
#include <QThreadPool>
#include <optional>

struct SweepFigures
{
    SeriesFigures series;
    int trades = 0;
};

struct SweepLine
{
    int positions = 0;
    int horizon = 0;
    SweepFigures whole;
    std::optional<SweepFigures> before; // with a split inside the run
    std::optional<SweepFigures> after;
    LastEvening evening; // of the whole run: the next trading day's orders
};

// horizons as market.records holds them; rules give the rest. The lines by
// horizon, then by positions. The runs go to the pool's threads; stopped is
// asked before each, so a stop waits for the runs under way at most. Throws
// PortfolioStopped.
std::vector<SweepLine> sweepPortfolio(const PortfolioMarket &market, const std::vector<QDate> &calendar,
                                      const std::vector<int> &positions, const std::vector<int> &horizons,
                                      const PortfolioRules &rules, const QDate &split, const StopHook &stopped,
                                      QThreadPool *pool = QThreadPool::globalInstance());
QByteArray sweepCsv(const std::vector<SweepLine> &lines);
QString sweepText(const std::vector<SweepLine> &lines);
