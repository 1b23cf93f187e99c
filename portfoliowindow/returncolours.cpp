/*
 * Mixes the market's colour for a rise or fall into white, channel by channel, in proportion to
 * the value's size.
 */
#include "returncolours.h"

#include <algorithm>
#include <cmath>

namespace {

// The strongest shade keeps this much white.
constexpr double kStrongest = 0.6;

int blend(int colour, double weight)
{
    constexpr int kWhite = 255;
    return int(std::lround(kWhite + (colour - kWhite) * weight));
}

} // namespace

QColor returnColour(double value, double fullScale, const MarketColours &colours)
{
    if (value == 0 || !(fullScale > 0))
        return {};
    const QColor &base = value > 0 ? colours.rising : colours.falling;
    // At full scale the weight is 0.6, so a channel of 0 becomes 255 - 255 * 0.6 = 102.
    const double weight = kStrongest * std::min(std::abs(value) / fullScale, 1.0);
    return QColor(blend(base.red(), weight), blend(base.green(), weight), blend(base.blue(), weight));
}
