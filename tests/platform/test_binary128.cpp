// Literals on processors whose long double is IEEE binary128 reach the
// software type through fromBinary128; its rounding is checked here by bit
// patterns, so on every processor.
#include "platform/binary128.h"
#include "rowname.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>

namespace {

constexpr std::uint64_t kAllOnes = ~std::uint64_t(0);
constexpr std::uint64_t kHalfOfDropped = std::uint64_t(1) << 48; // the 49 bits below the x87's significand
constexpr std::uint64_t kLowestKept = std::uint64_t(1) << 49;

struct Binary128Case
{
    const char *name;
    std::uint64_t high;
    std::uint64_t low;
    std::uint16_t signExponent;
    std::uint64_t significand;
};

class FromBinary128 : public ::testing::TestWithParam<Binary128Case>
{
};

TEST_P(FromBinary128, RoundsToTheX87Format)
{
    const Binary128Case &c = GetParam();
    soft::setFlags(0);
    const SoftExtended x = soft::fromBinary128(c.high, c.low);
    EXPECT_EQ(x.signExponent(), c.signExponent);
    EXPECT_EQ(x.significand(), c.significand);
    EXPECT_EQ(soft::flags(), 0u);
}

const Binary128Case kCases[] = {
    {"one", 0x3FFF000000000000, 0, 0x3FFF, 0x8000000000000000},
    {"negative zero", 0x8000000000000000, 0, 0x8000, 0},
    {"tie stays even", 0x3FFF000000000000, kHalfOfDropped, 0x3FFF, 0x8000000000000000},
    {"tie rounds odd up", 0x3FFF000000000000, kLowestKept | kHalfOfDropped, 0x3FFF, 0x8000000000000002},
    {"above the tie rounds up", 0xBFFF000000000000, kHalfOfDropped + 1, 0xBFFF, 0x8000000000000001},
    {"below the tie rounds down", 0x3FFF000000000000, kHalfOfDropped - 1, 0x3FFF, 0x8000000000000000},
    {"carry into the next binade", 0x3FFFFFFFFFFFFFFF, kAllOnes, 0x4000, 0x8000000000000000},
    {"largest rounds to infinity", 0x7FFEFFFFFFFFFFFF, kAllOnes, 0x7FFF, 0x8000000000000000},
    {"denormal kept", 0x0000800000000000, 0, 0x0000, 0x4000000000000000},
    {"smallest denormal rounds to zero", 0, 1, 0x0000, 0},
    {"largest denormal rounds to the smallest normal", 0x0000FFFFFFFFFFFF, kAllOnes, 0x0001, 0x8000000000000000},
    {"negative infinity", 0xFFFF000000000000, 0, 0xFFFF, 0x8000000000000000},
    {"NaN stays a quiet NaN", 0x7FFF000000000000, 1, 0x7FFF, 0xC000000000000000},
};

INSTANTIATE_TEST_SUITE_P(Values, FromBinary128, ::testing::ValuesIn(kCases), rowName<FromBinary128::ParamType>);

// Where long double is binary128, its literals become the x87's values.
TEST(LongDoubleLiteral, BecomesTheX87Value)
{
    if (std::numeric_limits<long double>::digits != 113)
        GTEST_SKIP() << "long double is not binary128 here";
    const SoftExtended tiny(0.99983713239256E-643L);
    EXPECT_NE(tiny.significand(), 0u) << "below the double range";
    const SoftExtended huge(1e4932L);
    EXPECT_EQ(huge.signExponent(), 0x7FFE) << "above the double range";
    EXPECT_EQ(SoftExtended(-0.0L).signExponent(), 0x8000);
}

struct ToNativeCase
{
    const char *name;
    std::uint16_t signExponent;
    std::uint64_t significand;
    long double expected; // built with ldexp, exact in the x87 format and in binary128
};

const ToNativeCase kToNative[] = {
    {"one", 0x3FFF, std::uint64_t(1) << 63, 1.0L},
    {"minus three halves", 0xBFFF, std::uint64_t(3) << 62, -1.5L},
    {"every significand bit", 0x3FFF, kAllOnes, std::ldexp(1.0L, 1) - std::ldexp(1.0L, -63)},
    {"smallest normal", 0x0001, std::uint64_t(1) << 63, std::ldexp(1.0L, -16382)},
    {"smallest denormal", 0x0000, 1, std::ldexp(1.0L, -16445)},
    {"largest denormal", 0x0000, kAllOnes >> 1, std::ldexp(1.0L, -16382) - std::ldexp(1.0L, -16445)},
    {"largest finite", 0x7FFE, kAllOnes, std::ldexp(std::ldexp(1.0L, 1) - std::ldexp(1.0L, -63), 16383)},
    {"infinity", 0x7FFF, std::uint64_t(1) << 63, std::numeric_limits<long double>::infinity()},
};

class ToNative : public ::testing::TestWithParam<ToNativeCase>
{
};

// Text in formats the program does not write itself (a trade's return)
// goes through the platform's long double, which holds every extended
// value where it is the x87 format or binary128.
TEST_P(ToNative, IsTheSameValue)
{
    if (std::numeric_limits<long double>::digits != 64 && std::numeric_limits<long double>::digits != 113)
        GTEST_SKIP() << "long double holds no extended value exactly here";
    const ToNativeCase &c = GetParam();
    const long double value = static_cast<long double>(SoftExtended::fromBits(c.signExponent, c.significand));
    EXPECT_EQ(value, c.expected);
}

TEST(ToNative, KeepsTheSignOfZeroAndNaN)
{
    EXPECT_TRUE(std::signbit(static_cast<long double>(SoftExtended::fromBits(0x8000, 0))));
    EXPECT_TRUE(std::isnan(static_cast<long double>(SoftExtended::fromBits(0x7FFF, kAllOnes))));
}

INSTANTIATE_TEST_SUITE_P(Values, ToNative, ::testing::ValuesIn(kToNative), rowName<ToNative::ParamType>);

} // namespace
