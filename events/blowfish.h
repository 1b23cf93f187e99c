// The 16-round Blowfish block cipher under a given key schedule (the
// P-array and the four S-boxes): gbbq files encipher their records with a
// fixed schedule rather than a key text, so no key expansion is needed.
#pragma once

#include <QtGlobal>
#include <array>

namespace events {

struct BlowfishSchedule
{
    std::array<quint32, 18> p;
    std::array<std::array<quint32, 256>, 4> s;
};

// One 64-bit block as its two halves, the left one first.
struct Block
{
    quint32 left = 0;
    quint32 right = 0;
};

Block decipher(const BlowfishSchedule &schedule, Block block);
// The reverse: for writing such files in tests and benchmarks.
Block encipher(const BlowfishSchedule &schedule, Block block);

// The schedule gbbq files are enciphered under (gbbq-key.bin, built in).
const BlowfishSchedule &gbbqSchedule();

} // namespace events
