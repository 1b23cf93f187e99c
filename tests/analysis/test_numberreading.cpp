/*
 * Feeds texts to readNumber and checks the extended value, the failure with ReadingError and its
 * message, and the floating-point flags left behind. The decimal mark is passed as an argument in
 * nearly all tests, and one test uses the form that takes it from the settings in force. The range
 * tests sit at the edges of the extended format, near 1E4932 and below its smallest normal value.
 * The flag tests start from a reset environment, because flags outlast the operation that raised
 * them.
 */
#include "analysis/numberreading.h"

#include "extendedbits.h"
#include "platform/localesettings.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {


struct Reading
{
    const char *name;
    const char16_t *text;
    Extended value;
};

// Found by the test framework through the namespace of Reading, so a failure prints the row's name
// instead of raw bytes.
void PrintTo(const Reading &r, std::ostream *os)
{
    *os << r.name;
}

class ReadsWithPoint : public testing::TestWithParam<Reading>
{
};

TEST_P(ReadsWithPoint, GivesTheValue)
{
    const Reading &r = GetParam();
    const Extended value = readNumber(QString::fromUtf16(r.text), u'.');
    EXPECT_EQ(value, r.value);
    // Needed beside the comparison above, because -0 and 0 compare equal; only the sign tells
    // whether "-0" kept its minus.
    EXPECT_EQ(extendedbits::isNegative(value), extendedbits::isNegative(r.value));
}

INSTANTIATE_TEST_SUITE_P(
    Form, ReadsWithPoint,
    testing::Values(Reading{"price", u"20.9", 20.9L},
                    Reading{"blanks around", u"  20.9  ", 20.9L},
                    Reading{"plus sign", u"+5", 5},
                    Reading{"minus sign", u"-10.25", -10.25L},
                    Reading{"small e", u"2e1", 20},
                    Reading{"signed exponent", u"2E+1", 20},
                    Reading{"negative exponent", u"25E-1", 2.5L},
                    Reading{"bare exponent mark", u"1E", 1},
                    Reading{"exponent sign only", u"1e+", 1},
                    Reading{"leading zeros in exponent", u"1E0005", 100000},
                    Reading{"leading zeros in mantissa", u"007.50", 7.5L},
                    Reading{"fraction only", u".5", 0.5L},
                    Reading{"trailing separator", u"5.", 5},
                    Reading{"separator alone", u".", 0},
                    Reading{"negative zero", u"-0", -0.0L},
                    Reading{"negative separator", u"-.", -0.0L},
                    Reading{"nineteen digits stay exact", u"9999999999999999999",
                            9999999999999999999.0L},
                    Reading{"below the denormals", u"1E-4999", 0},
                    Reading{"long fraction of zeros",
                            u"0.0000000000000000000000000000000000000000000000001", 1e-49L}),
    [](const testing::TestParamInfo<Reading> &info) {
        // Test names may hold only letters, digits and underscores, so "plus sign" becomes
        // plus_sign. The names must stay distinct after this replacement.
        std::string name = info.param.name;
        for (char &c : name)
            if (!std::isalnum(static_cast<unsigned char>(c)))
                c = '_';
        return name;
    });

TEST(ReadNumberRange, LargestPowersReadAndOneMoreOverflows)
{
    EXPECT_TRUE(extendedbits::isFinite(readNumber(QStringLiteral("1E500"), u'.')));
    const Extended largest = readNumber(QStringLiteral("1E4932"), u'.');
    EXPECT_TRUE(extendedbits::isFinite(largest));
    // Compares by relative error, not equality, since scaling by a large power of ten may round.
    EXPECT_LE(extendedbits::magnitude(largest / 1e4932L - 1), 1e-18L);
    EXPECT_THROW(readNumber(QStringLiteral("1E4933"), u'.'), ReadingError);
    EXPECT_THROW(readNumber(QStringLiteral("-1E4933"), u'.'), ReadingError);
}

// A digit is taken only while the exponent read so far is below 500. In 4999 it runs 4, 49, 499,
// 4999; in 5000 it reaches 500 after three digits, and the last 0 is left over as invalid text.
// This holds for a zero mantissa as well.
TEST(ReadNumberRange, ExponentStopsTakingDigitsAt500)
{
    // 4999 is the largest exponent that can be spelled; its digit 9 is
    // taken at 499.
    EXPECT_EQ(readNumber(QStringLiteral("1E-4999"), u'.'), 0);
    EXPECT_THROW(readNumber(QStringLiteral("1E5000"), u'.'), ReadingError);
    EXPECT_THROW(readNumber(QStringLiteral("1E-5000"), u'.'), ReadingError);
    EXPECT_THROW(readNumber(QStringLiteral("0E50000"), u'.'), ReadingError);
    // Leading zeros do not count towards the stop.
    EXPECT_EQ(readNumber(QStringLiteral("1E-000000000049"), u'.'), 1e-49L);
}

TEST(ReadNumberRange, TinyValuesBecomeDenormalsWithoutFailing)
{
    // Below the smallest normal value, about 3.4E-4932, but above the smallest denormal, about
    // 3.6E-4951.
    const Extended tiny = readNumber(QStringLiteral("1E-4940"), u'.');
    EXPECT_TRUE(extendedbits::isDenormal(tiny));
}

TEST(ReadNumberRange, MantissaBeyondTheRangeFailsEvenWithANegativeExponent)
{
    const QString digits = QStringLiteral("1") + QString(4932, u'0');
    EXPECT_TRUE(extendedbits::isFinite(readNumber(digits, u'.')));
    EXPECT_THROW(readNumber(digits + u'0', u'.'), ReadingError);
    // As a number this would be 1E-66. It still fails, because the 4934 mantissa digits overflow
    // before the exponent is applied.
    EXPECT_THROW(readNumber(digits + QStringLiteral("0E-4999"), u'.'), ReadingError);
}

TEST(ReadNumberRange, FractionLongerThanTheTablesReadsAsZero)
{
    const QString text = QStringLiteral("0.") + QString(6000, u'0') + u'1';
    EXPECT_EQ(readNumber(text, u'.'), 0);
}

class RejectedWithPoint : public testing::TestWithParam<const char16_t *>
{
};

TEST_P(RejectedWithPoint, FailsWithTheReadingError)
{
    EXPECT_THROW(readNumber(QString::fromUtf16(GetParam()), u'.'), ReadingError);
}

// Only spaces around the number are skipped: tabs, line breaks and no-break spaces are rejected,
// as are full-width digits. An exponent needs a mantissa before it, although a lone separator
// reads as zero.
INSTANTIATE_TEST_SUITE_P(Form, RejectedWithPoint,
                         testing::Values(u"", u"   ", u"+", u"-", u"E5", u"-E5", u"1,5", u"1 000",
                                         u"0x10", u"5-", u"+-5", u"--5", u"\t5", u"5\t", u"\n5",
                                         u"1.2.3", u"1e5e", u"1E+-5", u"1E5.", u"INF", u"NAN",
                                         u"\uFF11", u"1\uFF0E5", u"\u00A05", u"1\u00A0", u"5d"));

TEST(ReadNumberSeparator, CommaReplacesThePoint)
{
    EXPECT_EQ(readNumber(QStringLiteral("20,9"), u','), 20.9L);
    EXPECT_EQ(readNumber(QStringLiteral("-,5E1"), u','), -5);
    EXPECT_THROW(readNumber(QStringLiteral("20.9"), u','), ReadingError);
}

TEST(ReadNumberSeparator, OneArgumentFormUsesTheSettingInForce)
{
    const FormatSettings saved = localesettings::current();
    FormatSettings comma = saved;
    comma.decimalSeparator = u',';
    localesettings::setCurrent(comma);
    Extended withComma = 0;
    // An exception is caught here so that the saved settings are restored in either case; the
    // checks on the values wait until then.
    EXPECT_NO_THROW(withComma = readNumber(QStringLiteral("20,9")));
    localesettings::setCurrent(saved);

    EXPECT_EQ(withComma, 20.9L);
    EXPECT_EQ(readNumber(QStringLiteral("20.9")), 20.9L);
}

TEST(ReadNumberFailure, MessageQuotesTheWholeTextWithBlanks)
{
    try {
        readNumber(QStringLiteral(" 1,5 "), u'.');
        FAIL() << "no ReadingError";
    } catch (const ReadingError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("' 1,5 ' is not a valid floating point value"));
    }
}

TEST(ReadNumberFailure, MessageKeepsPercentSignsOfTheText)
{
    // The text looks like QString placeholders and must come out unchanged, not be filled in while
    // the message is built.
    try {
        readNumber(QStringLiteral("%1%2"), u'.');
        FAIL() << "no ReadingError";
    } catch (const ReadingError &e) {
        EXPECT_EQ(e.message(), QStringLiteral("'%1%2' is not a valid floating point value"));
    }
}

class ReadNumberFaults : public testing::TestWithParam<std::string>
{
protected:
    // Clears flags left by earlier tests, which the check after the reading would otherwise count.
    void SetUp() override { fpenv::reset(); }
};

TEST_P(ReadNumberFaults, OverflowLeavesNoFlagAndCheckedArithmeticGoesOn)
{
    EXPECT_THROW(readNumber(QString::fromStdString(GetParam()), u'.'), ReadingError);
    EXPECT_EQ(extended::flags() & fpflags::kFaults, 0u);
    // A leftover overflow flag could make this harmless product fail; the division after it shows
    // that real faults are still reported.
    EXPECT_EQ(fpenv::mul(1.5L, 4), 6);
    EXPECT_THROW(fpenv::div(1, 0), FpError);
}

// The overflow arises from the exponent in the first three texts and from the mantissa digits in
// the last two. The final x also makes the text malformed, so this row covers an overflow followed
// by a syntax error.
INSTANTIATE_TEST_SUITE_P(Texts, ReadNumberFaults,
                         testing::Values("1E4933", "9.99E4999", "9999999999999999999E4914",
                                         "1" + std::string(5000, '0'),
                                         "1" + std::string(5000, '0') + "x"));

// The last text is the largest extended value, about 1.18973E4932, written with 21 digits. Reading
// it must not overflow on the way, though the scaling works close to the limit.
TEST(ReadNumberFlags, LargestValuesInRangeLeaveNoFlag)
{
    fpenv::reset();
    for (const char *text : {"9999999999999999999E4912", "-99999999999999999999E4912", "1E4932",
                             "118973149535723176502E4912"}) {
        EXPECT_TRUE(extendedbits::isFinite(readNumber(QString::fromLatin1(text), u'.'))) << text;
        EXPECT_EQ(extended::flags() & fpflags::kFaults, 0u) << text;
    }
}

TEST(ReadNumberFlags, AFaultFlagRaisedBeforeTheReadingSurvivesIt)
{
    fpenv::reset();
    // Raises a flag by hand, as if an earlier calculation had left it. Both a successful and a
    // failed reading must keep it, and the failed one must not add its overflow.
    extended::setFlags(fpflags::kDivisionByZero);
    readNumber(QStringLiteral("20.9"), u'.');
    EXPECT_THROW(readNumber(QStringLiteral("1E4933"), u'.'), ReadingError);
    EXPECT_EQ(extended::flags() & fpflags::kFaults, fpflags::kDivisionByZero);
    // Removes the flag raised by hand so that it does not reach the next test.
    fpenv::reset();
}

} // namespace
