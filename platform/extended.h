// The one extended-real type of the program and what its users need beyond
// arithmetic: its bits, exact constants, rounding to an integer and the
// sticky IEEE flags. On x86-64 it is the x87's long double unless the build
// asks for the software type (PROJECT1_SOFT_EXTENDED); on every other
// processor it is the software type, with the very same results.
#pragma once

#include "fpflags.h"
#include "softextended.h"

#include <cstdint>
#include <limits>

#if !defined(PROJECT1_SOFT_EXTENDED) && !defined(__x86_64__)
#define PROJECT1_SOFT_EXTENDED 1
#endif

#if PROJECT1_SOFT_EXTENDED
using Extended = SoftExtended;
#else
using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits == 64,
              "the hardware type must be the x87 extended format with a 64-bit significand");
#endif

namespace extended {

constexpr int kBias = SoftExtended::kBias;
constexpr std::uint16_t kSignBit = SoftExtended::kSignBit;
constexpr std::uint16_t kMaxExponent = SoftExtended::kMaxExponent;

// The fields as the x87 stores them.
struct Bits
{
    std::uint64_t significand = 0;
    std::uint16_t signExponent = 0;
};

#if PROJECT1_SOFT_EXTENDED

constexpr Extended scaled(std::uint64_t significand, int exponent)
{
    return SoftExtended::scaled(significand, exponent);
}
inline Bits bitsOf(Extended x)
{
    return {x.significand(), x.signExponent()};
}
inline Extended fromBits(std::uint16_t signExponent, std::uint64_t significand)
{
    return SoftExtended::fromBits(signExponent, significand);
}
inline std::int64_t roundToInt64(Extended x)
{
    return soft::toInt64(x);
}
inline unsigned flags()
{
    return soft::flags();
}
inline void clearFlags()
{
    soft::setFlags(0);
}
inline void setFlags(unsigned saved)
{
    soft::setFlags(saved);
}

#else

// significand x 2^exponent, exact for a significand whose top bit is set
// and a result in the normal range: the compiler only doubles or halves.
constexpr Extended scaled(std::uint64_t significand, int exponent)
{
    Extended v = static_cast<Extended>(significand);
    for (; exponent > 0; --exponent)
        v *= 2;
    for (; exponent < 0; ++exponent)
        v /= 2;
    return v;
}
Bits bitsOf(Extended x);
Extended fromBits(std::uint16_t signExponent, std::uint64_t significand);
// fistp in the x87's rounding (nearest, ties to even); beyond the range it
// is invalid and gives the smallest integer.
inline std::int64_t roundToInt64(Extended x)
{
    std::int64_t result;
    asm volatile("fistpll %0" : "=m"(result) : "t"(x) : "st");
    return result;
}
// The status word's flags, read and cleared directly: the C library's
// fenv functions save and load the whole environment each time.
inline unsigned flags()
{
    std::uint16_t status;
    asm volatile("fnstsw %0" : "=am"(status) : : "memory");
    return status & fpflags::kAll;
}
inline void clearFlags()
{
    asm volatile("fnclex" : : : "memory");
}
void setFlags(unsigned saved);

#endif

inline bool isInfinite(Extended x)
{
    const Bits b = bitsOf(x);
    return (b.signExponent & kMaxExponent) == kMaxExponent && b.significand == std::uint64_t(1) << 63;
}

} // namespace extended
