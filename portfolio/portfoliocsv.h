// The portfolio's CSV files, written as simulate's are (RFC 4180, UTF-8,
// CR LF, header first, money to the fen with "."): the trades, simulate's
// columns between the stock's market and code with its name and its
// industry, in order of buy date, then code; the equity of each day beside the benchmark; the monthly returns
// as a year's row of twelve months and the year, six decimals.
#pragma once

#include "portfoliorun.h"

#include <QByteArray>

QByteArray portfolioTradesCsv(const std::vector<PortfolioStock> &stocks, const PortfolioResult &result);
QByteArray portfolioEquityCsv(const PortfolioResult &result, bool withBenchmark);
QByteArray monthlyReturnsCsv(const std::vector<YearReturns> &years);
