// The returns as tables: the monthly returns year by month with each
// year's, and the sweep's lines, each shaded in the market's colours where
// it is a return; the sweep's total returns also as a heat map, numbers of
// positions down, horizons across.
#pragma once

#include "celltablemodel.h"

#include "charts/marketcolours.h"
#include "portfolio/monthlyreturns.h"
#include "portfolio/portfoliosweep.h"

// Which days of the run a heat map shows.
enum class SweepPart { Whole, BeforeSplit, AfterSplit };

CellTable monthlyTable(const std::vector<YearReturns> &years, const MarketColours &colours);
CellTable sweepTable(const std::vector<SweepLine> &lines);
// The part's figures of every line; a combination not swept is empty.
CellTable heatMapTable(const std::vector<SweepLine> &lines, SweepPart part, const MarketColours &colours);
