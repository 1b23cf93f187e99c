// The software extended type against the x87 on arbitrary operands.
//
// The first byte picks one of the operations both types share (arithmetic,
// comparisons, integer and double conversions, rounding to an integral
// value); the next twenty bytes are the two operands, any 80-bit patterns
// at all. Result bits and the six IEEE flags must be the same.
#include "fuzzcheck.h"
#include "x87/x87operations.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

namespace {

constexpr std::size_t kOperandBytes = 10;
constexpr std::size_t kInputBytes = 1 + 2 * kOperandBytes;

SoftExtended operandAt(const std::uint8_t *bytes)
{
    std::uint64_t significand = 0;
    std::uint16_t signExponent = 0;
    std::memcpy(&significand, bytes, sizeof significand);
    std::memcpy(&signExponent, bytes + sizeof significand, sizeof signExponent);
    return SoftExtended::fromBits(signExponent, significand);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < kInputBytes)
        return 0;
    const auto &operations = x87check::operations();
    const x87check::Operation &op = operations[data[0] % operations.size()];
    const SoftExtended a = operandAt(data + 1);
    const SoftExtended b = operandAt(data + 1 + kOperandBytes);
    const x87check::Outcome x87 = op.x87(a, b);
    const x87check::Outcome soft = op.soft(a, b);
    if (!(x87 == soft))
        std::fprintf(stderr, "%s: x87 %s, software %s\n", op.name, x87check::hex(x87).c_str(),
                     x87check::hex(soft).c_str());
    fuzzcheck::expect(x87 == soft, "the software type gives the x87's result and flags");
    return 0;
}
