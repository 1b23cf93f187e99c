// IEEE binary128, the long double of arm64, to the software extended type.
#pragma once

#include "softextended.h"

#include <cstdint>

namespace soft {

// The value of the two halves of a binary128, rounded to nearest even;
// raises no flag. Both formats have a 15-bit exponent with the same bias,
// so only the significand is rounded.
SoftExtended fromBinary128(std::uint64_t high, std::uint64_t low);

} // namespace soft
