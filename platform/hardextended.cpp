/*
 * Takes x87 values apart, builds them from their fields and writes the sticky flags, for builds
 * where Extended is long double.
 */
#include "extended.h"

#if !PROJECT1_SOFT_EXTENDED

#include <cstring>

namespace extended {

namespace {

// The x87 environment as fnstenv stores it in 32-bit protected mode.
struct X87Environment
{
    std::uint32_t control;
    std::uint32_t status;
    std::uint32_t rest[5];
};

} // namespace

Bits bitsOf(Extended x)
{
    Bits b;
    std::memcpy(&b.significand, &x, sizeof b.significand);
    // The significand fills bytes 0 to 7, sign and exponent bytes 8 and 9; the rest is padding.
    std::memcpy(&b.signExponent, reinterpret_cast<const char *>(&x) + sizeof b.significand, sizeof b.signExponent);
    return b;
}

Extended fromBits(std::uint16_t signExponent, std::uint64_t significand)
{
    Extended x = 0;
    std::memcpy(&x, &significand, sizeof significand);
    std::memcpy(reinterpret_cast<char *>(&x) + sizeof significand, &signExponent, sizeof signExponent);
    return x;
}

void setFlags(unsigned saved)
{
    X87Environment env;
    asm volatile("fnstenv %0" : "=m"(env) : : "memory");
    // The x87 cannot load its status word alone, so the whole environment is stored, changed in
    // its six flag bits and loaded back.
    env.status = (env.status & ~fpflags::kAll) | (saved & fpflags::kAll);
    asm volatile("fldenv %0" : : "m"(env) : "memory");
}

} // namespace extended

#endif
