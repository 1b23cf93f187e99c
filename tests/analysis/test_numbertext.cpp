/*
 * Pins down the text that numberText gives for an Extended and integerText for a 32-bit integer,
 * row by row from tables of value and expected text. The rows show the rule: at most 15
 * significant digits, trailing zeros dropped, plain notation from 0.0001 to just below 1E15, and
 * an E form outside that range. Separate tests cover the decimal separator, which is passed in or
 * taken from localesettings, and the floating-point flags, which are shared state and so are reset
 * before the calls they judge.
 */
#include "analysis/numbertext.h"

#include "platform/localesettings.h"
#include "rowname.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <limits>

namespace {

using extended::fromBits;

const Extended kLargest = std::numeric_limits<Extended>::max();
const Extended kSmallestNormal = std::numeric_limits<Extended>::min();

struct Written
{
    const char *name;
    // Fractional literals in the tables carry the L suffix: a plain double literal would first be
    // rounded to 53 bits, which can disturb the digits around the 16th, where the rounding is
    // decided.
    Extended value;
    const char *text;
};

// gtest finds this by argument-dependent lookup, so it must stay in the namespace of Written;
// without it a failing row is printed as raw bytes.
void PrintTo(const Written &w, std::ostream *os)
{
    *os << w.name;
}

class WrittenWithPoint : public testing::TestWithParam<Written>
{
};

TEST_P(WrittenWithPoint, GivesTheText)
{
    EXPECT_EQ(numberText(GetParam().value, u'.').toStdString(), GetParam().text);
}

// The notation is chosen after rounding to 15 digits. 999999999999999.5 has a 16th digit of 5, the
// carry runs through all the nines, and the result is written 1E15, not as sixteen plain digits.
INSTANTIATE_TEST_SUITE_P(
    Table, WrittenWithPoint,
    testing::Values(Written{"price", 20.9L, "20.9"},
                    Written{"integer", 21, "21"},
                    Written{"negative integer", -10, "-10"},
                    Written{"one third", 1.0L / 3, "0.333333333333333"},
                    Written{"two thirds", 2.0L / 3, "0.666666666666667"},
                    Written{"smallest plain", 0.0001L, "0.0001"},
                    Written{"below plain", 0.00005L, "5E-5"},
                    Written{"scientific fraction", 0.000012345L, "1.2345E-5"},
                    Written{"negative scientific", -0.00001234L, "-1.234E-5"},
                    Written{"rounded at 16th digit", 123456789012345.6L, "123456789012346"},
                    Written{"largest plain", 999999999999999.0L, "999999999999999"},
                    Written{"carry through all nines", 999999999999999.5L, "1E15"},
                    Written{"ten to 15", 1e15L, "1E15"},
                    Written{"ten to 20", 1e20L, "1E20"},
                    Written{"twenty digits", 12345678901234567890.0L, "1.23456789012346E19"},
                    Written{"zero", 0, "0"},
                    Written{"negative zero", -0.0L, "0"}),
    rowName<Written>);

// The same rule at the low end: sixteen nines after 0.0000 carry to 0.0001 and stay plain, while
// fifteen need no rounding and take the E form. Denormals become an unsigned 0, yet the smallest
// normal keeps its digits. An unnormal has a nonzero exponent field but a clear top significand
// bit, and reads as NAN.
INSTANTIATE_TEST_SUITE_P(
    Edges, WrittenWithPoint,
    testing::Values(Written{"carry into plain range", 0.00009999999999999999L, "0.0001"},
                    Written{"just below plain range", 0.0000999999999999999L, "9.99999999999999E-5"},
                    Written{"fraction with zeros", 0.00105L, "0.00105"},
                    Written{"whole part padded", 1.5e14L, "150000000000000"},
                    Written{"one", 1, "1"},
                    Written{"16th digit below five", 1.00000000000000499L, "1"},
                    Written{"16th digit five rounds up", 1.000000000000005L, "1.00000000000001"},
                    Written{"largest extended", kLargest, "1.18973149535723E4932"},
                    Written{"negative largest", -kLargest, "-1.18973149535723E4932"},
                    Written{"smallest normal", kSmallestNormal, "3.36210314311209E-4932"},
                    // The estimate of E from the binary exponent can be one too
                    // high for tiny values; the first of the 18 digits is then 0.
                    Written{"leading zero digit", std::ldexp(1.0L, -2136), "0.99983713239256E-643"},
                    Written{"denormal", fromBits(0x0000, 0x4000000000000000), "0"},
                    Written{"negative denormal", fromBits(0x8000, 1), "0"},
                    Written{"infinity", std::numeric_limits<Extended>::infinity(), "INF"},
                    Written{"negative infinity", -std::numeric_limits<Extended>::infinity(), "-INF"},
                    Written{"not a number", std::numeric_limits<Extended>::quiet_NaN(), "NAN"},
                    Written{"unnormal", fromBits(0x3FFF, 0x4000000000000000), "NAN"}),
    rowName<Written>);

TEST(NumberTextSeparator, CommaIsWrittenOnlyBeforeAFraction)
{
    EXPECT_EQ(numberText(20.9L, u',').toStdString(), "20,9");
    EXPECT_EQ(numberText(0.00105L, u',').toStdString(), "0,00105");
    EXPECT_EQ(numberText(-1.5e-7L, u',').toStdString(), "-1,5E-7");
    EXPECT_EQ(numberText(21, u',').toStdString(), "21");
}

TEST(NumberTextSeparator, OneArgumentFormUsesTheSettingInForce)
{
    // The setting outlives this test, so it is put back before the checks; the last one relies on
    // the restored separator being a point.
    const FormatSettings saved = localesettings::current();
    FormatSettings comma = saved;
    comma.decimalSeparator = u',';
    localesettings::setCurrent(comma);
    const QString withComma = numberText(20.9L);
    localesettings::setCurrent(saved);

    EXPECT_EQ(withComma.toStdString(), "20,9");
    EXPECT_EQ(numberText(20.9L).toStdString(), "20.9");
}

// Odd encodings are classified by their bits and never reach the FPU.
TEST(NumberTextFlags, WritingRaisesNoFault)
{
    // Flags are sticky: without the reset, a fault raised by an earlier test would be blamed on
    // these calls.
    fpenv::reset();
    for (Extended v : std::initializer_list<Extended>{1.0L / 3, kLargest, -kSmallestNormal, 1e-4000L,
                       std::numeric_limits<Extended>::signaling_NaN(),
                       fromBits(0x3FFF, 0x4000000000000000), fromBits(0x7FFF, 0)})
        numberText(v, u'.');
    EXPECT_EQ(extended::flags() & fpflags::kFaults, 0u);
}

struct IntegerWritten
{
    std::int32_t value;
    const char *text;
};

class IntegerTextTable : public testing::TestWithParam<IntegerWritten>
{
};

TEST_P(IntegerTextTable, GivesTheText)
{
    EXPECT_EQ(integerText(GetParam().value).toStdString(), GetParam().text);
}

// The minimum is the hard row: its magnitude, 2147483648, does not fit in an int32, so negating
// the value before writing the digits would overflow.
INSTANTIATE_TEST_SUITE_P(Values, IntegerTextTable,
                         testing::Values(IntegerWritten{0, "0"}, IntegerWritten{4, "4"},
                                         IntegerWritten{-7, "-7"}, IntegerWritten{1000000, "1000000"},
                                         IntegerWritten{std::numeric_limits<std::int32_t>::min(),
                                                        "-2147483648"},
                                         IntegerWritten{std::numeric_limits<std::int32_t>::max(),
                                                        "2147483647"}));

} // namespace
