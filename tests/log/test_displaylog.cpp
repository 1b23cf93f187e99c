/*
 * Checks a log that appends lines to a text surface and gives its whole text back as GBK bytes
 * with CR LF breaks. Lines enter through mylog(), which depends on the trace flag, or mylog2(),
 * which does not; replace() instead decodes a block of bytes and discards what was there. Most
 * tests share a fixture in which the log works on a surface and a flag that the test can change
 * directly. The random and capacity tests take linebreaks::normaliseBreaks() as the measure of
 * what must come back.
 */
#include "literalbytes.h"
#include "log/displaylog.h"
#include "log/linebreaks.h"
#include "log/textsurface.h"
#include "platform/failure.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

using namespace Qt::StringLiterals;

namespace {

// fromHex() skips characters that are not hex digits, so the spaces in the literals only group the
// bytes.
QByteArray hex(const char *digits)
{
    return QByteArray::fromHex(digits);
}

// Failed comparisons of std::string print as readable text.
std::string str(const QByteArray &bytes)
{
    return bytes.toStdString();
}

std::string str(const QString &text)
{
    return text.toStdString();
}

// "预测\t模式:1" and its GBK bytes.
const QString kPredictionStart = u"预测\t模式:1"_s;
const QByteArray kPredictionStartBytes = hex("d4a4b2e2 09 c4a3cabd 3a 31");

class DisplayLogTest : public ::testing::Test
{
protected:
    std::string whole() const { return str(log.wholeText()); }

    // The surface and the flag are declared before the log, which goes on using both: a change to
    // either after construction shows in its behaviour.
    StringSurface surface;
    int traceflag = 0;
    DisplayLog log{surface, traceflag};
};

// --- Appending -------------------------------------------------------------

struct TraceRow {
    const char *name;
    int traceflag;
    const char *whole;
};

// 0x101 and 0x10001 would pass as 1 if the flag were narrowed to 8 or 16 bits, so the whole int
// has to be compared.
const TraceRow kTraceRows[] = {
    {"off", 0, "line\r\n"},
    {"on", 1, "trace\r\nline\r\n"},
    {"two", 2, "line\r\n"},
    {"minus one", -1, "line\r\n"},
    {"one in the low byte only", 0x101, "line\r\n"},
    {"one in the low half only", 0x10001, "line\r\n"},
};

TEST_F(DisplayLogTest, TraceLinesPassOnlyWhileTheFlagIsExactlyOne)
{
    for (const TraceRow &row : kTraceRows) {
        SCOPED_TRACE(row.name);
        // The rows share one log, so each starts by emptying it.
        log.clear();
        traceflag = row.traceflag;
        log.mylog(u"trace"_s);
        log.mylog2(u"line"_s);
        EXPECT_EQ(whole(), row.whole);
    }
}

// The flag is read when the line is logged; a line refused then is not kept for later.
TEST_F(DisplayLogTest, DroppedTraceLinesDoNotComeBackWhenTracingStarts)
{
    log.mylog(u"dropped"_s);
    traceflag = 1;
    log.mylog(u"kept"_s);
    EXPECT_EQ(whole(), "kept\r\n");
}

TEST_F(DisplayLogTest, ThreeLinesAfterAClearEachEndWithCrLf)
{
    log.mylog2(u"old"_s);
    log.clear();
    EXPECT_EQ(whole(), "");
    for (const QString &line : {u"one"_s, u"two"_s, u"three"_s})
        log.mylog2(line);
    EXPECT_EQ(whole(), "one\r\ntwo\r\nthree\r\n");
}

// When the last line has no break, the new line brings one before it and adds none after, so the
// text goes on ending without one. In an empty text, or after a break, the line comes first and
// its CR LF follows.
TEST_F(DisplayLogTest, LineAfterTypedTextStartsWithCrLfAndEndsWithout)
{
    surface.insertAtEnd(u"abc"_s); // typed without Enter
    log.mylog2(u"LINE"_s);
    EXPECT_EQ(whole(), "abc\r\nLINE");
    log.mylog2(u"NEXT"_s);
    EXPECT_EQ(whole(), "abc\r\nLINE\r\nNEXT");
}

TEST_F(DisplayLogTest, PredictionLineComesOutAsGbkWithTabs)
{
    log.mylog2(kPredictionStart);
    EXPECT_EQ(log.wholeText().toHex(' '), (kPredictionStartBytes + "\r\n").toHex(' '));
}

// Both characters need four-byte forms: 82358739 for the first and 9439fc36 for the emoji.
TEST_F(DisplayLogTest, CharactersOutsideGbkComeOutAsGb18030AndReadBack)
{
    const QString line = u"\u4DB6\U0001F600"_s; // neither is in GBK
    log.mylog2(line);
    const QByteArray bytes = log.wholeText();
    EXPECT_EQ(bytes.toHex(' '), hex("82358739 9439fc36 0d0a").toHex(' '));
    log.clear();
    log.replace(bytes);
    // The surface holds a plain LF for each break; CR LF appears only in the bytes.
    EXPECT_EQ(str(surface.plainText()), str(line + u'\n'));
}

// --- Replacing -------------------------------------------------------------

struct ReplaceRow {
    const char *name;
    QByteArray bytes;
    QByteArray whole;
};

// Only a CR directly followed by LF counts as one break; any other CR or LF is a break of its own.
// The text ends at the first NUL, and no break is added at the end. In the last row the lead byte
// d4 must not swallow the LF as its second half.
const std::vector<ReplaceRow> kNormalising = {
    {"CR LF stays", "a\r\nb\r\n", "a\r\nb\r\n"},
    {"lone CR", "a\rb", "a\r\nb"},
    {"lone LF", "a\nb\n", "a\r\nb\r\n"},
    {"LF CR is two breaks", "a\n\rb", "a\r\n\r\nb"},
    {"CR before CR LF is two breaks", "a\r\r\nb", "a\r\n\r\nb"},
    {"NUL ends the text", bytesOf("a\r\nb\0c\nd"), "a\r\nb"},
    {"NUL first", bytesOf("\0a\r\n"), ""},
    {"empty", "", ""},
    {"GBK text around a lone LF", hex("d4a4 0a b2e2"), hex("d4a4 0d0a b2e2")},
    {"lead byte before a lone LF", hex("d4 0a 61"), hex("d4 0d0a 61")},
};

// Several of these are not valid text in the encoding. They must survive decoding and encoding
// unchanged, or a file shown and saved again would lose bytes.
const std::vector<ReplaceRow> kByteForByte = {
    {"program words", kPredictionStartBytes + "\r\n", kPredictionStartBytes + "\r\n"},
    {"0x80", hex("61 80 62"), hex("61 80 62")},
    {"0xFF", hex("61 ff 0d0a"), hex("61 ff 0d0a")},
    {"lone lead byte at the end", hex("d4a4 d4"), hex("d4a4 d4")},
    {"lead byte before an invalid trail", hex("81 7f d4a4"), hex("81 7f d4a4")},
    {"four-byte forms", hex("82358739 9439fc36"), hex("82358739 9439fc36")},
    {"invalid four-byte form", hex("85308130 0d0a"), hex("85308130 0d0a")},
};

TEST_F(DisplayLogTest, ReplaceNormalisesBreaksAndStopsAtNul)
{
    for (const ReplaceRow &row : kNormalising) {
        SCOPED_TRACE(row.name);
        log.replace(row.bytes);
        EXPECT_EQ(log.wholeText().toHex(' '), row.whole.toHex(' '));
    }
}

TEST_F(DisplayLogTest, ReplaceThenWholeTextGivesTheBytesBack)
{
    for (const ReplaceRow &row : kByteForByte) {
        SCOPED_TRACE(row.name);
        log.replace(row.bytes);
        EXPECT_EQ(log.wholeText().toHex(' '), row.whole.toHex(' '));
    }
}

TEST_F(DisplayLogTest, ReplaceDropsWhatTheLogHeld)
{
    traceflag = 1;
    log.mylog(u"trace"_s);
    log.mylog2(u"line"_s);
    log.replace("shown\r\n");
    EXPECT_EQ(whole(), "shown\r\n");
}

struct AppendAfterReplaceRow {
    const char *name;
    QByteArray shown;
    const char *whole;
};

// The appending rule looks at the text that replace() left behind: "old" without a break makes the
// new line bring its own, while an empty file behaves like a cleared log.
const AppendAfterReplaceRow kAppendAfterReplace[] = {
    {"last line without a break", "old", "old\r\nL"},
    {"last line with a break", "old\n", "old\r\nL\r\n"},
    {"empty file", "", "L\r\n"},
};

TEST_F(DisplayLogTest, LinesAfterReplaceFollowTheAppendRule)
{
    for (const AppendAfterReplaceRow &row : kAppendAfterReplace) {
        SCOPED_TRACE(row.name);
        log.replace(row.shown);
        log.mylog2(u"L"_s);
        EXPECT_EQ(whole(), row.whole);
    }
}

TEST_F(DisplayLogTest, AnyBytesComeBackWithTheirBreaksNormalised)
{
    // Weighted towards breaks, lead bytes and digits, with a rare NUL.
    const QByteArray pool = hex("0d0a0d0a 80 81 d4 a4 fe ff 90 95 85") + "0123456789ab";
    // A fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 rng(6052024);
    for (int size : {1, 2, 3, 7, 100, 10000, 1000000}) {
        for (int round = 0; round < 10; ++round) {
            QByteArray bytes(size, Qt::Uninitialized);
            // About half the bytes come from the pool and the rest are 1 to 255. Neither source
            // yields NUL, so only the first round of each size has one, and the other rounds are
            // compared over their full length.
            for (char &b : bytes)
                b = rng() % 2 ? pool[rng() % pool.size()] : char(rng() % 255 + 1);
            // At size 1 the NUL is the whole input, and the text must come back empty.
            if (round == 0)
                bytes[rng() % size] = '\0';
            log.replace(bytes);
            ASSERT_EQ(log.wholeText(), linebreaks::normaliseBreaks(bytes)) << "size " << size << " round " << round;
        }
    }
}

// --- Capacity --------------------------------------------------------------

struct CapacityRow {
    const char *name;
    QByteArray bytes;
    bool fits;
};

// A capacity of 10 UTF-16 units, a break counting as two.
const std::vector<CapacityRow> kCapacity = {
    {"exactly at capacity", "12345678\r\n", true},
    {"one above", "123456789\r\n", false},
    {"lone LF counts as CR LF", "12345678\n", true},
    {"lone LF one above", "123456789\n", false},
    {"lone CR one above", "123456789\r", false},
    {"double-byte characters count once", hex("d4a4").repeated(10), true},
    {"one double-byte character more", hex("d4a4").repeated(11), false},
    {"emoji count as two", hex("9439fc36").repeated(5), true},
    {"one emoji more", hex("9439fc36").repeated(5) + "x", false},
    {"nothing after NUL counts", bytesOf("1234567890\0abc"), true},
};

TEST(DisplayLogCapacity, TextBeyondCapacityFailsAndLeavesTheLogAsItWas)
{
    for (const CapacityRow &row : kCapacity) {
        SCOPED_TRACE(row.name);
        StringSurface surface;
        const int traceflag = 0;
        DisplayLog log(surface, traceflag, 10);
        // Takes 8 of the 10 units. Rows that fit may still use all ten, since the old text is
        // replaced, and after a failure these words must still be there, so the size is settled
        // before anything is changed.
        log.mylog2(u"before"_s);
        if (row.fits) {
            EXPECT_NO_THROW(log.replace(row.bytes));
            EXPECT_EQ(log.wholeText(), linebreaks::normaliseBreaks(row.bytes));
            // The rest of the loop body is for rows that must fail.
            continue;
        }
        try {
            log.replace(row.bytes);
            ADD_FAILURE() << "no failure";
        } catch (const Failure &failure) {
            EXPECT_EQ(str(failure.message()), "Text exceeds memo capacity");
        }
        EXPECT_EQ(str(log.wholeText()), "before\r\n");
    }
}

} // namespace
