// The 80-bit extended real in software: sign, 15-bit exponent biased by
// 16383 and a 64-bit significand with its explicit integer bit, laid out as
// the x87 stores it. Every operation rounds to nearest, ties to even, at 64
// bits, and yields what the x87 yields with all exceptions masked, bit for
// bit, raising the same sticky flags (see softflags()).
#pragma once

#include <cstdint>
#include <limits>

class SoftExtended
{
public:
    // Zero, like a value-initialised long double.
    constexpr SoftExtended() = default;
    // Integers and doubles convert exactly (a signalling NaN becomes quiet
    // and raises invalid, a denormal raises the denormal flag).
    SoftExtended(int value) : SoftExtended(static_cast<std::int64_t>(value)) {}
    SoftExtended(long value) : SoftExtended(fromInteger(value)) {}
    SoftExtended(long long value) : SoftExtended(fromInteger(value)) {}
    SoftExtended(unsigned value) : SoftExtended(fromInteger(value)) {}
    SoftExtended(double value);
    // The platform's long double, for literals: bit for bit where it is the
    // x87 format, otherwise rounded to nearest from its wider format.
    SoftExtended(long double value);

    static constexpr SoftExtended fromBits(std::uint16_t signExponent, std::uint64_t significand)
    {
        SoftExtended v;
        v.significand_ = significand;
        v.signExponent_ = signExponent;
        return v;
    }
    // significand x 2^exponent, exact for a significand whose top bit is set
    // and a result in the normal range.
    static constexpr SoftExtended scaled(std::uint64_t significand, int exponent)
    {
        return fromBits(static_cast<std::uint16_t>(exponent + kBias + 63), significand);
    }
    constexpr std::uint64_t significand() const { return significand_; }
    constexpr std::uint16_t signExponent() const { return signExponent_; }

    friend SoftExtended operator+(SoftExtended a, SoftExtended b);
    friend SoftExtended operator-(SoftExtended a, SoftExtended b);
    friend SoftExtended operator*(SoftExtended a, SoftExtended b);
    friend SoftExtended operator/(SoftExtended a, SoftExtended b);
    // The sign flips, even of a NaN; no flag.
    friend constexpr SoftExtended operator-(SoftExtended a)
    {
        return fromBits(static_cast<std::uint16_t>(a.signExponent_ ^ kSignBit), a.significand_);
    }
    SoftExtended &operator+=(SoftExtended b) { return *this = *this + b; }
    SoftExtended &operator-=(SoftExtended b) { return *this = *this - b; }
    SoftExtended &operator*=(SoftExtended b) { return *this = *this * b; }
    SoftExtended &operator/=(SoftExtended b) { return *this = *this / b; }

    // < > <= >= signal invalid on any NaN, == and != only on a signalling one.
    friend bool operator==(SoftExtended a, SoftExtended b);
    friend bool operator!=(SoftExtended a, SoftExtended b) { return !(a == b); }
    friend bool operator<(SoftExtended a, SoftExtended b);
    friend bool operator>(SoftExtended a, SoftExtended b) { return b < a; }
    friend bool operator<=(SoftExtended a, SoftExtended b);
    friend bool operator>=(SoftExtended a, SoftExtended b) { return b <= a; }

    // Narrowing, rounded to nearest even; overflow gives infinity.
    explicit operator double() const;
    // The platform's long double: exact where it is the x87 format or
    // binary128, else the nearest double. For text in other formats only.
    explicit operator long double() const;

    static constexpr int kBias = 16383;
    static constexpr std::uint16_t kSignBit = 0x8000;
    static constexpr std::uint16_t kMaxExponent = 0x7FFF;

private:
    template <typename Int>
    static SoftExtended fromInteger(Int value);

    std::uint64_t significand_ = 0;
    std::uint16_t signExponent_ = 0;
};

namespace soft {

// The sticky flags (fpflags bits) of this thread's software arithmetic.
unsigned flags();
void setFlags(unsigned flags);

// To an integer, rounded to nearest even; a NaN, an infinity or a value
// beyond the range is invalid and gives the smallest integer.
std::int64_t toInt64(SoftExtended x);
std::int32_t toInt32(SoftExtended x);
// To the nearest integral value, ties to even, the sign kept.
SoftExtended roundToIntegral(SoftExtended x);

} // namespace soft

template <>
class std::numeric_limits<SoftExtended>
{
public:
    static constexpr bool is_specialized = true;
    static constexpr bool is_signed = true;
    static constexpr bool is_iec559 = true;
    static constexpr bool has_infinity = true;
    static constexpr bool has_quiet_NaN = true;
    static constexpr bool has_signaling_NaN = true;
    static constexpr bool has_denorm_loss = true;
    static constexpr float_denorm_style has_denorm = denorm_present;
    static constexpr float_round_style round_style = round_to_nearest;
    static constexpr int radix = 2;
    static constexpr int digits = 64;
    static constexpr int digits10 = 18;
    static constexpr int max_digits10 = 21;
    static constexpr int min_exponent = -16381;
    static constexpr int max_exponent = 16384;
    static constexpr int min_exponent10 = -4931;
    static constexpr int max_exponent10 = 4932;

    static constexpr SoftExtended min() { return SoftExtended::fromBits(1, kIntegerBit); }
    static constexpr SoftExtended max() { return SoftExtended::fromBits(0x7FFE, ~std::uint64_t(0)); }
    static constexpr SoftExtended lowest() { return -max(); }
    static constexpr SoftExtended epsilon() { return SoftExtended::fromBits(0x3FFF - 63, kIntegerBit); }
    static constexpr SoftExtended denorm_min() { return SoftExtended::fromBits(0, 1); }
    static constexpr SoftExtended infinity() { return SoftExtended::fromBits(0x7FFF, kIntegerBit); }
    static constexpr SoftExtended quiet_NaN() { return SoftExtended::fromBits(0x7FFF, kIntegerBit | kQuietBit); }
    static constexpr SoftExtended signaling_NaN() { return SoftExtended::fromBits(0x7FFF, kIntegerBit | 1); }

private:
    static constexpr std::uint64_t kIntegerBit = std::uint64_t(1) << 63;
    static constexpr std::uint64_t kQuietBit = std::uint64_t(1) << 62;
};
