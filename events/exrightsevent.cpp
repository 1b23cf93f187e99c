#include "exrightsevent.h"

namespace {

using Wide = __int128;

constexpr Wide kTen = 10;

Wide pow10(int exponent)
{
    Wide value = 1;
    for (int i = 0; i < exponent; ++i)
        value *= kTen;
    return value;
}

// num / den rounded half up (towards +infinity at a half), den > 0.
std::int64_t roundHalfUp(Wide num, Wide den)
{
    const Wide twice = 2 * num + den;
    Wide quotient = twice / (2 * den);
    if (twice % (2 * den) < 0)
        --quotient;
    return std::int64_t(quotient);
}

} // namespace

namespace events {

std::int64_t scaleHalfUp(std::int64_t units, const Factor &factor)
{
    return roundHalfUp(Wide(units) * factor.num, Wide(factor.den));
}

// In yuan × 10^12, so that every term is a whole number: C / 10^decimals,
// FenHong and the rights' cost (two micros numbers multiplied).
std::int64_t referencePrice(std::int64_t closeBefore, const Event &event, int decimals)
{
    const Wide micros = kMicrosPerUnit;
    const Wide scale = pow10(decimals);
    const Wide paid = kTen * closeBefore * micros * micros - Wide(event.cashPer10) * micros * scale
                      + Wide(event.rightsPer10) * event.rightsPrice * scale;
    const Wide shares = (kTen * micros + event.rightsPer10 + event.bonusPer10) * micros;
    return roundHalfUp(paid, shares);
}

} // namespace events
