#include "fpenv.h"

#include <cfenv>
#include <cmath>

namespace {

constexpr int kFaultFlags = FE_INVALID | FE_DIVBYZERO | FE_OVERFLOW;
// x87 control word: all six exceptions masked, 64-bit precision, nearest.
constexpr unsigned short kX87ControlWord = 0x037F;

// Pins a value to memory so the optimiser can neither fold the operation
// at compile time nor move it across the flag checks around it.
template <typename T>
inline void opaque(T &value)
{
    asm volatile("" : "+m"(value) : : "memory");
}

void raisePendingFault()
{
    const int raised = std::fetestexcept(kFaultFlags);
    if (raised == 0)
        return;
    fpenv::reset();
    if (raised & FE_INVALID)
        throw FpError(FpFault::InvalidOperation);
    if (raised & FE_DIVBYZERO)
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
    std::feclearexcept(FE_ALL_EXCEPT);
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
    unsigned short controlWord = kX87ControlWord;
    asm volatile("fldcw %0" : : "m"(controlWord));
    std::fesetround(FE_TONEAREST);
    std::feclearexcept(FE_ALL_EXCEPT);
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
    std::feclearexcept(FE_ALL_EXCEPT);
    opaque(x);
    double result = static_cast<double>(x);
    opaque(result);
    raisePendingFault();
    return result;
}

std::int64_t toInt64(Extended x)
{
    std::feclearexcept(FE_ALL_EXCEPT);
    opaque(x);
    std::int64_t result = std::llrint(x);
    opaque(result);
    raisePendingFault();
    return result;
}

QuietScope::QuietScope()
{
    std::fegetexceptflag(&savedFlags_, FE_ALL_EXCEPT);
}

QuietScope::~QuietScope()
{
    std::fesetexceptflag(&savedFlags_, FE_ALL_EXCEPT);
}

} // namespace fpenv
