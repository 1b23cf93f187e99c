// Each of the portfolio's counts at its bounds and just beyond them, as a
// preference and as the command's option.
#pragma once

#include "portfolio/portfoliobounds.h"
#include "settings/preferences.h"

// One value tried on one count, in a form that serves both ways of setting it: through the stored
// preference and through the command's option.
struct BoundCase
{
    const char *name;
    preferences::Setting setting;
    const char *option;
    // Points at the bound itself, so a test can compare its behaviour or message with the limits
    // in force.
    const CountBound *bound;
    int value;
    // Whether the value is accepted; false means it lies just outside the bound.
    bool taken;
};

// Four rows for each count: both limits, which are taken, and their nearest neighbours outside,
// which are not. Positions and horizon run from 1 to 1000, so 1000 passes and 1001 fails; minimum
// trades run from 0 to 100000, so there zero is valid and -1 is the first refused. The values are
// written out and not read from the bounds, so changing a limit makes these rows disagree until
// they are updated too.
inline const BoundCase kBoundCases[] = {
    {"positions at the lowest", preferences::Setting::Positions, "--positions", &portfoliobounds::kPositions, 1, true},
    {"positions below the lowest", preferences::Setting::Positions, "--positions", &portfoliobounds::kPositions, 0, false},
    {"positions at the highest", preferences::Setting::Positions, "--positions", &portfoliobounds::kPositions, 1000, true},
    {"positions above the highest", preferences::Setting::Positions, "--positions", &portfoliobounds::kPositions, 1001,
     false},
    {"horizon at the lowest", preferences::Setting::Horizon, "--horizon", &portfoliobounds::kHorizon, 1, true},
    {"horizon below the lowest", preferences::Setting::Horizon, "--horizon", &portfoliobounds::kHorizon, 0, false},
    {"horizon at the highest", preferences::Setting::Horizon, "--horizon", &portfoliobounds::kHorizon, 1000, true},
    {"horizon above the highest", preferences::Setting::Horizon, "--horizon", &portfoliobounds::kHorizon, 1001, false},
    {"minimum trades at the lowest", preferences::Setting::MinimumTrades, "--min-trades",
     &portfoliobounds::kMinimumTrades, 0, true},
    {"minimum trades below the lowest", preferences::Setting::MinimumTrades, "--min-trades",
     &portfoliobounds::kMinimumTrades, -1, false},
    {"minimum trades at the highest", preferences::Setting::MinimumTrades, "--min-trades",
     &portfoliobounds::kMinimumTrades, 100000, true},
    {"minimum trades above the highest", preferences::Setting::MinimumTrades, "--min-trades",
     &portfoliobounds::kMinimumTrades, 100001, false},
};
