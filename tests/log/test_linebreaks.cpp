/*
 * Checks how file content is divided into lines, and that the functions doing so agree with each
 * other. A table gives each input its expected lines and its expected normalised form, so
 * splitting and normalising are held to the same breaks. Random content then goes through joining
 * and normalising and has to split into the same lines again.
 */
#include "literalbytes.h"
#include "log/linebreaks.h"

#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

namespace {

// Turns the lines into standard strings, the type the table's expected lines have.
std::vector<std::string> strings(const QByteArrayList &lines)
{
    std::vector<std::string> out;
    for (const QByteArray &line : lines)
        out.push_back(line.toStdString());
    return out;
}

struct LinesRow {
    const char *name;
    QByteArray bytes;
    std::vector<std::string> lines;
    QByteArray normalised;
};

// A break ends a line rather than starting one, so a final break adds no empty line: "a\r\nb\r\n"
// is two lines. Rows with a NUL go through bytesOf, since a plain literal would end at the NUL.
const std::vector<LinesRow> kRows = {
    {"empty", "", {}, ""},
    {"CR LF lines", "a\r\nb\r\n", {"a", "b"}, "a\r\nb\r\n"},
    {"lone CR and lone LF", "a\rb\nc", {"a", "b", "c"}, "a\r\nb\r\nc"},
    {"LF CR is two breaks", "a\n\rb", {"a", "", "b"}, "a\r\n\r\nb"},
    {"CR CR LF is two breaks", "a\r\r\nb", {"a", "", "b"}, "a\r\n\r\nb"},
    {"last line without a break", "a\r\nb", {"a", "b"}, "a\r\nb"},
    {"lone break", "\n", {""}, "\r\n"},
    {"two empty lines", "\r\n\r", {"", ""}, "\r\n\r\n"},
    {"NUL ends the content", bytesOf("a\nb\0c\n"), {"a", "b"}, "a\r\nb"},
    {"NUL right after a break", bytesOf("a\n\0b"), {"a"}, "a\r\n"},
    {"NUL first", bytesOf("\0a\n"), {}, ""},
    {"GBK bytes are not breaks", QByteArray::fromHex("d4a4b2e20a80ff"), {"\xD4\xA4\xB2\xE2", "\x80\xFF"},
     QByteArray::fromHex("d4a4b2e20d0a80ff")},
};

TEST(LineBreaks, SplitAndNormaliseAgreeOnEveryBreak)
{
    for (const LinesRow &row : kRows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(strings(linebreaks::splitLines(row.bytes)), row.lines);
        EXPECT_EQ(linebreaks::normaliseBreaks(row.bytes).toStdString(), row.normalised.toStdString());
    }
}

TEST(LineBreaks, CutAtNulKeepsWhatComesBefore)
{
    EXPECT_EQ(linebreaks::cutAtNul(bytesOf("ab\0c\0")).toStdString(), "ab");
    EXPECT_EQ(linebreaks::cutAtNul("ab\r\n").toStdString(), "ab\r\n");
    EXPECT_TRUE(linebreaks::cutAtNul(bytesOf("\0")).isEmpty());
}

TEST(LineBreaks, JoinedLinesEachEndWithCrLf)
{
    // A break inside an item is written as it is: three items go in, but four lines come out.
    EXPECT_EQ(linebreaks::joinLines({"a", "", "b\r\nc"}).toStdString(), "a\r\n\r\nb\r\nc\r\n");
    EXPECT_TRUE(linebreaks::joinLines({}).isEmpty());
}

// A file written from lines reads back as the same lines, and normalising
// changes where the breaks are written, never which lines there are.
TEST(LineBreaks, RandomContentKeepsItsLines)
{
    // CR and LF are in the pool twice, so that pairs and runs of breaks come up often.
    const QByteArray pool = bytesOf("\r\n\r\nab\x80\xD4\xFF");
    // The fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 rng(170);
    for (int size : {0, 1, 2, 5, 40, 1000}) {
        for (int round = 0; round < 50; ++round) {
            QByteArray bytes(size, Qt::Uninitialized);
            for (char &b : bytes)
                b = pool[rng() % pool.size()];
            const QByteArrayList lines = linebreaks::splitLines(bytes);
            EXPECT_EQ(linebreaks::splitLines(linebreaks::joinLines(lines)), lines);
            EXPECT_EQ(linebreaks::splitLines(linebreaks::normaliseBreaks(bytes)), lines);
        }
    }
}

} // namespace
