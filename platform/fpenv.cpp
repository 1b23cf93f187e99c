/*
 * Turns raised fault flags into FpError exceptions and puts the arithmetic environment back in
 * order. The checked operations pass the flags they saw to fail(), while QuietScope brackets
 * arithmetic whose flags must not show afterwards.
 */
#include "fpenv.h"

namespace {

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

namespace detail {

void fail(unsigned raisedFaults)
{
    // The faults came in as an argument, so clearing the flags first loses nothing, and the
    // environment is already reset when a handler runs.
    reset();
    // When several faults are raised together, invalid wins over division by zero, and that over
    // overflow.
    if (raisedFaults & fpflags::kInvalid)
        throw FpError(FpFault::InvalidOperation);
    if (raisedFaults & fpflags::kDivisionByZero)
        throw FpError(FpFault::DivisionByZero);
    throw FpError(FpFault::Overflow);
}

} // namespace detail

QuietScope::QuietScope() : savedFlags_(extended::flags()) {}

QuietScope::~QuietScope()
{
    extended::setFlags(savedFlags_);
}

} // namespace fpenv
