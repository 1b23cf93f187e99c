// Tests classify extended reals by their bits, so that the same checks
// hold for the hardware and the software type.
#pragma once

#include "platform/extended.h"

namespace extendedbits {

inline int biasedExponent(Extended x)
{
    return extended::bitsOf(x).signExponent & extended::kMaxExponent;
}

inline bool isFinite(Extended x)
{
    return biasedExponent(x) != extended::kMaxExponent;
}

inline bool isNegative(Extended x)
{
    return (extended::bitsOf(x).signExponent & extended::kSignBit) != 0;
}

inline bool isDenormal(Extended x)
{
    return biasedExponent(x) == 0 && extended::bitsOf(x).significand != 0;
}

inline Extended magnitude(Extended x)
{
    return extended::fromBits(static_cast<std::uint16_t>(biasedExponent(x)), extended::bitsOf(x).significand);
}

} // namespace extendedbits
