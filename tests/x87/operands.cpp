#include "operands.h"

#include <limits>

namespace x87check {

namespace {

constexpr std::uint64_t kIntegerBit = std::uint64_t(1) << 63;
constexpr int kBias = SoftExtended::kBias;

constexpr int kLargestExponent = 0x7FFE;

// A finite value of random sign; the exponent is kept in the format's range.
SoftExtended make(Random &random, int exponent, std::uint64_t significand)
{
    const std::uint16_t sign = (random.next() & 1) ? SoftExtended::kSignBit : 0;
    const int kept = exponent < 0 ? 0 : exponent > kLargestExponent ? kLargestExponent : exponent;
    return SoftExtended::fromBits(static_cast<std::uint16_t>(sign | kept), significand);
}

// An exponent for b that puts a x b or a / b just around the largest or the
// smallest normal exponent.
int edgePartner(Random &random, int exponent)
{
    const int targets[] = {
        kLargestExponent + kBias - exponent, // product near overflow
        1 + kBias - exponent,                // product near underflow
        exponent + kBias - kLargestExponent, // quotient near overflow
        exponent + kBias - 1,                // quotient near underflow
    };
    return targets[random.below(4)] + static_cast<int>(random.below(7)) - 3;
}

// A significand with few bits below the top ones: exact results and ties.
std::uint64_t shortSignificand(Random &random)
{
    const unsigned kept = random.below(64);
    return kIntegerBit | (random.next() & ~((std::uint64_t(1) << (63 - kept)) - 1) & ~kIntegerBit);
}

// A significand of all ones or all zeros below a random bit: carries.
std::uint64_t carrySignificand(Random &random)
{
    const std::uint64_t low = (std::uint64_t(1) << random.below(64)) - 1;
    return (random.next() & 1) ? kIntegerBit | low : kIntegerBit | ~low;
}

std::uint64_t normalSignificand(Random &random)
{
    switch (random.below(3)) {
    case 0:
        return shortSignificand(random);
    case 1:
        return carrySignificand(random);
    default:
        return kIntegerBit | random.next();
    }
}

SoftExtended special(Random &random)
{
    using Limits = std::numeric_limits<SoftExtended>;
    const SoftExtended values[] = {
        SoftExtended(),       Limits::infinity(),   Limits::quiet_NaN(), Limits::signaling_NaN(),
        Limits::max(),        Limits::min(),        Limits::denorm_min(),
        SoftExtended::fromBits(0, ~kIntegerBit),     // largest denormal
        SoftExtended::fromBits(0xFFFF, 0xC000000000000000), // real indefinite
        SoftExtended::fromBits(0x7FFF, 0),          // pseudo-infinity
        SoftExtended::fromBits(0, kIntegerBit),     // pseudo-denormal
    };
    const SoftExtended v = values[random.below(sizeof values / sizeof values[0])];
    return (random.next() & 1) ? -v : v;
}

// Around 2^31 and 2^63, and halves: the integer conversions' edges.
SoftExtended nearInteger(Random &random)
{
    const int top = random.below(3) == 0 ? 31 : random.below(2) == 0 ? 63 : static_cast<int>(random.below(64));
    const int exponent = kBias + top - 1 + static_cast<int>(random.below(3));
    return make(random, exponent, normalSignificand(random));
}

// Around the double's largest value, its smallest normal and its denormals.
SoftExtended nearDoubleLimit(Random &random)
{
    static constexpr int kEdges[] = {1024, -1022, -1074, -1075, -1040};
    const int edge = kEdges[random.below(sizeof kEdges / sizeof kEdges[0])];
    const int exponent = kBias + edge - 2 + static_cast<int>(random.below(4));
    return make(random, exponent, normalSignificand(random));
}

} // namespace

SoftExtended randomOperand(Random &random)
{
    switch (random.below(9)) {
    case 0: // any encoding at all, unnormals and pseudo-NaNs included
        return SoftExtended::fromBits(static_cast<std::uint16_t>(random.next()), random.next());
    case 1: // near overflow
        return make(random, kLargestExponent - static_cast<int>(random.below(70)), normalSignificand(random));
    case 2: // denormals, pseudo-denormals and the smallest normals
        if (random.below(2) == 0)
            return make(random, 0, random.next() >> random.below(64));
        return make(random, 1 + static_cast<int>(random.below(70)), normalSignificand(random));
    case 3: // ordinary magnitudes
        return make(random, kBias - 70 + static_cast<int>(random.below(140)), normalSignificand(random));
    case 4:
        return special(random);
    case 5:
        return nearInteger(random);
    case 6:
        return nearDoubleLimit(random);
    default: // the whole exponent range
        return make(random, 1 + static_cast<int>(random.below(kLargestExponent)), normalSignificand(random));
    }
}

OperandPair randomPair(Random &random)
{
    const SoftExtended a = randomOperand(random);
    const int exponent = a.signExponent() & 0x7FFF;
    switch (random.below(8)) {
    case 0:
        return {a, random.below(2) == 0 ? a : -a};
    case 1: // cancellation: the same magnitude with other low bits
        return {a, SoftExtended::fromBits(static_cast<std::uint16_t>(a.signExponent() ^ SoftExtended::kSignBit),
                                          a.significand() ^ (random.next() >> random.below(64)))};
    case 2: // half an ulp of a, or a near multiple of it: ties in sums
        return {a, make(random, exponent - 64 + static_cast<int>(random.below(3)), shortSignificand(random))};
    case 3:
        return {a, make(random, edgePartner(random, exponent), normalSignificand(random))};
    default:
        return {a, randomOperand(random)};
    }
}

} // namespace x87check
