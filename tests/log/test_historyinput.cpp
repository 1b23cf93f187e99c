// The history read in chunks gives the same saved form and the same
// verdict on its form as the whole, wherever the chunks happen to be cut.
#include "log/fileinput.h"
#include "log/historyfile.h"
#include "log/linebreaks.h"
#include "test_historyfixture.h"

namespace {

struct ContentRow
{
    const char *name;
    QByteArray content;
};

void PrintTo(const ContentRow &row, std::ostream *os)
{
    *os << row.name;
}

class PiecesOfContent : public HistoryDir, public ::testing::WithParamInterface<std::tuple<ContentRow, int>>
{
};

TEST_P(PiecesOfContent, GiveTheSavedFormOfTheWhole)
{
    const auto &[row, pieceSize] = GetParam();
    put(kLog, row.content);
    FileInput input(kLog, pieceSize);
    ASSERT_EQ(input.openError(), 0);

    linebreaks::SavedForm form;
    linebreaks::NormalFormCheck check;
    QByteArray saved;
    QByteArray chunk;
    while (input.nextChunk(chunk)) {
        EXPECT_LE(chunk.size(), pieceSize);
        check.feed(chunk);
        form.append(chunk, saved);
    }
    form.finish(saved);
    EXPECT_EQ(input.readError(), 0);
    const QByteArray whole = linebreaks::joinLines(linebreaks::splitLines(row.content));
    EXPECT_EQ(saved, whole);
    const bool addsOnlyABreak = whole == row.content || whole == row.content + "\r\n";
    EXPECT_EQ(check.normal(), addsOnlyABreak);
    if (check.normal()) {
        EXPECT_EQ(check.lastLineOpen(), whole != row.content);
    }
}

const ContentRow kContents[] = {
    {"Empty", ""},
    {"CrLfLines", "ab\r\ncd\r\n"},
    {"LongLineThenShort", "abcdefghijklmnop\r\nq\r\n"},
    {"LoneCrs", "a\rb\rc\r"},
    {"LfCrPairs", "a\n\rb\n\r\n\rc"},
    {"NoFinalBreak", "a\r\nbcdefg"},
    {"NulInTheMiddle", bytesOf("ab\r\ncd\0ef\r\ngh\n")},
    {"NulRightAfterLineFeed", bytesOf("ab\n\0cd\n")},
    {"OnlyBreaks", "\r\n\n\r\r\r\n"},
    {"GbkAndInvalidBytes", bytesOf("\xd4\xa4\xb2\xe2\r\n\xff\x80\n\xfe")},
    {"SavedForm", "ab\r\n\r\ncd\r\n"},
    {"SavedFormButTheLastBreak", "ab\r\ncd"},
    {"EndsWithLoneCr", "ab\r\ncd\r"},
};

INSTANTIATE_TEST_SUITE_P(History, PiecesOfContent,
                         ::testing::Combine(::testing::ValuesIn(kContents), ::testing::Values(1, 2, 3, 5, 64)),
                         [](const auto &info) {
                             return std::get<0>(info.param).name + ("Piece" + std::to_string(std::get<1>(info.param)));
                         });

// A save of a history bigger than any piece: breaks of every kind at every
// multiple of 4 KiB, so whatever power of two the pieces are, some cut
// falls between a CR and its LF, after a lone CR, inside an LF CR, ...
struct SeamRow
{
    const char *name;
    const char *seam; // two bytes put either side of each multiple of 4 KiB
};

void PrintTo(const SeamRow &row, std::ostream *os)
{
    *os << row.name;
}

class LongHistorySave : public HistoryDir, public ::testing::WithParamInterface<SeamRow>
{
};

TEST_P(LongHistorySave, WritesTheSameLinesAsAWholeRead)
{
    QByteArray history;
    for (int i = 0; history.size() < (3 << 20) + 100; ++i)
        history += "line " + QByteArray::number(i) + "\t\xd4\xa4\xb2\xe2 some more text\r\n";
    for (qsizetype at = 4096; at + 1 < history.size(); at += 4096)
        history.replace(at - 1, 2, GetParam().seam, 2);
    put(kLog, history);

    QByteArrayList worklist;
    HistoryFile().save(worklist, "x\r\n");

    QByteArrayList expected = linebreaks::splitLines(history);
    expected += QByteArrayList{HistoryFile::kSeparator, "x\r\n"};
    EXPECT_TRUE(worklist == expected);
    EXPECT_TRUE(take(kLog) == linebreaks::joinLines(expected)) << "the file differs from the whole-read lines";
}

const SeamRow kSeams[] = {
    {"CrThenLf", "\r\n"},
    {"LoneCrThenText", "\rx"},
    {"LfThenCr", "\n\r"},
    {"TextThenLf", "x\n"},
    {"TextThenCr", "x\r"},
};

INSTANTIATE_TEST_SUITE_P(History, LongHistorySave, ::testing::ValuesIn(kSeams),
                         [](const auto &info) { return info.param.name; });

using HistoryPieces = HistoryDir;

TEST_F(HistoryPieces, LongHistoryEndsAtANulBeyondTheFirstPieces)
{
    QByteArray history;
    for (int i = 0; history.size() < (3 << 20); ++i)
        history += "line " + QByteArray::number(i) + "\r\n";
    const qsizetype nul = (2 << 20) + 1; // just after a cut of any power of two up to 2 MiB
    history[nul] = '\0';
    put(kLog, history);

    QByteArrayList worklist;
    HistoryFile().save(worklist, "");
    const QByteArray expected = linebreaks::joinLines(linebreaks::splitLines(history.left(nul)));
    EXPECT_TRUE(take(kLog) == expected + "------------------\r\n\r\n");
}

} // namespace
