/*
 * Checks rounddec(n, x), which rounds a double to n decimals with ties to even. The method is
 * written out in roundBySquaring: multiply by 10^n in extended precision, convert to a 64-bit
 * integer, divide by the same scale and narrow to double. Results are compared with fixed values,
 * through numberText, and with that second computation. The remaining tests expect an FpError when
 * the integer conversion or the scale itself fails.
 */
#include "analysis/rounddec.h"

#include "analysis/numbertext.h"
#include "platform/fpenv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

double fromBits(std::uint64_t bits)
{
    double d = 0;
    std::memcpy(&d, &bits, sizeof d);
    return d;
}

// The double nearest to 0.005 lies just above it.
const double kNearestToHalfCent = fromBits(0x3F747AE147AE147B);
// The double nearest 2^63 / 100 lies above it, so times 100 it is just
// outside the 64-bit integer range (both signs); the double below it is not.
constexpr double kFirstInvalid = 92233720368547758.08;

struct Rounding
{
    const char *name;
    double x;
    double expected;
};

void PrintTo(const Rounding &r, std::ostream *os)
{
    *os << r.name;
}

class RoundToHundredths : public testing::TestWithParam<Rounding>
{
};

TEST_P(RoundToHundredths, GivesTheNearestHundredthTiesToEven)
{
    const double result = rounddec(2, GetParam().x);
    EXPECT_EQ(result, GetParam().expected);
    // EXPECT_EQ treats 0 and -0 as equal, so the sign needs its own check. -0.004 becomes the
    // integer 0 on the way, which has no sign, and must come back as +0.
    EXPECT_EQ(std::signbit(result), std::signbit(GetParam().expected));
}

INSTANTIATE_TEST_SUITE_P(
    Values, RoundToHundredths,
    testing::Values(Rounding{"already_one_decimal", 20.4, 20.4},
                    Rounding{"long_fraction", 2.9411764705882355, 2.94},
                    Rounding{"inexact_tenth", 0.6, 0.6},
                    Rounding{"negative", -0.13, -0.13},
                    Rounding{"below_half_cent", 0.004, 0},
                    Rounding{"tie_down_to_even", 20.125, 20.12},
                    Rounding{"tie_up_to_even", 20.375, 20.38},
                    Rounding{"tie_nine_625", 9.625, 9.62},
                    Rounding{"tie_nine_875", 9.875, 9.88},
                    Rounding{"negative_tie", -20.125, -20.12},
                    Rounding{"nearest_double_to_half_cent", kNearestToHalfCent, 0.01},
                    Rounding{"negative_to_zero_is_positive", -0.004, 0},
                    Rounding{"largest_before_invalid", 92233720368547744.0, 92233720368547744.0}),
    [](const testing::TestParamInfo<Rounding> &info) { return std::string(info.param.name); });

struct ShownRounding
{
    double x;
    const char *text;
};

class RoundedText : public testing::TestWithParam<ShownRounding>
{
};

// Below 10^13 the text of a rounded value is its exact hundredths.
TEST_P(RoundedText, ShowsAtMostTwoDecimalsWithoutTrailingZeros)
{
    EXPECT_EQ(numberText(rounddec(2, GetParam().x), u'.').toStdString(), GetParam().text);
}

// The last row uses up the 15 digits that numberText writes: 13 before the point and 2 after it.
INSTANTIATE_TEST_SUITE_P(Values, RoundedText,
                         testing::Values(ShownRounding{21.004, "21"}, ShownRounding{20.4, "20.4"},
                                         ShownRounding{0.05, "0.05"}, ShownRounding{-7.999, "-8"},
                                         ShownRounding{1234567.891, "1234567.89"},
                                         ShownRounding{9999999999999.994, "9999999999999.99"}));

TEST(RoundDecOtherPlaces, SquaringBuildsTheScale)
{
    EXPECT_EQ(rounddec(0, 2.5), 2);
    EXPECT_EQ(rounddec(0, 3.5), 4);
    EXPECT_EQ(rounddec(3, 0.0625), 0.062);
    EXPECT_EQ(rounddec(5, 0.015625), 0.01562);
    EXPECT_EQ(rounddec(-2, 1250), 1200);
}

// The scale as the rule builds it: 10^n by squaring from 10.
double roundBySquaring(int n, double x)
{
    Extended scale = 1;
    Extended base = 10;
    // n must not be negative, since shifting right would stop at -1 and never reach 0. For n = 5,
    // binary 101, the scale takes 10 and then 10^4.
    for (int rest = n; rest != 0; rest >>= 1) {
        if (rest & 1)
            scale = fpenv::mul(scale, base);
        base = fpenv::mul(base, base);
    }
    return fpenv::toDouble(fpenv::div(Extended(fpenv::toInt64(fpenv::mul(scale, x))), scale));
}

TEST(RoundDecOtherPlaces, EveryExactPowerGivesWhatSquaringGives)
{
    const double values[] = {0.125, 2.5, 1.005, 20.115, 123.456789, 0.1, 9.995, 1e-20, 3.0000000000000004};
    for (int n = 0; n <= 27; ++n) {
        for (const double x : values) {
            // The estimate in double is good enough because the limit is half of the real one,
            // 2^63. 123.456789 is compared up to n = 16 and skipped from 17 on.
            if (std::fabs(x) * std::pow(10.0, n) >= 0x1p62)
                continue; // near or beyond 64-bit integers: the invalid cases below
            EXPECT_EQ(rounddec(n, x), roundBySquaring(n, x)) << "n = " << n << ", x = " << x;
        }
    }
}

class RoundDecInvalid : public testing::TestWithParam<double>
{
protected:
    void SetUp() override { fpenv::reset(); }
};

TEST_P(RoundDecInvalid, FailsOutsideTheIntegerRangeAndLeavesNoFlag)
{
    try {
        rounddec(2, GetParam());
        FAIL() << "no FpError";
    } catch (const FpError &e) {
        EXPECT_EQ(e.fault(), FpFault::InvalidOperation);
        EXPECT_EQ(e.message(), QStringLiteral("Invalid floating point operation"));
    }
    // The fault must be cleared as well as thrown; a flag left set could be mistaken for a fault
    // of a later operation.
    EXPECT_EQ(extended::flags() & fpflags::kFaults, 0u);
    // A normal call still works after the failure. The double 1.005 lies just below its decimal
    // value, so it scales to under 100.5 and gives 1.
    EXPECT_EQ(rounddec(2, 1.005), 1);
}

INSTANTIATE_TEST_SUITE_P(Values, RoundDecInvalid,
                         testing::Values(kFirstInvalid, -kFirstInvalid, 1e300,
                                         std::numeric_limits<double>::quiet_NaN()));

TEST(RoundDecOverflow, ScaleBeyondTheFormatIsAnOverflowFault)
{
    fpenv::reset();
    try {
        rounddec(5000, 1);
        FAIL() << "no FpError";
    } catch (const FpError &e) {
        // 10^5000 is too large for the extended format, so the failure comes from building the
        // scale, before any integer conversion could report an invalid operation.
        EXPECT_EQ(e.fault(), FpFault::Overflow);
    }
}

} // namespace
