#include "exrightsevent.h"

#include <algorithm>
#include <numeric>

namespace {

constexpr events::Wide kTen = 10;

} // namespace

namespace events {

Wide roundHalfUp(Wide num, Wide den)
{
    const Wide twice = 2 * num + den;
    Wide quotient = twice / (2 * den);
    if (twice % (2 * den) < 0)
        --quotient;
    return quotient;
}

Wide pow10(int exponent)
{
    Wide value = 1;
    for (int i = 0; i < exponent; ++i)
        value *= kTen;
    return value;
}

bool hasEventOn(const PlacedEvents &placed, qint64 row)
{
    return std::any_of(placed.applied.begin(), placed.applied.end(),
                       [row](const AppliedEvent &event) { return event.row == row; });
}

bool multiply(Factor &into, const Factor &by)
{
    const std::int64_t a = std::gcd(into.num, by.den);
    const std::int64_t b = std::gcd(by.num, into.den);
    Factor product;
    if (__builtin_mul_overflow(into.num / a, by.num / b, &product.num)
        || __builtin_mul_overflow(into.den / b, by.den / a, &product.den))
        return false;
    into = product;
    return true;
}

std::int64_t scaleHalfUp(std::int64_t units, const Factor &factor)
{
    return std::int64_t(roundHalfUp(Wide(units) * factor.num, Wide(factor.den)));
}

// In yuan × 10^18, so that every term is a whole number: C / 10^decimals,
// FenHong and the rights' cost (two nanos numbers multiplied). The rights'
// cost may take 120 bits before the price's scale multiplies it: its whole
// multiples of the shares are taken out first, which leaves the quotient
// exact and every term within 128 bits.
std::int64_t referencePrice(std::int64_t closeBefore, const Event &event, int decimals)
{
    const Wide nanos = kNanosPerUnit;
    const Wide scale = pow10(decimals);
    const Wide shares = (kTen * nanos + event.rightsPer10 + event.bonusPer10) * nanos;
    const Wide rightsCost = Wide(event.rightsPer10) * event.rightsPrice;
    const Wide rightsWhole = rightsCost / shares;
    const Wide paid = kTen * closeBefore * nanos * nanos - Wide(event.cashPer10) * nanos * scale
                      + (rightsCost - rightsWhole * shares) * scale;
    return std::int64_t(rightsWhole * scale + roundHalfUp(paid, shares));
}

} // namespace events
