// The floating-point environment every price computation runs in: x87
// extended reals (64-bit significand), round to nearest with ties to even,
// and three faults that fail the operation instead of yielding a special
// value. The arithmetic keeps all exceptions masked; each checked operation
// clears the sticky flags, computes, and turns a raised flag into FpError,
// so no flag survives into the next operation.
#pragma once

#include "extended.h"
#include "failure.h"

#include <cstdint>

enum class FpFault { InvalidOperation, DivisionByZero, Overflow };

class FpError : public Failure
{
public:
    explicit FpError(FpFault fault);
    FpFault fault() const noexcept { return fault_; }

private:
    FpFault fault_;
};

namespace fpenv {

// Extended precision, round to nearest, all exceptions masked, flags clear.
void reset();

Extended add(Extended a, Extended b);
Extended sub(Extended a, Extended b);
Extended mul(Extended a, Extended b);
Extended div(Extended a, Extended b);
// Narrowing: overflow beyond the largest double is a fault; tiny values
// become denormals or zero.
double toDouble(Extended x);
// Round to nearest, ties to even; outside the int64 range it is invalid.
std::int64_t toInt64(Extended x);

// Runs arithmetic with every fault suppressed and leaves the environment's
// flags as they were before it. Used where overflow is judged by the caller
// (number reading) or cannot happen (number text).
class QuietScope
{
public:
    QuietScope();
    ~QuietScope();
    QuietScope(const QuietScope &) = delete;
    QuietScope &operator=(const QuietScope &) = delete;

private:
    unsigned savedFlags_;
};

} // namespace fpenv
