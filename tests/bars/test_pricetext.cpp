/*
 * Holds the fast price reader to the general number reading: for each text both must accept with
 * identical bits, or both must refuse.
 */
#include "analysis/numberreading.h"
#include "bars/pricetext.h"

#include <gtest/gtest.h>

#include <QString>
#include <cstring>

namespace {

// Bit for bit, including the sign of zero; the padding bytes of the type
// are not part of the value.
bool sameBits(Extended a, Extended b)
{
    constexpr std::size_t kValueBytes = 10;
    return std::memcmp(&a, &b, kValueBytes) == 0;
}

class PriceTexts : public testing::TestWithParam<const char *>
{
};

TEST_P(PriceTexts, ReadAsTheNumberReadingReadsThem)
{
    const QByteArray text(GetParam());
    Extended fast = 0;
    // Read before the try block, so that a ReadingError can come just from the reference reading
    // and then demands a refusal here.
    const bool read = pricetext::read(text, fast);
    try {
        const Extended expected = readNumber(QString::fromLatin1(text), u'.');
        ASSERT_TRUE(read);
        EXPECT_TRUE(sameBits(fast, expected)) << double(fast) << " vs " << double(expected);
    } catch (const ReadingError &) {
        EXPECT_FALSE(read);
    }
}

// The long digit runs probe integer limits: 12345678901234567890 exceeds a signed 64-bit integer
// but still fits an unsigned one.
INSTANTIATE_TEST_SUITE_P(
    Forms, PriceTexts,
    testing::Values("3.08", "3.1", "0", "0.0001", "52.095", "1870906", "12345678901234567.89",
                    "1234567890123456789", "12345678901234567890", "0.1234567890123456789", ".5", "5.", ".",
                    "007.50", "99999999999999999.99", "1e3", "1.5E-2", " 3.1", "3.1 ", "+3.1", "-3.1", "-0",
                    "3,1", "", "-", "1.2.3", "0x10", "1e99999", "3.1a"));

} // namespace
