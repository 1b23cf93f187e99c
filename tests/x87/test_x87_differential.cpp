// The software extended type against the x87 itself: for every operation,
// ten million operand pairs (see operands.h) must give the same result bits
// and the same six flags. The x87 runs as the program sets it: all
// exceptions masked, 64-bit precision, rounding to nearest.
#include "operands.h"
#include "platform/fpenv.h"
#include "x87operations.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace {

using x87check::Operation;
using x87check::Outcome;

constexpr long kPairsPerOperation = 10'000'000;
constexpr int kMismatchesShown = 5;

class X87Differential : public testing::TestWithParam<Operation>
{
protected:
    void SetUp() override { fpenv::reset(); }
    void TearDown() override { fpenv::reset(); }
};

TEST_P(X87Differential, SameBitsAndFlagsForTenMillionOperandPairs)
{
    const Operation &op = GetParam();
    x87check::Random random(std::hash<std::string>()(op.name));
    int mismatches = 0;
    for (long i = 0; i < kPairsPerOperation && mismatches < kMismatchesShown; ++i) {
        const x87check::OperandPair pair = x87check::randomPair(random);
        const Outcome x87 = op.x87(pair.a, pair.b);
        const Outcome soft = op.soft(pair.a, pair.b);
        if (!(x87 == soft)) {
            ++mismatches;
            ADD_FAILURE() << op.name << " of " << x87check::hex(x87check::outcomeOf(pair.a, 0)) << " and " << x87check::hex(x87check::outcomeOf(pair.b, 0))
                          << ": x87 " << x87check::hex(x87) << ", software " << x87check::hex(soft);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Operations, X87Differential, testing::ValuesIn(x87check::operations()),
                         [](const testing::TestParamInfo<Operation> &info) { return std::string(info.param.name); });

} // namespace
