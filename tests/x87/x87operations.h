// Every operation the software extended type shares with the x87, run on
// both with the flags cleared before and read after, so that a test or a
// fuzzer only has to compare two outcomes.
#pragma once

#include "platform/extended.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <iomanip>
#include <sstream>
#include <string>

namespace x87check {


// What an operation gives: the bits of its result and the flags it raised.
struct Outcome
{
    std::uint16_t high = 0;
    std::uint64_t low = 0;
    unsigned flags = 0;

    bool operator==(const Outcome &o) const { return high == o.high && low == o.low && flags == o.flags; }
};

template <typename T>
std::uint64_t bitsOf(T value)
{
    static_assert(sizeof value <= sizeof(std::uint64_t));
    std::uint64_t bits = 0;
    std::memcpy(&bits, &value, sizeof value);
    return bits;
}

inline Outcome outcomeOf(long double v, unsigned flags)
{
    const extended::Bits b = extended::bitsOf(v);
    return {b.signExponent, b.significand, flags};
}

inline Outcome outcomeOf(SoftExtended v, unsigned flags)
{
    return {v.signExponent(), v.significand(), flags};
}

// Integers, doubles and truth values: their bits.
template <typename T>
inline Outcome outcomeOf(T v, unsigned flags)
{
    return {0, bitsOf(v), flags};
}

// Pins a value to memory: no folding, no moving across the flag accesses.
template <typename T>
inline void opaque(T &value)
{
    asm volatile("" : "+m"(value) : : "memory");
}

inline std::int64_t toInt64(long double x)
{
    std::int64_t result;
    asm volatile("fistpll %0" : "=m"(result) : "t"(x) : "st");
    return result;
}

inline std::int64_t toInt64(SoftExtended x)
{
    return soft::toInt64(x);
}

inline std::int32_t toInt32(long double x)
{
    std::int32_t result;
    asm volatile("fistpl %0" : "=m"(result) : "t"(x) : "st");
    return result;
}

inline std::int32_t toInt32(SoftExtended x)
{
    return soft::toInt32(x);
}

inline long double roundToIntegral(long double x)
{
    asm volatile("frndint" : "+t"(x));
    return x;
}

inline SoftExtended roundToIntegral(SoftExtended x)
{
    return soft::roundToIntegral(x);
}

// A double operand for the widening: the second operand narrowed in
// software (realistic doubles, denormals, infinities, quiet NaNs) or its
// raw significand bits (signalling NaNs too).
inline double doubleOperand(SoftExtended a, SoftExtended b)
{
    double d = 0;
    if (a.significand() & 1) {
        const std::uint64_t bits = b.significand();
        std::memcpy(&d, &bits, sizeof d);
    } else {
        d = static_cast<double>(b);
    }
    return d;
}

// The operations, each written once for both types.
struct Add { template <typename T> T operator()(T a, T b) const { return a + b; } };
struct Subtract { template <typename T> T operator()(T a, T b) const { return a - b; } };
struct Multiply { template <typename T> T operator()(T a, T b) const { return a * b; } };
struct Divide { template <typename T> T operator()(T a, T b) const { return a / b; } };
// The comparisons of C: < and <= by the signalling fcomi, == by the quiet
// fucomi, named here because compilers differ in the one they emit.
inline bool less(long double a, long double b)
{
    bool above;
    asm volatile("fcomi %%st(1), %%st" : "=@cca"(above) : "t"(b), "u"(a));
    return above;
}

inline bool less(SoftExtended a, SoftExtended b)
{
    return a < b;
}

inline bool lessOrEqual(long double a, long double b)
{
    bool aboveOrEqual;
    asm volatile("fcomi %%st(1), %%st" : "=@ccae"(aboveOrEqual) : "t"(b), "u"(a));
    return aboveOrEqual;
}

inline bool lessOrEqual(SoftExtended a, SoftExtended b)
{
    return a <= b;
}

inline bool equal(long double a, long double b)
{
    bool zero;
    bool ordered;
    asm volatile("fucomi %%st(1), %%st" : "=@ccz"(zero), "=@ccnp"(ordered) : "t"(a), "u"(b));
    return zero && ordered;
}

inline bool equal(SoftExtended a, SoftExtended b)
{
    return a == b;
}

struct Less { template <typename T> bool operator()(T a, T b) const { return less(a, b); } };
struct LessOrEqual { template <typename T> bool operator()(T a, T b) const { return lessOrEqual(a, b); } };
struct Equal { template <typename T> bool operator()(T a, T b) const { return equal(a, b); } };
struct ToInt64 { template <typename T> std::int64_t operator()(T a, T) const { return toInt64(a); } };
struct ToInt32 { template <typename T> std::int32_t operator()(T a, T) const { return toInt32(a); } };
struct RoundToIntegral { template <typename T> T operator()(T a, T) const { return roundToIntegral(a); } };
struct ToDouble { template <typename T> double operator()(T a, T) const { return static_cast<double>(a); } };

template <typename Op>
Outcome onX87(SoftExtended a, SoftExtended b, Op op)
{
    long double x = extended::fromBits(a.signExponent(), a.significand());
    long double y = extended::fromBits(b.signExponent(), b.significand());
    extended::clearFlags();
    opaque(x);
    opaque(y);
    auto result = op(x, y);
    opaque(result);
    return outcomeOf(result, extended::flags());
}

template <typename Op>
Outcome inSoftware(SoftExtended a, SoftExtended b, Op op)
{
    soft::setFlags(0);
    const auto result = op(a, b);
    return outcomeOf(result, soft::flags());
}

// Widening is the one operation whose operand is a double.
inline Outcome fromDoubleOnX87(SoftExtended a, SoftExtended b)
{
    double d = doubleOperand(a, b);
    extended::clearFlags();
    opaque(d);
    long double result = d;
    opaque(result);
    return outcomeOf(result, extended::flags());
}

inline Outcome fromDoubleInSoftware(SoftExtended a, SoftExtended b)
{
    const double d = doubleOperand(a, b);
    soft::setFlags(0);
    const SoftExtended result(d);
    return outcomeOf(result, soft::flags());
}

struct Operation
{
    const char *name;
    Outcome (*x87)(SoftExtended a, SoftExtended b);
    Outcome (*soft)(SoftExtended a, SoftExtended b);
};

template <typename Op>
Operation operation(const char *name)
{
    return {name, [](SoftExtended a, SoftExtended b) { return onX87(a, b, Op()); },
            [](SoftExtended a, SoftExtended b) { return inSoftware(a, b, Op()); }};
}

inline std::string hex(const Outcome &o)
{
    std::ostringstream out;
    out << std::hex << std::setfill('0') << std::setw(4) << o.high << ':' << std::setw(16) << o.low
        << " flags " << std::setw(2) << o.flags;
    return out.str();
}

inline const std::array<Operation, 12> &operations()
{
    static const std::array<Operation, 12> all = {
        operation<Add>("add"), operation<Subtract>("subtract"), operation<Multiply>("multiply"),
        operation<Divide>("divide"), operation<Less>("less"), operation<LessOrEqual>("less_or_equal"),
        operation<Equal>("equal"), operation<ToInt64>("to_int64"), operation<ToInt32>("to_int32"),
        operation<RoundToIntegral>("round_to_integral"), operation<ToDouble>("to_double"),
        Operation{"from_double", fromDoubleOnX87, fromDoubleInSoftware},
    };
    return all;
}

} // namespace x87check
