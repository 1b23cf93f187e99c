// The scorecard's summary in the trader's language: the counts, the
// success rate of his predictions with its 95% Wilson interval and their
// mean return, and beside them the backtest's on the same stocks and days.
#pragma once

#include "scorecard.h"

#include <QString>

QString scorecardSummary(const Scorecard &card, int horizon);
// The mean of the closed predictions' returns in hundredths of a per cent,
// rounded half up; none without one.
std::optional<qint64> meanReturn(const Scorecard &card);
