/*
 * Enciphers and deciphers single 64-bit blocks with Blowfish under a ready-made key schedule. Both
 * directions run the same rounds and differ only in the order in which they take the P-array
 * entries. The built-in schedule is copied once, on first use, from a flat table of words into the
 * P-array and then the four S-boxes.
 */
#include "blowfish.h"

#include <utility>

namespace {

constexpr int kRounds = 16;

quint32 mixed(const events::BlowfishSchedule &k, quint32 x)
{
    return ((k.s[0][x >> 24] + k.s[1][(x >> 16) & 0xff]) ^ k.s[2][(x >> 8) & 0xff]) + k.s[3][x & 0xff];
}

// The rounds with the P-array entries in the order given: forwards to
// encipher, backwards to decipher.
template <typename Index>
events::Block rounds(const events::BlowfishSchedule &k, events::Block b, Index pAt)
{
    for (int i = 0; i < kRounds; ++i) {
        b.left ^= k.p[pAt(i)];
        b.right ^= mixed(k, b.left);
        std::swap(b.left, b.right);
    }
    // Undoes the swap of the last round. For enciphering the loop has used entries 0 to 15,
    // leaving 16 and 17; for deciphering it has used 17 down to 2, leaving 1 and 0.
    std::swap(b.left, b.right);
    b.right ^= k.p[pAt(kRounds)];
    b.left ^= k.p[pAt(kRounds + 1)];
    return b;
}

const quint32 kGbbqWords[] = {
#include "gbbqkey.inc"
};

events::BlowfishSchedule scheduleOf(const quint32 *words)
{
    events::BlowfishSchedule schedule;
    for (quint32 &each : schedule.p)
        each = *words++;
    for (auto &box : schedule.s) {
        for (quint32 &each : box)
            each = *words++;
    }
    return schedule;
}

} // namespace

namespace events {

Block decipher(const BlowfishSchedule &schedule, Block block)
{
    return rounds(schedule, block, [](int i) { return kRounds + 1 - i; });
}

Block encipher(const BlowfishSchedule &schedule, Block block)
{
    return rounds(schedule, block, [](int i) { return i; });
}

const BlowfishSchedule &gbbqSchedule()
{
    static_assert(sizeof kGbbqWords == sizeof(BlowfishSchedule), "the schedule file holds P then the S-boxes");
    static const BlowfishSchedule schedule = scheduleOf(kGbbqWords);
    return schedule;
}

} // namespace events
