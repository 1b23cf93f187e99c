// A return's shade in the market's colours: the rising colour above 0, the
// falling one below, paler the nearer it is to 0, full at the scale given
// and beyond; none for 0. Pale enough that dark text on it stays readable.
#pragma once

#include "charts/marketcolours.h"

QColor returnColour(double value, double fullScale, const MarketColours &colours);
