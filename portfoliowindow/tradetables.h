// The run's positions as tables: every trade, bought and sold (or still
// open), and the stocks held at the end, each valued at its last close;
// each stock with today's name and industry.
#pragma once

#include "celltablemodel.h"

#include "portfolio/portfoliorun.h"

CellTable tradesTable(const std::vector<PortfolioStock> &stocks, const PortfolioResult &result);
CellTable openPositionsTable(const std::vector<PortfolioStock> &stocks, const PortfolioResult &result);
// The run with its open trades only, as the trades' CSV writes them.
PortfolioResult withOpenTradesOnly(const PortfolioResult &result);
