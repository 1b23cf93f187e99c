#include "rounddec.h"

#include "pow10.h"

#include "platform/fpenv.h"

#include <cstdint>

namespace {

// Up to 10^27 every power of ten is an integer the 64-bit significand
// holds exactly (5^27 < 2^63), so the table's entry is the very value
// squaring gives, at no cost.
constexpr int kLargestExactPower = 27;

// 10^|n| by squaring from 10; a negative n takes the reciprocal.
Extended powerOfTen(int n)
{
    if (n >= 0 && n <= kLargestExactPower)
        return tens::kTableA[std::size_t(n)];
    Extended result = 1;
    Extended base = 10;
    for (unsigned rest = n < 0 ? 0u - static_cast<unsigned>(n) : static_cast<unsigned>(n); rest != 0; rest >>= 1) {
        if (rest & 1u)
            result = fpenv::mul(result, base);
        if (rest > 1)
            base = fpenv::mul(base, base);
    }
    return n < 0 ? fpenv::div(1, result) : result;
}

} // namespace

double rounddec(int n, double x)
{
    const Extended f = powerOfTen(n);
    const std::int64_t r = fpenv::toInt64(fpenv::mul(f, x));
    return fpenv::toDouble(fpenv::div(static_cast<Extended>(r), f));
}
