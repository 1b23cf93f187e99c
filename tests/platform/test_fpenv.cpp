/*
 * Checks the floating point layer that does extended precision arithmetic and turns faults into
 * FpError exceptions. Division by zero, invalid operations and overflow must throw, while
 * underflow, denormals and inexact results must pass. Because the processor-style status flags are
 * sticky, many tests also look at the flags afterwards: a fault flag left behind could be blamed
 * on a later operation. sum() is held to the result and the fault of adding the terms one by one
 * in order.
 */
#include "platform/fpenv.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

namespace {

const Extended kLargest = std::numeric_limits<Extended>::max();
// The gap between 1 and the next larger value with a 64-bit significand; 2^-64 is half of it, so
// adding that to 1 makes an exact tie.
const Extended kTwoToMinus63 = std::ldexp(1.0L, -63);
const Extended kTwoToMinus64 = std::ldexp(1.0L, -64);

class FpEnvironmentTest : public ::testing::Test
{
protected:
    // Keeps a test from inheriting what an earlier one left, such as flags set by hand.
    void SetUp() override { fpenv::reset(); }
};

struct FaultCase
{
    const char *name;
    std::function<void()> operation; // operands are constants: nothing may fold them away
    FpFault fault;
    const char *text;
};

TEST_F(FpEnvironmentTest, FaultsFailTheOperationAndLeaveNoFlagBehind)
{
    // Zero by zero is an invalid operation, not a division by zero, since it has no result even in
    // the limit. The largest double is about 1.8e308 and the largest 64-bit integer about 9.2e18,
    // so 1e309 and 1e19 lie just outside.
    const FaultCase cases[] = {
        {"non-zero by zero", [] { fpenv::div(1, 0); }, FpFault::DivisionByZero, "Floating point division by zero"},
        {"negative by zero", [] { fpenv::div(-5, 0); }, FpFault::DivisionByZero, "Floating point division by zero"},
        {"zero by zero", [] { fpenv::div(0, 0); }, FpFault::InvalidOperation, "Invalid floating point operation"},
        {"sum beyond the largest", [] { fpenv::add(kLargest, kLargest); }, FpFault::Overflow,
         "Floating point overflow"},
        {"product beyond the largest", [] { fpenv::mul(kLargest, 2); }, FpFault::Overflow, "Floating point overflow"},
        {"quotient beyond the largest", [] { fpenv::div(kLargest, 0.5L); }, FpFault::Overflow,
         "Floating point overflow"},
        {"infinity minus infinity", [] { fpenv::sub(INFINITY, INFINITY); }, FpFault::InvalidOperation,
         "Invalid floating point operation"},
        {"narrowing beyond the largest double", [] { fpenv::toDouble(1e309L); }, FpFault::Overflow,
         "Floating point overflow"},
        {"integer beyond 64 bits", [] { fpenv::toInt64(1e19L); }, FpFault::InvalidOperation,
         "Invalid floating point operation"},
        {"negative integer beyond 64 bits", [] { fpenv::toInt64(-1e19L); }, FpFault::InvalidOperation,
         "Invalid floating point operation"},
    };
    for (const FaultCase &c : cases) {
        SCOPED_TRACE(c.name);
        try {
            c.operation();
            // Reached only if nothing was thrown; it is not an exception, so the handler below
            // does not see it.
            ADD_FAILURE() << "no fault";
        } catch (const FpError &error) {
            EXPECT_EQ(error.fault(), c.fault);
            EXPECT_EQ(error.message(), QString::fromLatin1(c.text));
        }
        // The flags must be cleared when the fault is thrown, or the harmless addition on the next
        // line could fail for the earlier fault.
        EXPECT_EQ(extended::flags(), 0u);
        EXPECT_EQ(fpenv::add(1, 2), 3) << "the next operation works";
    }
}

struct QuietCase
{
    const char *name;
    std::function<Extended()> operation;
    Extended expected;
};

TEST_F(FpEnvironmentTest, UnderflowDenormalsAndInexactAreNoFaults)
{
    // The smallest normal value. A quarter of it is still exact as a denormal, while its square is
    // far below the smallest denormal and becomes 0.
    const Extended tiny = std::numeric_limits<Extended>::min();
    const QuietCase cases[] = {
        {"product below the normal range", [&] { return fpenv::mul(tiny, tiny); }, 0},
        {"denormal quotient", [&] { return fpenv::div(tiny, 4); }, tiny / 4},
        {"denormal operand", [&] { return fpenv::add(tiny / 4, 0); }, tiny / 4},
        {"inexact third", [] { return fpenv::div(1, 3); }, 1.0L / 3},
        {"narrowing to a denormal double", [] { return Extended(fpenv::toDouble(1e-310L)); }, Extended(1e-310)},
        {"narrowing below every double", [] { return Extended(fpenv::toDouble(1e-400L)); }, 0},
    };
    for (const QuietCase &c : cases)
        EXPECT_EQ(c.operation(), c.expected) << c.name;
}

TEST_F(FpEnvironmentTest, ArithmeticCarriesSixtyFourBitsAndRoundsTiesToEven)
{
    // 1 + 2^-63 exists only with a 64-bit significand.
    EXPECT_EQ(fpenv::sub(fpenv::add(1, kTwoToMinus63), 1), kTwoToMinus63);
    // Halfway cases go to the even neighbour.
    EXPECT_EQ(fpenv::add(1, kTwoToMinus64), 1);
    // Here the tie goes up: 1 + 2^-63 has an odd last bit, so the even neighbour is 1 + 2 * 2^-63.
    // Together with the line above, this tells ties to even from always rounding down.
    EXPECT_EQ(fpenv::add(1 + kTwoToMinus63, kTwoToMinus64), 1 + 2 * kTwoToMinus63);
}

TEST_F(FpEnvironmentTest, ConversionsRoundToNearestWithTiesToEven)
{
    // The last two pairs are the ends of the 64-bit range. Both are exact in a 64-bit significand,
    // so they must convert without a fault.
    const std::pair<Extended, std::int64_t> integers[] = {
        {2.5L, 2}, {3.5L, 4}, {-2.5L, -2}, {-3.5L, -4}, {2.4999L, 2}, {Extended(INT64_MAX), INT64_MAX}, {-Extended(INT64_MAX) - 1, INT64_MIN},
    };
    for (const auto &[value, expected] : integers)
        EXPECT_EQ(fpenv::toInt64(value), expected) << double(value);
    // A double halfway between two doubles: 1 + 2^-53 goes to 1.
    EXPECT_EQ(fpenv::toDouble(1 + std::ldexp(1.0L, -53)), 1.0);
    // Halfway between 1 + 2^-52 and 1 + 2^-51; the second has the even last bit.
    EXPECT_EQ(fpenv::toDouble(1 + 3 * std::ldexp(1.0L, -53)), 1 + std::ldexp(1.0, -51));
}

TEST_F(FpEnvironmentTest, QuietScopeLeavesTheFlagsAsTheyWere)
{
    extended::clearFlags();
    {
        fpenv::QuietScope quiet;
        // In memory, so that the division is neither folded nor dropped.
        Extended zero = 0;
        // Tells the compiler that zero may have changed, so it cannot work out the division
        // beforehand; the same statement on r below counts as a use and keeps the division.
        asm volatile("" : "+m"(zero));
        Extended r = 1 / zero;
        asm volatile("" : "+m"(r));
    }
    EXPECT_EQ(extended::flags() & fpflags::kFaults, 0u);

    // The opposite case: a flag raised before the scope and cleared inside it must be back
    // afterwards. A scope that merely cleared the flags at its end would pass the first half and
    // fail here.
    extended::setFlags(fpflags::kOverflow);
    {
        fpenv::QuietScope quiet;
        extended::clearFlags();
    }
    EXPECT_EQ(extended::flags() & fpflags::kFaults, fpflags::kOverflow);
    // Removes the flag this test raised by hand.
    extended::clearFlags();
}

struct SumCase
{
    const char *name;
    std::vector<Extended> terms;
    // An empty total is told apart from a total of 0, which is the right result for no terms.
    std::optional<Extended> total; // none: the sum fails with fault
    FpFault fault;
};

TEST_F(FpEnvironmentTest, SumGivesTheResultAndTheFaultOfAddAfterAdd)
{
    const SumCase cases[] = {
        {"no terms", {}, 0, {}},
        {"exact terms", {1, 2, 3.5L}, 6.5L, {}},
        // Each half-unit tie goes to 1 on its own; added first, they count.
        {"ties after the large term are lost", {1, kTwoToMinus64, kTwoToMinus64}, 1, {}},
        {"ties before the large term are kept", {kTwoToMinus64, kTwoToMinus64, 1}, 1 + kTwoToMinus63, {}},
        {"overflow at the second step", {kLargest, kLargest, 1}, std::nullopt, FpFault::Overflow},
        // The infinity left by the overflow would next raise an invalid
        // operation: the first fault is the one reported.
        {"overflow before an opposite infinity", {kLargest, kLargest, -INFINITY}, std::nullopt, FpFault::Overflow},
        {"opposite infinities", {INFINITY, -INFINITY}, std::nullopt, FpFault::InvalidOperation},
    };
    for (const SumCase &c : cases) {
        SCOPED_TRACE(c.name);
        // sum() asks for its terms by index, from 0 to count - 1.
        const auto term = [&](int k) { return c.terms[std::size_t(k)]; };
        const int count = int(c.terms.size());
        try {
            const Extended total = fpenv::sum(count, term);
            // Fatal, because the next line reads the optional. It ends the whole test, so later
            // rows are not run.
            ASSERT_TRUE(c.total) << "no fault";
            EXPECT_EQ(total, *c.total);
        } catch (const FpError &error) {
            ASSERT_FALSE(c.total) << "a fault";
            EXPECT_EQ(error.fault(), c.fault);
        }
        // Checked after good and failed sums alike; the mask leaves out flags that are not faults.
        EXPECT_EQ(extended::flags() & fpflags::kFaults, 0u);
    }
}

TEST_F(FpEnvironmentTest, SumTakesNoEarlierFaultFlagForItsOwn)
{
    // These flags are older than the sum. If sum() judged by the flags it finds at the end without
    // setting these apart, 1 + 2 would throw instead of giving 3.
    extended::setFlags(fpflags::kOverflow | fpflags::kInvalid);
    EXPECT_EQ(fpenv::sum(2, [](int k) { return Extended(k + 1); }), 3);
}

} // namespace
