// The cache's checksums must be the same in every run of the program: a
// value seeded per process would make every entry a miss the next evening.
#include "scan/filechecksum.h"

#include <gtest/gtest.h>

#include <QByteArray>

namespace {

QByteArray patterned(int size)
{
    QByteArray bytes(size, '\0');
    for (int i = 0; i < size; ++i)
        bytes[i] = char((i * 131 + 7) & 0xff);
    return bytes;
}

struct ChecksumCase
{
    const char *name;
    QByteArray bytes;
    quint64 expected; // XXH3, 64 bits, no seed
};

TEST(FileChecksum, IsTheFixedValueOfTheAlgorithm)
{
    const ChecksumCase cases[] = {
        {"nothing", QByteArray(), 0x2d06800538d394c2},
        {"one byte", QByteArray("a"), 0xe6c632b61e964e1f},
        {"a few bytes", QByteArray("abc"), 0x78af5f94892f3950},
        {"a day file of 4,000 records", patterned(4000 * 32), 0x89e4f0947136d3f1},
    };
    for (const ChecksumCase &c : cases)
        EXPECT_EQ(quint64(fileChecksum(c.bytes)), c.expected) << c.name;
}

} // namespace
