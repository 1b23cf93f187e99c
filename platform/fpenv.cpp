#include "fpenv.h"

namespace {

// Pins a value to memory so the optimiser can neither fold the operation
// at compile time nor move it across the flag checks around it.
template <typename T>
inline void opaque(T &value)
{
    asm volatile("" : "+m"(value) : : "memory");
}

void raisePendingFault()
{
    const unsigned raised = extended::flags() & fpflags::kFaults;
    if (raised == 0)
        return;
    fpenv::reset();
    if (raised & fpflags::kInvalid)
        throw FpError(FpFault::InvalidOperation);
    if (raised & fpflags::kDivisionByZero)
        throw FpError(FpFault::DivisionByZero);
    throw FpError(FpFault::Overflow);
}

QString faultText(FpFault fault)
{
    switch (fault) {
    case FpFault::InvalidOperation:
        return QStringLiteral("Invalid floating point operation");
    case FpFault::DivisionByZero:
        return QStringLiteral("Floating point division by zero");
    case FpFault::Overflow:
        break;
    }
    return QStringLiteral("Floating point overflow");
}

template <typename Op>
Extended checked(Extended a, Extended b, Op op)
{
    extended::clearFlags();
    opaque(a);
    opaque(b);
    Extended result = op(a, b);
    opaque(result);
    raisePendingFault();
    return result;
}

} // namespace

FpError::FpError(FpFault fault) : Failure(faultText(fault)), fault_(fault) {}

namespace fpenv {

void reset()
{
#if !PROJECT1_SOFT_EXTENDED
    // x87 control word: all six exceptions masked, 64-bit precision, nearest.
    unsigned short controlWord = 0x037F;
    asm volatile("fldcw %0" : : "m"(controlWord));
#endif
    extended::clearFlags();
}

Extended add(Extended a, Extended b)
{
    return checked(a, b, [](Extended x, Extended y) { return x + y; });
}

Extended sub(Extended a, Extended b)
{
    return checked(a, b, [](Extended x, Extended y) { return x - y; });
}

Extended mul(Extended a, Extended b)
{
    return checked(a, b, [](Extended x, Extended y) { return x * y; });
}

Extended div(Extended a, Extended b)
{
    return checked(a, b, [](Extended x, Extended y) { return x / y; });
}

double toDouble(Extended x)
{
    extended::clearFlags();
    opaque(x);
    double result = static_cast<double>(x);
    opaque(result);
    raisePendingFault();
    return result;
}

std::int64_t toInt64(Extended x)
{
    extended::clearFlags();
    opaque(x);
    std::int64_t result = extended::roundToInt64(x);
    opaque(result);
    raisePendingFault();
    return result;
}

QuietScope::QuietScope() : savedFlags_(extended::flags()) {}

QuietScope::~QuietScope()
{
    extended::setFlags(savedFlags_);
}

} // namespace fpenv
