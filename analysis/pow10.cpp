#include "pow10.h"

#include <QtGlobal>

namespace tens {

// Each entry is the extended real nearest to its power of ten (ties to
// even), spelled as significand x 2^exponent so the compiler cannot round
// it differently.
const std::array<Extended, 32> kTableA = {
    extended::scaled(0x8000000000000000, -63), // 1E0
    extended::scaled(0xA000000000000000, -60), // 1E1
    extended::scaled(0xC800000000000000, -57), // 1E2
    extended::scaled(0xFA00000000000000, -54), // 1E3
    extended::scaled(0x9C40000000000000, -50), // 1E4
    extended::scaled(0xC350000000000000, -47), // 1E5
    extended::scaled(0xF424000000000000, -44), // 1E6
    extended::scaled(0x9896800000000000, -40), // 1E7
    extended::scaled(0xBEBC200000000000, -37), // 1E8
    extended::scaled(0xEE6B280000000000, -34), // 1E9
    extended::scaled(0x9502F90000000000, -30), // 1E10
    extended::scaled(0xBA43B74000000000, -27), // 1E11
    extended::scaled(0xE8D4A51000000000, -24), // 1E12
    extended::scaled(0x9184E72A00000000, -20), // 1E13
    extended::scaled(0xB5E620F480000000, -17), // 1E14
    extended::scaled(0xE35FA931A0000000, -14), // 1E15
    extended::scaled(0x8E1BC9BF04000000, -10), // 1E16
    extended::scaled(0xB1A2BC2EC5000000, -7), // 1E17
    extended::scaled(0xDE0B6B3A76400000, -4), // 1E18
    extended::scaled(0x8AC7230489E80000, 0), // 1E19
    extended::scaled(0xAD78EBC5AC620000, 3), // 1E20
    extended::scaled(0xD8D726B7177A8000, 6), // 1E21
    extended::scaled(0x878678326EAC9000, 10), // 1E22
    extended::scaled(0xA968163F0A57B400, 13), // 1E23
    extended::scaled(0xD3C21BCECCEDA100, 16), // 1E24
    extended::scaled(0x84595161401484A0, 20), // 1E25
    extended::scaled(0xA56FA5B99019A5C8, 23), // 1E26
    extended::scaled(0xCECB8F27F4200F3A, 26), // 1E27
    extended::scaled(0x813F3978F8940984, 30), // 1E28
    extended::scaled(0xA18F07D736B90BE5, 33), // 1E29
    extended::scaled(0xC9F2C9CD04674EDF, 36), // 1E30
    extended::scaled(0xFC6F7C4045812296, 39), // 1E31
};
const std::array<Extended, 16> kTableB = {
    extended::scaled(0x8000000000000000, -63), // 1E0
    extended::scaled(0x9DC5ADA82B70B59E, 43), // 1E32
    extended::scaled(0xC2781F49FFCFA6D5, 149), // 1E64
    extended::scaled(0xEFB3AB16C59B14A3, 255), // 1E96
    extended::scaled(0x93BA47C980E98CE0, 362), // 1E128
    extended::scaled(0xB616A12B7FE617AA, 468), // 1E160
    extended::scaled(0xE070F78D3927556B, 574), // 1E192
    extended::scaled(0x8A5296FFE33CC930, 681), // 1E224
    extended::scaled(0xAA7EEBFB9DF9DE8E, 787), // 1E256
    extended::scaled(0xD226FC195C6A2F8C, 893), // 1E288
    extended::scaled(0x81842F29F2CCE376, 1000), // 1E320
    extended::scaled(0x9FA42700DB900AD2, 1106), // 1E352
    extended::scaled(0xC4C5E310AEF8AA17, 1212), // 1E384
    extended::scaled(0xF28A9C07E9B09C59, 1318), // 1E416
    extended::scaled(0x957A4AE1EBF7F3D4, 1425), // 1E448
    extended::scaled(0xB83ED8DC0795A262, 1531), // 1E480
};
const std::array<Extended, 10> kTableC = {
    extended::scaled(0x8000000000000000, -63), // 1E0
    extended::scaled(0xE319A0AEA60E91C7, 1637), // 1E512
    extended::scaled(0xC976758681750C17, 3338), // 1E1024
    extended::scaled(0xB2B8353B3993A7E4, 5039), // 1E1536
    extended::scaled(0x9E8B3B5DC53D5DE5, 6740), // 1E2048
    extended::scaled(0x8CA554C020A1F0A6, 8441), // 1E2560
    extended::scaled(0xF9895D25D88B5A8B, 10141), // 1E3072
    extended::scaled(0xDD5DC8A2BF27F3F8, 11842), // 1E3584
    extended::scaled(0xC46052028A20979B, 13543), // 1E4096
    extended::scaled(0xAE3511626ED559F0, 15244), // 1E4608
};

namespace {

constexpr unsigned kTableBSpan = 32;
constexpr unsigned kTableCSpan = 512;
// 10^5120 and beyond would index past the last table; in the downward
// direction every representable value is gone by then anyway.
constexpr unsigned kPowerLimit = kTableCSpan * kTableC.size();

} // namespace

Extended scale(Extended value, int power)
{
    if (power == 0)
        return value;
    const bool down = power < 0;
    const unsigned p = down ? 0u - static_cast<unsigned>(power) : static_cast<unsigned>(power);
    if (down && p >= kPowerLimit)
        return 0;
    Q_ASSERT(p < kPowerLimit);

    const Extended a = kTableA[p % kTableBSpan];
    value = down ? value / a : value * a;
    if (const unsigned k = (p / kTableBSpan) % kTableB.size(); k != 0)
        value = down ? value / kTableB[k] : value * kTableB[k];
    if (const unsigned k = p / kTableCSpan; k != 0)
        value = down ? value / kTableC[k] : value * kTableC[k];
    return value;
}

} // namespace tens
