// The days of a day file's backtest that an ex-rights gap spoils: the gap
// lies between two of the day's 60 rows or its horizon's rows, so the
// averages or the followed prices mix unadjusted prices from before and
// after it. They are left out, counted apart and in no rate. A gap on an
// ex-date row is none: its event explains it and adjusts the prices.
#pragma once

#include "dailyprices.h"

#include "events/exrightsevent.h"

#include <QString>
#include <vector>

// One flag per row; all false for a file that is no day file of an A share.
std::vector<bool> exRightsDays(const QString &fileName, const std::vector<DailyPrices> &rows, int horizon,
                               const events::PlacedEvents &placed = {});
