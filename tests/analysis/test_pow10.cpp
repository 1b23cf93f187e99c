/*
 * Checks the power-of-ten tables and tens::scale against powers computed without floating point.
 * BigUnsigned multiplies its way from 1 to 10^4932 exactly, nearest() rounds each power to a
 * 64-bit significand, and nearestPowers() keeps the results for all tests. The tables must match
 * those bits exactly, while scale, which combines rounded factors, is allowed a few ulps. The last
 * tests fix what scale does at and beyond the ends of the range.
 */
#include "analysis/pow10.h"

#include "extendedbits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

// Just enough of an unsigned big integer to hold exact powers of ten and
// round them to 64 significant bits, independent of long double arithmetic.
class BigUnsigned
{
public:
    // The value must not be 0: bitLength() needs a nonzero top limb, and multiplyBy() keeps it so
    // for nonzero factors because it appends a carry only when there is one.
    explicit BigUnsigned(std::uint32_t value) : limbs_{value} {}

    void multiplyBy(std::uint32_t factor)
    {
        std::uint64_t carry = 0;
        for (std::uint32_t &limb : limbs_) {
            // This cannot overflow: (2^32 - 1)^2 plus a carry of at most 2^32 - 1 is still below
            // 2^64. For 10^9 times 10, the limb keeps 1410065408 and the carry is 2.
            const std::uint64_t product = std::uint64_t(limb) * factor + carry;
            limb = static_cast<std::uint32_t>(product);
            carry = product >> 32;
        }
        if (carry != 0)
            limbs_.push_back(static_cast<std::uint32_t>(carry));
    }

    int bitLength() const
    {
        // Limbs are stored lowest first, so the last is the top one. For 10^10 it holds 2, which
        // gives 32 + 2 = 34 bits.
        const std::uint32_t top = limbs_.back();
        return 32 * int(limbs_.size() - 1) + (32 - __builtin_clz(top));
    }

    bool bit(int i) const { return (limbs_[i / 32] >> (i % 32)) & 1u; }

    bool anyBitBelow(int end) const
    {
        for (int i = 0; i < end; ++i)
            if (bit(i))
                return true;
        return false;
    }

private:
    std::vector<std::uint32_t> limbs_;
};

// value = significand * 2^exponent with the top significand bit set.
struct ExtendedBits
{
    std::uint64_t significand = 0;
    int exponent = 0;

    bool operator==(const ExtendedBits &o) const
    {
        return significand == o.significand && exponent == o.exponent;
    }
};

std::ostream &operator<<(std::ostream &os, const ExtendedBits &b)
{
    return os << std::hex << "0x" << b.significand << std::dec << "p" << b.exponent;
}

ExtendedBits bitsOf(Extended v)
{
    ExtendedBits b;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&b.significand, &v, sizeof b.significand);
    std::memcpy(&signAndExponent, reinterpret_cast<const char *>(&v) + 8, sizeof signAndExponent);
    // Removes the bias of 16383 and another 63 because the significand is read as a whole number:
    // 1.0 becomes 2^63 with exponent -63. The mask drops the sign, so this suits positive values
    // only.
    b.exponent = (signAndExponent & 0x7FFF) - 16383 - 63;
    return b;
}

// Nearest 64-bit significand, ties to even.
ExtendedBits nearest(const BigUnsigned &n)
{
    const int shift = n.bitLength() - 64;
    // The number fits in 64 bits and needs no rounding, only a shift that brings its top bit to
    // bit 63: 10 has 4 bits and becomes 10 << 60 with exponent -60.
    if (shift <= 0) {
        std::uint64_t small = 0;
        for (int i = n.bitLength() - 1; i >= 0; --i)
            small = (small << 1) | std::uint64_t(n.bit(i));
        return {small << -shift, shift};
    }
    ExtendedBits b{0, shift};
    for (int i = shift + 63; i >= shift; --i)
        b.significand = (b.significand << 1) | std::uint64_t(n.bit(i));
    const bool half = n.bit(shift - 1);
    const bool sticky = n.anyBitBelow(shift - 1);
    // Exactly half with an even significand stays as it is; anything above half, or a tie on an
    // odd significand, goes up.
    if (half && (sticky || (b.significand & 1u))) {
        ++b.significand;
        // An all-ones significand wraps to 0 when incremented. The true result is 2^64, kept as
        // 2^63 with the exponent one higher.
        if (b.significand == 0) {
            b.significand = std::uint64_t(1) << 63;
            ++b.exponent;
        }
    }
    return b;
}

Extended fromBits(const ExtendedBits &b)
{
    return extended::fromBits(static_cast<std::uint16_t>(b.exponent + 16383 + 63), b.significand);
}

constexpr int kLargestPower = 4932; // 10^4933 is beyond the format

// exact[p] = nearest extended to 10^p, for every p the format can hold.
const std::vector<ExtendedBits> &nearestPowers()
{
    static const std::vector<ExtendedBits> powers = [] {
        std::vector<ExtendedBits> out;
        BigUnsigned n(1);
        // The multiplication runs after the body, so n is exactly 10^p whenever it is rounded, and
        // the vector index equals the power.
        for (int p = 0; p <= kLargestPower; ++p, n.multiplyBy(10))
            out.push_back(nearest(n));
        return out;
    }();
    return powers;
}

// Distance in units of the last place of `reference`.
Extended ulpsApart(Extended value, Extended reference)
{
    // One ulp is 2^-63 of the reference's binade. The biased exponent must exceed 63 or the
    // subtraction leaves the normal range; the references here are 1 or more.
    const auto ulpExponent = static_cast<std::uint16_t>(extendedbits::biasedExponent(reference) - 63);
    const Extended ulp = extended::fromBits(ulpExponent, std::uint64_t(1) << 63);
    return extendedbits::magnitude(value - reference) / ulp;
}

template <std::size_t N>
void expectNearestPowers(const std::array<Extended, N> &table, int step)
{
    for (std::size_t k = 0; k < N; ++k) {
        SCOPED_TRACE(testing::Message() << "10^" << k * step);
        EXPECT_EQ(bitsOf(table[k]), nearestPowers()[k * step]);
    }
}

TEST(Pow10Tables, EveryEntryIsTheNearestExtendedToItsPower)
{
    expectNearestPowers(tens::kTableA, 1);
    expectNearestPowers(tens::kTableB, 32);
    expectNearestPowers(tens::kTableC, 512);
}

TEST(Pow10Scale, ZeroPowerLeavesTheValueAlone)
{
    for (Extended v : {Extended(0), Extended(-2.5), std::numeric_limits<Extended>::denorm_min()})
        EXPECT_EQ(tens::scale(v, 0), v);
}

// Three rounded table entries and up to three rounded products: a few ulps.
TEST(Pow10Scale, UpwardsStaysWithinThreeUlpsOfTheTruePower)
{
    for (int p = 1; p <= kLargestPower; ++p) {
        const Extended expected = fromBits(nearestPowers()[p]);
        ASSERT_LE(ulpsApart(tens::scale(1, p), expected), 3) << "10^" << p;
    }
}

TEST(Pow10Scale, DownwardsUndoesUpwardsWithinFourUlps)
{
    for (int p = 1; p <= kLargestPower; ++p) {
        const Extended power = fromBits(nearestPowers()[p]);
        ASSERT_LE(ulpsApart(tens::scale(power, -p), 1), 4) << "10^-" << p;
    }
}

TEST(Pow10Scale, SmallPowersAreOneCorrectlyRoundedOperation)
{
    // 10^27 is 5^27 * 2^27 and 5^27 fits in 64 bits, so the factor is exact and the single product
    // rounds just as the literal does. Likewise 209 / 10 is one division by an exact number,
    // whereas multiplying by 0.1 would start from a rounded factor.
    EXPECT_EQ(tens::scale(7, 27), 7e27L);
    EXPECT_EQ(tens::scale(209, -1), 20.9L);
    EXPECT_EQ(tens::scale(-5, -4), -0.0005L);
}

TEST(Pow10Scale, DownwardsFrom5120OnGivesZero)
{
    const Extended huge = fromBits(nearestPowers()[4000]);
    // The cut-off depends on the power, not on the result: 10^4000 scaled by -5120 would be
    // 10^-1120, well within the format, yet 0 is expected.
    EXPECT_GT(tens::scale(huge, -5119), 0);
    EXPECT_EQ(tens::scale(huge, -5120), 0);
    EXPECT_EQ(tens::scale(huge, -1000000), 0);
    EXPECT_EQ(tens::scale(huge, std::numeric_limits<int>::min()), 0);
}

TEST(Pow10Scale, LeavesTheRangeWithoutTrapping)
{
    extended::clearFlags();
    EXPECT_TRUE(extended::isInfinite(tens::scale(1, 4933)));
    EXPECT_EQ(tens::scale(1, -4952), 0);
    EXPECT_GT(tens::scale(1, -4950), 0); // a denormal
    extended::clearFlags();
}

} // namespace
