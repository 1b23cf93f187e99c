// The portfolio's charts: its equity beside the benchmark's, and beneath
// it each one's drawdown from its running peak, in percent, over the days.
#pragma once

#include "portfolio/portfoliorun.h"

#include <QChart>

QChart *portfolioEquityChart(const PortfolioResult &result, bool withBenchmark);
QChart *portfolioDrawdownChart(const PortfolioResult &result, bool withBenchmark);
