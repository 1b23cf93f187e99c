// The days of a day file's backtest that an ex-rights gap spoils: the gap
// lies between two of the day's 60 rows or its horizon's rows, so the
// averages or the followed prices mix unadjusted prices from before and
// after it. They are left out, counted apart and in no rate. A gap on an
// ex-date row is none: its event explains it and adjusts the prices.
#pragma once

#include "dailyprices.h"

#include "bars/exrights.h"
#include "events/exrightsevent.h"

#include <QString>
#include <vector>

// One flag per row; all false for a file that is no day file of an A share.
std::vector<bool> exRightsDays(const QString &fileName, const std::vector<DailyPrices> &rows, int horizon,
                               const events::PlacedEvents &placed = {});

// The rows g whose open lies beyond the limit from the close of row g-1
// and that are no ex-date row; none for a file that is no day file of an
// A share.
std::vector<qsizetype> exRightsGaps(const QString &fileName, const std::vector<DailyPrices> &rows,
                                    const events::PlacedEvents &placed);
// The same from the rows' opens and closes in ticks.
std::vector<qsizetype> exRightsGaps(const QString &fileName, const std::vector<exrights::PriceRow> &rows,
                                    const events::PlacedEvents &placed);
// One flag per row of rowCount: the days whose rows s-59 … s+horizon span
// one of the gaps.
std::vector<bool> daysAroundGaps(const std::vector<qsizetype> &gaps, qsizetype rowCount, int horizon);
