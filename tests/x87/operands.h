// Operands for comparing the software extended type with the x87: random
// bit patterns over the whole format, and values placed where rounding,
// range and conversions have their edges.
#pragma once

#include "platform/softextended.h"

#include <cstdint>

namespace x87check {

// splitmix64: fast, and the same sequence on every machine.
class Random
{
public:
    explicit Random(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next()
    {
        std::uint64_t z = (state_ += 0x9E3779B97F4A7C15u);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9u;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBu;
        return z ^ (z >> 31);
    }
    unsigned below(unsigned n) { return static_cast<unsigned>(next() % n); }

private:
    std::uint64_t state_;
};

struct OperandPair
{
    SoftExtended a;
    SoftExtended b;
};

// One operand from a mix of kinds: any encoding, the whole exponent range,
// the edges of overflow and underflow, short significands, integer and
// double limits, infinities and NaNs.
SoftExtended randomOperand(Random &random);
// Two operands, the second often made from the first: equal, opposite,
// nearly equal (cancellation), or half an ulp of it (exact ties).
OperandPair randomPair(Random &random);

} // namespace x87check
