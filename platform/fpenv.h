// The floating-point environment every price computation runs in: x87
// extended reals (64-bit significand), round to nearest with ties to even,
// and three faults that fail the operation instead of yielding a special
// value. The arithmetic keeps all exceptions masked; each checked operation
// computes with no fault flag set beforehand and turns a raised fault flag
// into FpError, clearing the flags, so no fault survives into the next one.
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

namespace detail {

// Resets the environment and throws the FpError of a raised fault.
[[noreturn]] void fail(unsigned raisedFaults);

// Keeps the optimiser from folding an operation at compile time or moving
// it across the flag accesses around it; an x87 value stays in its register.
inline void pin(long double &value)
{
    asm volatile("" : "+t"(value));
}
template <typename T>
inline void pin(T &value)
{
    asm volatile("" : "+m"(value) : : "memory");
}

// Faults that masked arithmetic elsewhere left behind are not taken for
// this operation's. Reading the flags costs far less than clearing them,
// so they are cleared only then. Inline, as a call would pass the x87
// operands through memory.
template <typename Operation>
inline auto checked(Operation operation)
{
#ifdef PROJECT1_UNCHECKED_FOR_BENCHMARK
    // Only the benchmark that weighs the checks builds this: the very same
    // operations, pinned alike, with no flag read or cleared.
    return operation();
#endif
    if (extended::flags() & fpflags::kFaults)
        extended::clearFlags();
    auto result = operation();
    pin(result);
    if (const unsigned raised = extended::flags() & fpflags::kFaults)
        fail(raised);
    return result;
}

} // namespace detail

inline Extended add(Extended a, Extended b)
{
    return detail::checked([&] {
        detail::pin(a);
        detail::pin(b);
        return a + b;
    });
}

inline Extended sub(Extended a, Extended b)
{
    return detail::checked([&] {
        detail::pin(a);
        detail::pin(b);
        return a - b;
    });
}

inline Extended mul(Extended a, Extended b)
{
    return detail::checked([&] {
        detail::pin(a);
        detail::pin(b);
        return a * b;
    });
}

inline Extended div(Extended a, Extended b)
{
    return detail::checked([&] {
        detail::pin(a);
        detail::pin(b);
        return a / b;
    });
}

// The sum 0 + term(0) + ... + term(count - 1), added in that order: the
// very result and fault of add() after add(), for a fraction of the checks.
// The flags are sticky, so one look after the chain tells whether any step
// faulted; only then is the chain redone step by step to fail as add() did.
template <typename Term>
Extended sum(int count, Term term)
{
    if (extended::flags() & fpflags::kFaults)
        extended::clearFlags();
    Extended total = 0;
    for (int k = 0; k < count; ++k) {
        Extended next = term(k);
        detail::pin(total);
        detail::pin(next);
        total = total + next;
    }
    detail::pin(total);
    if (extended::flags() & fpflags::kFaults) {
        total = 0;
        for (int k = 0; k < count; ++k)
            total = add(total, term(k));
    }
    return total;
}

// Narrowing: overflow beyond the largest double is a fault; tiny values
// become denormals or zero.
inline double toDouble(Extended x)
{
    return detail::checked([&] {
        detail::pin(x);
        return static_cast<double>(x);
    });
}

// Round to nearest, ties to even; outside the int64 range it is invalid.
inline std::int64_t toInt64(Extended x)
{
    return detail::checked([&] {
        detail::pin(x);
        return extended::roundToInt64(x);
    });
}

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
