#include "softextended.h"

#include "binary128.h"
#include "fpflags.h"

#include <cstring>
#include <utility>

namespace {

using u64 = std::uint64_t;
using u128 = unsigned __int128;

constexpr int kBias = SoftExtended::kBias;
constexpr int kMaxExponent = SoftExtended::kMaxExponent;
constexpr u64 kIntegerBit = u64(1) << 63;
constexpr u64 kQuietBit = u64(1) << 62;
// The x87's "real indefinite": the NaN an invalid operation makes.
constexpr SoftExtended kDefaultNaN = SoftExtended::fromBits(0xFFFF, kIntegerBit | kQuietBit);

thread_local unsigned softFlags = 0;

void raise(unsigned flags)
{
    softFlags |= flags;
}

// The fields of an operand; a denormal carries the exponent 1 so that
// value = significand x 2^(exponent - kBias - 63) holds for every finite one.
struct Operand
{
    bool negative;
    int exponent;
    u64 significand;
};

enum class Kind { Zero, Finite, Denormal, Infinity, QuietNaN, SignalingNaN, Unsupported };

Kind kindOf(SoftExtended v)
{
    const int e = v.signExponent() & kMaxExponent;
    const u64 s = v.significand();
    if (e == kMaxExponent) {
        if (!(s & kIntegerBit))
            return Kind::Unsupported; // pseudo-infinity or pseudo-NaN
        if (s == kIntegerBit)
            return Kind::Infinity;
        return (s & kQuietBit) ? Kind::QuietNaN : Kind::SignalingNaN;
    }
    if (e == 0)
        return s == 0 ? Kind::Zero : Kind::Denormal; // pseudo-denormals too
    return (s & kIntegerBit) ? Kind::Finite : Kind::Unsupported; // unnormal
}

bool isNaN(Kind k)
{
    return k == Kind::QuietNaN || k == Kind::SignalingNaN;
}

Operand operandOf(SoftExtended v)
{
    const int e = v.signExponent() & kMaxExponent;
    return {(v.signExponent() & SoftExtended::kSignBit) != 0, e == 0 ? 1 : e, v.significand()};
}

// The two operands of an arithmetic operation, classified.
struct Binary
{
    Kind ka;
    Kind kb;
    Operand a;
    Operand b;
    bool negative; // the sign of a product or quotient

    bool either(Kind k) const { return ka == k || kb == k; }
};

std::uint16_t signField(bool negative)
{
    return negative ? SoftExtended::kSignBit : 0;
}

SoftExtended zero(bool negative)
{
    return SoftExtended::fromBits(signField(negative), 0);
}

SoftExtended infinity(bool negative)
{
    return SoftExtended::fromBits(static_cast<std::uint16_t>(signField(negative) | kMaxExponent), kIntegerBit);
}

SoftExtended quieted(SoftExtended nan)
{
    return SoftExtended::fromBits(nan.signExponent(), nan.significand() | kQuietBit);
}

// The result of an operation with a NaN or an unsupported operand, or
// nothing when neither operand is one. An unsupported encoding or a
// signalling NaN is invalid; of two NaNs the one with the larger
// significand (as stored, before quieting) wins.
bool propagateNaN(SoftExtended a, Kind ka, SoftExtended b, Kind kb, SoftExtended &result)
{
    if (ka == Kind::Unsupported || kb == Kind::Unsupported) {
        raise(fpflags::kInvalid);
        result = kDefaultNaN;
        return true;
    }
    if (!isNaN(ka) && !isNaN(kb))
        return false;
    if (ka == Kind::SignalingNaN || kb == Kind::SignalingNaN)
        raise(fpflags::kInvalid);
    if (isNaN(ka) && isNaN(kb)) {
        const u64 sa = a.significand();
        const u64 sb = b.significand();
        result = quieted(sa > sb || (sa == sb && !(a.signExponent() & SoftExtended::kSignBit)) ? a : b);
    } else {
        result = quieted(isNaN(ka) ? a : b);
    }
    return true;
}

// Fills `operands`, or gives the NaN result of an operation that has one.
bool classify(SoftExtended a, SoftExtended b, Binary &operands, SoftExtended &nanResult)
{
    const Kind ka = kindOf(a);
    const Kind kb = kindOf(b);
    if (propagateNaN(a, ka, b, kb, nanResult))
        return false;
    operands = {ka, kb, operandOf(a), operandOf(b), false};
    operands.negative = operands.a.negative != operands.b.negative;
    return true;
}

SoftExtended invalid()
{
    raise(fpflags::kInvalid);
    return kDefaultNaN;
}

void noteDenormals(const Binary &o)
{
    if (o.either(Kind::Denormal))
        raise(fpflags::kDenormal);
}

// x >> count, the bits shifted out kept as a sticky lowest bit.
u128 shiftRightJamming(u128 x, int count)
{
    if (count <= 0)
        return x;
    if (count >= 128)
        return x != 0 ? 1 : 0;
    return (x >> count) | ((x << (128 - count)) != 0 ? 1 : 0);
}

int leadingZeros(u128 x)
{
    const u64 high = static_cast<u64>(x >> 64);
    return high != 0 ? __builtin_clzll(high) : 64 + __builtin_clzll(static_cast<u64>(x));
}

// An integer, exactly.
SoftExtended packInteger(bool negative, u64 magnitude)
{
    if (magnitude == 0)
        return zero(negative);
    const int shift = __builtin_clzll(magnitude);
    return SoftExtended::fromBits(static_cast<std::uint16_t>(signField(negative) | (kBias + 63 - shift)),
                                  magnitude << shift);
}

// Whether rounding `kept` with the bits below it (`rest`, as a fraction of
// 2^64) carries into a new leading bit: all ones, and at least a half (a tie
// goes up, kept being odd).
bool carriesOut(u64 kept, u64 allOnes, u64 rest)
{
    return kept == allOnes && rest >= (u64(1) << 63);
}

// Rounds value = wide x 2^(exponent - kBias - 127) to 64 bits, nearest
// even. As on the x87, a result is tiny when it lies below the normal range
// after rounding to 64 bits with an unbounded exponent, and a tiny result
// raises underflow only when it is also inexact.
SoftExtended roundAndPack(bool negative, int exponent, u128 wide)
{
    if (wide == 0)
        return zero(negative);
    const int shift = leadingZeros(wide);
    wide <<= shift;
    exponent -= shift;
    const bool tiny =
        exponent < 0 || (exponent == 0 && !carriesOut(static_cast<u64>(wide >> 64), ~u64(0), static_cast<u64>(wide)));
    if (exponent < 1) {
        wide = shiftRightJamming(wide, 1 - exponent);
        exponent = 0;
    }
    u64 significand = static_cast<u64>(wide >> 64);
    const u64 rest = static_cast<u64>(wide);
    if (rest != 0) {
        raise(fpflags::kInexact | (tiny ? fpflags::kUnderflow : 0));
        const u64 half = u64(1) << 63;
        if (rest > half || (rest == half && (significand & 1))) {
            ++significand;
            if (significand == 0) {
                significand = kIntegerBit;
                ++exponent;
            } else if (exponent == 0 && (significand & kIntegerBit)) {
                exponent = 1; // rounded up into the normal range
            }
        }
    }
    if (exponent >= kMaxExponent) {
        raise(fpflags::kOverflow | fpflags::kInexact);
        return infinity(negative);
    }
    return SoftExtended::fromBits(static_cast<std::uint16_t>(signField(negative) | exponent), significand);
}

SoftExtended addMagnitudes(Operand a, Operand b, bool negative)
{
    if (a.exponent < b.exponent)
        std::swap(a, b);
    const u128 wa = u128(a.significand) << 62;
    const u128 wb = shiftRightJamming(u128(b.significand) << 62, a.exponent - b.exponent);
    return roundAndPack(negative, a.exponent + 2, wa + wb);
}

SoftExtended subtractMagnitudes(Operand a, Operand b, bool negative)
{
    if (a.exponent < b.exponent || (a.exponent == b.exponent && a.significand < b.significand)) {
        std::swap(a, b);
        negative = !negative;
    }
    if (a.exponent == b.exponent && a.significand == b.significand)
        return zero(false);
    const u128 wa = u128(a.significand) << 62;
    const u128 wb = shiftRightJamming(u128(b.significand) << 62, a.exponent - b.exponent);
    return roundAndPack(negative, a.exponent + 2, wa - wb);
}

// a + b with b's sign already flipped for a subtraction.
SoftExtended addSigned(SoftExtended a, SoftExtended b)
{
    Binary o;
    SoftExtended result;
    if (!classify(a, b, o, result))
        return result;
    noteDenormals(o);
    if (o.either(Kind::Infinity)) {
        if (o.ka == Kind::Infinity && o.kb == Kind::Infinity && o.negative)
            return invalid();
        return o.ka == Kind::Infinity ? a : b;
    }
    if (o.ka == Kind::Zero && o.kb == Kind::Zero)
        return zero(o.a.negative && o.b.negative);
    if (!o.negative)
        return addMagnitudes(o.a, o.b, o.a.negative);
    return subtractMagnitudes(o.a, o.b, o.a.negative);
}

SoftExtended multiply(SoftExtended a, SoftExtended b)
{
    Binary o;
    SoftExtended result;
    if (!classify(a, b, o, result))
        return result;
    if (o.either(Kind::Infinity) && o.either(Kind::Zero))
        return invalid();
    noteDenormals(o);
    if (o.either(Kind::Infinity))
        return infinity(o.negative);
    if (o.either(Kind::Zero))
        return zero(o.negative);
    return roundAndPack(o.negative, o.a.exponent + o.b.exponent - kBias + 1,
                        u128(o.a.significand) * o.b.significand);
}

// Shifts a finite non-zero significand up to its integer bit.
Operand normalised(Operand o)
{
    const int shift = __builtin_clzll(o.significand);
    return {o.negative, o.exponent - shift, o.significand << shift};
}

SoftExtended divide(SoftExtended a, SoftExtended b)
{
    Binary o;
    SoftExtended result;
    if (!classify(a, b, o, result))
        return result;
    if ((o.ka == Kind::Infinity && o.kb == Kind::Infinity) || (o.ka == Kind::Zero && o.kb == Kind::Zero))
        return invalid();
    if (o.kb == Kind::Zero && o.ka != Kind::Infinity) {
        // The x87 reports the zero divisor alone, even of a denormal.
        raise(fpflags::kDivisionByZero);
        return infinity(o.negative);
    }
    noteDenormals(o);
    if (o.ka == Kind::Infinity)
        return infinity(o.negative);
    if (o.kb == Kind::Infinity || o.ka == Kind::Zero)
        return zero(o.negative);
    const Operand na = normalised(o.a);
    const Operand nb = normalised(o.b);
    // Two 64-bit quotient digits and the remainder as a sticky bit.
    // (Remainders by multiplication: a 128-bit division is a library call.)
    const u128 dividend = u128(na.significand) << 63;
    const u128 high = dividend / nb.significand;
    const u128 remainder = (dividend - high * nb.significand) << 64;
    const u128 low = remainder / nb.significand;
    const bool sticky = remainder != low * nb.significand;
    return roundAndPack(o.negative, na.exponent - nb.exponent + kBias,
                        (high << 64) | low | (sticky ? 1 : 0));
}

// Compares two operands that are not NaNs: -1, 0 or 1.
int order(SoftExtended a, Kind ka, SoftExtended b, Kind kb)
{
    const Operand oa = operandOf(a);
    const Operand ob = operandOf(b);
    if (ka == Kind::Zero && kb == Kind::Zero)
        return 0;
    if (ka == Kind::Zero)
        return ob.negative ? 1 : -1;
    if (kb == Kind::Zero)
        return oa.negative ? -1 : 1;
    if (oa.negative != ob.negative)
        return oa.negative ? -1 : 1;
    const Operand na = ka == Kind::Infinity ? oa : normalised(oa);
    const Operand nb = kb == Kind::Infinity ? ob : normalised(ob);
    int magnitude = 0;
    if (na.exponent != nb.exponent)
        magnitude = na.exponent < nb.exponent ? -1 : 1;
    else if (na.significand != nb.significand)
        magnitude = na.significand < nb.significand ? -1 : 1;
    return oa.negative ? -magnitude : magnitude;
}

// The order of a and b, or 2 when they are unordered. Any NaN is invalid
// for a signalling comparison, only a signalling NaN for a quiet one.
int compare(SoftExtended a, SoftExtended b, bool signalling)
{
    const Kind ka = kindOf(a);
    const Kind kb = kindOf(b);
    if (ka == Kind::Unsupported || kb == Kind::Unsupported || ka == Kind::SignalingNaN ||
        kb == Kind::SignalingNaN) {
        raise(fpflags::kInvalid);
        return 2;
    }
    if (isNaN(ka) || isNaN(kb)) {
        if (signalling)
            raise(fpflags::kInvalid);
        return 2;
    }
    if (ka == Kind::Denormal || kb == Kind::Denormal)
        raise(fpflags::kDenormal);
    return order(a, ka, b, kb);
}

// |x| rounded to the nearest integer, ties to even, for a finite x below
// 2^64 in magnitude; `inexact` tells whether a fraction was dropped.
u64 roundedMagnitude(const Operand &o, bool &inexact)
{
    // value = significand x 2^(exponent - kBias - 63); keep 64 fraction bits.
    const u128 scaled = shiftRightJamming(u128(o.significand) << 64, kBias + 63 - o.exponent);
    u64 whole = static_cast<u64>(scaled >> 64);
    const u64 fraction = static_cast<u64>(scaled);
    const u64 half = u64(1) << 63;
    if (fraction > half || (fraction == half && (whole & 1)))
        ++whole;
    inexact = fraction != 0;
    return whole;
}

// The integer nearest to x, or false when x is no finite number or its
// integer needs more than `bits` bits (sign included).
bool nearestInteger(SoftExtended x, int bits, std::int64_t &result)
{
    const Kind k = kindOf(x);
    if (k != Kind::Zero && k != Kind::Finite && k != Kind::Denormal)
        return false;
    const Operand o = operandOf(x);
    if (o.exponent > kBias + 63 && o.significand != 0)
        return false; // 2^64 or more
    bool inexact = false;
    const u64 whole = roundedMagnitude(o, inexact);
    const u64 limit = u64(1) << (bits - 1);
    if (whole > limit || (whole == limit && !o.negative))
        return false; // invalid, and then not inexact
    if (inexact)
        raise(fpflags::kInexact);
    result = o.negative ? static_cast<std::int64_t>(0 - whole) : static_cast<std::int64_t>(whole);
    return true;
}

constexpr int kDoubleBias = 1023;
constexpr int kDoubleFraction = 52;

SoftExtended fromDoubleBits(u64 bits)
{
    const bool negative = (bits >> 63) != 0;
    const int e = static_cast<int>((bits >> kDoubleFraction) & 0x7FF);
    const u64 fraction = bits & ((u64(1) << kDoubleFraction) - 1);
    if (e == 0x7FF) {
        if (fraction == 0)
            return infinity(negative);
        if (!(fraction >> (kDoubleFraction - 1)))
            raise(fpflags::kInvalid);
        return SoftExtended::fromBits(static_cast<std::uint16_t>(signField(negative) | kMaxExponent),
                                      kIntegerBit | kQuietBit | (fraction << 11));
    }
    if (e == 0) {
        if (fraction == 0)
            return zero(negative);
        raise(fpflags::kDenormal);
        const int shift = __builtin_clzll(fraction);
        return SoftExtended::fromBits(
            static_cast<std::uint16_t>(signField(negative) | (kBias - kDoubleBias + 1 + 11 - shift)),
            fraction << shift);
    }
    return SoftExtended::fromBits(static_cast<std::uint16_t>(signField(negative) | (e - kDoubleBias + kBias)),
                                  kIntegerBit | (fraction << 11));
}

// Rounds value = significand x 2^(exponent - kBias - 63) into the double
// format, with the double's own tininess, overflow and denormals.
u64 narrowFinite(bool negative, int exponent, u64 significand)
{
    const u64 sign = u64(negative) << 63;
    int e = exponent - kBias + kDoubleBias; // double exponent of the integer bit
    // Keep 53 bits (fewer for a denormal) and 64 more for rounding.
    u128 wide = u128(significand) << 53;
    const u64 allOnes = (u64(1) << 53) - 1;
    const bool tiny = e < 0 || (e == 0 && !carriesOut(significand >> 11, allOnes, significand << 53));
    if (e < 1) {
        wide = shiftRightJamming(wide, 1 - e);
        e = 0;
    }
    u64 kept = static_cast<u64>(wide >> 64);
    const u64 rest = static_cast<u64>(wide);
    if (rest != 0) {
        raise(fpflags::kInexact | (tiny ? fpflags::kUnderflow : 0));
        const u64 half = u64(1) << 63;
        if (rest > half || (rest == half && (kept & 1)))
            ++kept;
    }
    if (kept >> 53) { // carried into a new leading bit
        kept >>= 1;
        ++e;
    }
    if (e == 0 && (kept >> kDoubleFraction))
        e = 1;
    if (e >= 0x7FF) {
        raise(fpflags::kOverflow | fpflags::kInexact);
        return sign | (u64(0x7FF) << kDoubleFraction);
    }
    return sign | (u64(e) << kDoubleFraction) | (kept & ((u64(1) << kDoubleFraction) - 1));
}

u64 toDoubleBits(SoftExtended x)
{
    const Kind k = kindOf(x);
    const Operand o = operandOf(x);
    const u64 sign = u64(o.negative) << 63;
    switch (k) {
    case Kind::Zero:
        return sign;
    case Kind::Infinity:
        return sign | (u64(0x7FF) << kDoubleFraction);
    case Kind::SignalingNaN:
        raise(fpflags::kInvalid);
        [[fallthrough]];
    case Kind::QuietNaN:
        return sign | (u64(0x7FF) << kDoubleFraction) | (u64(1) << 51) | ((o.significand << 1) >> 12);
    case Kind::Unsupported:
        raise(fpflags::kInvalid);
        return u64(0xFFF8) << 48;
    case Kind::Denormal:
    case Kind::Finite:
        break;
    }
    if (o.significand == 0)
        return sign;
    const Operand n = normalised(o);
    return narrowFinite(n.negative, n.exponent, n.significand);
}

std::int64_t checkedInteger(SoftExtended x, int bits)
{
    std::int64_t result = 0;
    if (!nearestInteger(x, bits, result)) {
        raise(fpflags::kInvalid);
        return bits == 64 ? INT64_MIN : INT32_MIN;
    }
    return result;
}

} // namespace

template <typename Int>
SoftExtended SoftExtended::fromInteger(Int value)
{
    const bool negative = value < 0;
    return packInteger(negative, negative ? 0 - static_cast<u64>(value) : static_cast<u64>(value));
}

template SoftExtended SoftExtended::fromInteger(long);
template SoftExtended SoftExtended::fromInteger(long long);
template SoftExtended SoftExtended::fromInteger(unsigned);

SoftExtended::SoftExtended(double value)
{
    u64 bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    *this = fromDoubleBits(bits);
}

SoftExtended::SoftExtended(long double value)
{
    if constexpr (std::numeric_limits<long double>::digits == 64) {
        std::memcpy(&significand_, &value, sizeof significand_);
        std::memcpy(&signExponent_, reinterpret_cast<const char *>(&value) + sizeof significand_,
                    sizeof signExponent_);
    } else if constexpr (std::numeric_limits<long double>::digits == 113) {
        std::uint64_t halves[2]; // little-endian: the low half first
        std::memcpy(halves, &value, sizeof halves);
        *this = soft::fromBinary128(halves[1], halves[0]);
    } else {
        // A wider format: its high part and remainder as doubles, which
        // holds the literals of prices and powers of ten exactly.
        const double high = static_cast<double>(value);
        const double low = static_cast<double>(value - high);
        *this = SoftExtended(high) + SoftExtended(low);
    }
}

SoftExtended::operator long double() const
{
    long double result = 0;
    if constexpr (std::numeric_limits<long double>::digits == 64) {
        std::memcpy(&result, &significand_, sizeof significand_);
        std::memcpy(reinterpret_cast<char *>(&result) + sizeof significand_, &signExponent_,
                    sizeof signExponent_);
    } else if constexpr (std::numeric_limits<long double>::digits == 113) {
        // binary128 has the same exponent field and bias; its fraction is
        // the significand without the integer bit, 49 bits further left.
        constexpr int kShift = 112 - 63;
        const std::uint64_t fraction = significand_ & ~(std::uint64_t(1) << 63);
        const std::uint64_t halves[2] = {fraction << kShift,
                                         std::uint64_t(signExponent_) << 48 | fraction >> (64 - kShift)};
        std::memcpy(&result, halves, sizeof halves); // little-endian: the low half first
    } else {
        result = static_cast<double>(*this);
    }
    return result;
}

SoftExtended operator+(SoftExtended a, SoftExtended b)
{
    return addSigned(a, b);
}

SoftExtended operator-(SoftExtended a, SoftExtended b)
{
    const Kind kb = kindOf(b);
    // A NaN keeps its own sign when it is the result.
    return addSigned(a, isNaN(kb) || kb == Kind::Unsupported ? b : -b);
}

SoftExtended operator*(SoftExtended a, SoftExtended b)
{
    return multiply(a, b);
}

SoftExtended operator/(SoftExtended a, SoftExtended b)
{
    return divide(a, b);
}

bool operator==(SoftExtended a, SoftExtended b)
{
    return compare(a, b, false) == 0;
}

bool operator<(SoftExtended a, SoftExtended b)
{
    return compare(a, b, true) == -1;
}

bool operator<=(SoftExtended a, SoftExtended b)
{
    const int c = compare(a, b, true);
    return c == -1 || c == 0;
}

SoftExtended::operator double() const
{
    const u64 bits = toDoubleBits(*this);
    double result = 0;
    std::memcpy(&result, &bits, sizeof result);
    return result;
}

namespace soft {

unsigned flags()
{
    return softFlags;
}

void setFlags(unsigned flags)
{
    softFlags = flags;
}

SoftExtended fromBinary128(std::uint64_t high, std::uint64_t low)
{
    constexpr int kHighFractionBits = 48;
    constexpr int kDroppedBits = 49; // of the 112-bit fraction, below the x87's 63
    constexpr u64 kHalfOfDropped = u64(1) << (kDroppedBits - 1);
    auto signExponent = static_cast<std::uint16_t>(high >> kHighFractionBits);
    const unsigned exponent = signExponent & SoftExtended::kMaxExponent;
    const u64 highFraction = high & ((u64(1) << kHighFractionBits) - 1);
    u64 significand = (highFraction << (63 - kHighFractionBits)) | (low >> kDroppedBits);
    if (exponent == SoftExtended::kMaxExponent) {
        const bool nan = highFraction != 0 || low != 0;
        return SoftExtended::fromBits(signExponent, kIntegerBit | (nan ? kQuietBit | significand : 0));
    }
    if (exponent != 0)
        significand |= kIntegerBit;
    const u64 dropped = low & ((u64(1) << kDroppedBits) - 1);
    if (dropped > kHalfOfDropped || (dropped == kHalfOfDropped && (significand & 1) != 0)) {
        ++significand;
        if (significand == 0) { // the next binade, or infinity
            significand = kIntegerBit;
            ++signExponent;
        } else if (exponent == 0 && significand == kIntegerBit) { // a denormal became normal
            ++signExponent;
        }
    }
    return SoftExtended::fromBits(signExponent, significand);
}

std::int64_t toInt64(SoftExtended x)
{
    return checkedInteger(x, 64);
}

std::int32_t toInt32(SoftExtended x)
{
    return static_cast<std::int32_t>(checkedInteger(x, 32));
}

SoftExtended roundToIntegral(SoftExtended x)
{
    const Kind k = kindOf(x);
    SoftExtended result;
    if (propagateNaN(x, k, x, k, result))
        return result;
    if (k == Kind::Denormal)
        raise(fpflags::kDenormal);
    if (k == Kind::Zero || k == Kind::Infinity)
        return x;
    const Operand o = operandOf(x);
    if (o.exponent >= kBias + 63)
        return x; // no fraction bits
    bool inexact = false;
    const u64 whole = roundedMagnitude(o, inexact);
    if (inexact)
        raise(fpflags::kInexact);
    if (whole == 0)
        return zero(o.negative);
    return packInteger(o.negative, whole);
}

} // namespace soft
