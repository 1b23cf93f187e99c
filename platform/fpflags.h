// The IEEE flags of extended arithmetic, with the bit values of the x87
// status word so that the hardware's flags need no translation. They are
// sticky: an operation only ever adds to them.
#pragma once

namespace fpflags {

constexpr unsigned kInvalid = 0x01;
constexpr unsigned kDenormal = 0x02;
constexpr unsigned kDivisionByZero = 0x04;
constexpr unsigned kOverflow = 0x08;
constexpr unsigned kUnderflow = 0x10;
constexpr unsigned kInexact = 0x20;
constexpr unsigned kAll = 0x3F;
// The three that fail an operation; the others never do.
constexpr unsigned kFaults = kInvalid | kDivisionByZero | kOverflow;

} // namespace fpflags
