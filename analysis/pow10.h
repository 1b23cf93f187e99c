// Scaling by powers of ten with three small tables of extended reals:
// A[k] = 10^k (k < 32), B[k] = 10^(32k) (k < 16), C[k] = 10^(512k) (k < 10),
// each entry the extended real nearest to its power. 10^p is applied as
// up to three multiplications (or divisions for negative p), each rounded.
// (The namespace is not "pow10": that name is a GCC built-in function.)
#pragma once

#include "platform/extended.h"

#include <array>

namespace tens {

extern const std::array<Extended, 32> kTableA;
extern const std::array<Extended, 16> kTableB; // entry 0 unused (1)
extern const std::array<Extended, 10> kTableC; // entry 0 unused (1)

// value scaled by 10^power, in plain masked arithmetic (callers decide
// what an overflow means). |power| >= 5120 with power < 0 gives zero;
// a positive power must stay below 5120.
Extended scale(Extended value, int power);

} // namespace tens
