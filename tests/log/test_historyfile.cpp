// What save, read and clear do to the bytes of the history file.
#include "log/historyfile.h"
#include "log/linebreaks.h"
#include "platform/failure.h"
#include "test_historyfixture.h"

namespace {

// Checks save, read and clear byte by byte: a test puts raw bytes into log.txt in a fresh
// directory, makes the call and takes the file back to compare. Expected files are built from kSep
// and block(), which mirror what a save adds: separator line, display text as given, closing CRLF.
// Old content is expected in front of that block in normalised form, with CRLF breaks and nothing
// from the first NUL on. The worklist handed to save and clear is checked too, and FailureMessage
// covers calls that throw.
const QByteArray kSep = bytesOf("------------------\r\n");
// "预测" and "买点" in GBK, and a prediction-like line holding them.
const QByteArray kGbkWords = bytesOf("\xd4\xa4\xb2\xe2\xc2\xf2\xb5\xe3");
const QByteArray kGbkLine = "2024-01-05\t" + kGbkWords + "\t600000\t12.34\t12.9\r\n";

// A block as the program writes it for a display log holding `display`.
QByteArray block(const QByteArray &display)
{
    // The closing CRLF comes even when display already ends in one, so a block for "L1\r\n" ends
    // in an empty line.
    return kSep + display + "\r\n";
}

class HistoryFileBytes : public HistoryDir
{
protected:
    QByteArray saveOnto(const QByteArray &before, const QByteArray &display)
    {
        put(kLog, before);
        QByteArrayList worklist;
        history_.save(worklist, display);
        return take(kLog);
    }
    // View history as the window does it: the file's bytes, breaks normalised.
    QByteArray view() const { return linebreaks::normaliseBreaks(history_.read()); }

    // Built before SetUp changes the current directory, so the tests rely on the name being looked
    // up at each call, not at construction.
    HistoryFile history_;
};

struct LayoutRow
{
    const char *name;
    QByteArray before;
    QByteArray display;
    QByteArray after;
};

void PrintTo(const LayoutRow &row, std::ostream *os)
{
    *os << row.name;
}

class SaveLayout : public HistoryFileBytes, public ::testing::WithParamInterface<LayoutRow>
{
};

TEST_P(SaveLayout, AppendsOneBlockBehindTheNormalisedOldLines)
{
    EXPECT_EQ(saveOnto(GetParam().before, GetParam().display), GetParam().after);
}

// In "a\rb\n\rc\r\n" the CR ends a, the LF ends b and the next CR ends an empty line, which gives
// four lines with c. In "a\r\nb\0c\r\nd\r\n" the NUL cuts the text to "a\r\nb", and b then gets a
// CRLF of its own. Display text gets neither treatment.
const LayoutRow kLayouts[] = {
    {"EmptyDisplayOnEmptyFile", "", "", bytesOf("------------------\r\n\r\n")},
    {"OneLine", "", "L1\r\n", bytesOf("------------------\r\nL1\r\n\r\n")},
    {"EmptyDisplayAfterHistory", "old\r\n", "", "old\r\n" + block("")},
    {"ProgramWrittenFileKeptByteForByte", block("P1\r\n") + block(""), "P2\r\n",
     block("P1\r\n") + block("") + block("P2\r\n")},
    {"LfOnlyWithoutFinalBreak", "a\nb", "x\r\n", "a\r\nb\r\n" + block("x\r\n")},
    {"LoneCrAndLfCrAsTwoBreaks", "a\rb\n\rc\r\n", "x\r\n", "a\r\nb\r\n\r\nc\r\n" + block("x\r\n")},
    {"NulEndsOldContent", bytesOf("a\r\nb\0c\r\nd\r\n"), "x\r\n", "a\r\nb\r\n" + block("x\r\n")},
    {"NulAtStartDropsEverything", bytesOf("\0a\r\n"), "x\r\n", block("x\r\n")},
    {"GbkByteForByte", kGbkLine + kGbkLine, kGbkLine, kGbkLine + kGbkLine + block(kGbkLine)},
    {"InvalidBytesPassThrough", bytesOf("\x80\xff\x81\r\n\xfe"), bytesOf("\xff\x80\r\n\x81"),
     bytesOf("\x80\xff\x81\r\n\xfe\r\n") + block(bytesOf("\xff\x80\r\n\x81"))},
    {"PartialLastDisplayLine", "", "L1\r\nabc", kSep + "L1\r\nabc\r\n"},
    {"DisplayTextWrittenVerbatim", "", "a\nb\rc", kSep + "a\nb\rc\r\n"},
};

INSTANTIATE_TEST_SUITE_P(History, SaveLayout, ::testing::ValuesIn(kLayouts),
                         [](const auto &info) { return info.param.name; });

TEST_F(HistoryFileBytes, EmptyDisplayLogOnEmptyFileIsExactly22Bytes)
{
    // 18 dashes and CRLF make 20 bytes, and the CRLF behind the empty display makes 22.
    EXPECT_EQ(saveOnto("", "").size(), 22);
}

TEST_F(HistoryFileBytes, TwoSavesWithoutClearingRepeatTheFirstLines)
{
    put(kLog, "");
    QByteArrayList worklist;
    history_.save(worklist, "P1\r\n");
    // The display is appended whole, with no check for lines saved before, so P1 is in the file
    // twice.
    history_.save(worklist, "P1\r\nP2\r\n");
    EXPECT_EQ(take(kLog), kSep + "P1\r\n\r\n" + kSep + "P1\r\nP2\r\n\r\n");
}

TEST_F(HistoryFileBytes, SaveClearDisplaySaveGivesSixLines)
{
    put(kLog, "");
    QByteArrayList worklist;
    history_.save(worklist, kGbkLine);
    history_.save(worklist, "P2\r\n");
    EXPECT_EQ(linebreaks::splitLines(take(kLog)),
              QByteArrayList({kSep.chopped(2), kGbkLine.chopped(2), "", kSep.chopped(2), "P2", ""}));
}

TEST_F(HistoryFileBytes, WorklistHoldsExactlyTheLinesJustWritten)
{
    put(kLog, "a\nb\r\n");
    QByteArrayList worklist{"stale"};
    history_.save(worklist, "x\r\ny\r\n");
    // The display stays one item with its breaks inside; joinLines puts a CRLF behind it, which is
    // the block's closing one. "stale" is gone because save replaces the list.
    EXPECT_EQ(worklist, QByteArrayList({"a", "b", HistoryFile::kSeparator, "x\r\ny\r\n"}));
    EXPECT_EQ(linebreaks::joinLines(worklist), take(kLog));
}

class ViewThenSave : public HistoryFileBytes, public ::testing::WithParamInterface<int>
{
};

// The n old lines, the separator, the n lines again as display and the closing empty line: n = 7
// gives 16, and n = 0 still gives 2.
TEST_P(ViewThenSave, DoublesNLinesTo2NPlus2)
{
    const int n = GetParam();
    QByteArray history;
    for (int i = 0; i < n; ++i)
        history += "line " + QByteArray::number(i) + "\t" + kGbkWords + "\r\n";
    put(kLog, history);

    const QByteArray shown = view();
    QByteArrayList worklist;
    history_.save(worklist, shown);

    const QByteArray after = take(kLog);
    EXPECT_EQ(shown, history);
    EXPECT_EQ(after, history + block(history));
    EXPECT_EQ(linebreaks::splitLines(after).size(), 2 * n + 2);
}

INSTANTIATE_TEST_SUITE_P(History, ViewThenSave, ::testing::Values(0, 1, 7));

TEST_F(HistoryFileBytes, ViewShowsLfOnlyLinesWithCrLfAndNothingFromNulOn)
{
    put(kLog, bytesOf("a\nb\nc\0d\ne"));
    // The open last line c stays open in the view, whereas a save would end it with CRLF.
    EXPECT_EQ(view(), "a\r\nb\r\nc");
}

TEST_F(HistoryFileBytes, ReadGivesTheFileUnchanged)
{
    // Holds a lone LF, a CR before a NUL and a byte over 0x7f, so normalising or cutting at the
    // NUL would show.
    const QByteArray bytes = bytesOf("a\nb\r\0\xff") + kGbkLine;
    put(kLog, bytes);
    EXPECT_EQ(history_.read(), bytes);
    put(kLog, "");
    EXPECT_EQ(history_.read(), "");
}

TEST_F(HistoryFileBytes, ReadAndSaveLeaveEachOtherAlone)
{
    put(kLog, kGbkLine);
    history_.read();
    EXPECT_EQ(take(kLog), kGbkLine);
    QByteArrayList worklist;
    history_.save(worklist, "x\r\n");
    // The second read through the same object has to see the bytes just saved; content kept from
    // the first read would fail here.
    EXPECT_EQ(history_.read(), kGbkLine + block("x\r\n"));
}

TEST_F(HistoryFileBytes, LargeHistoryKeepsEveryByte)
{
    QByteArray history;
    // kGbkLine is 39 bytes, so this makes 1,560,000 bytes.
    for (int i = 0; i < 40000; ++i)
        history += kGbkLine;
    EXPECT_EQ(saveOnto(history, kGbkLine), history + block(kGbkLine));
}

TEST_F(HistoryFileBytes, ClearEmptiesTheFileAndTheWorklist)
{
    put(kLog, kGbkLine);
    QByteArrayList worklist{"stale"};
    history_.clear(worklist);
    EXPECT_TRUE(worklist.isEmpty());
    EXPECT_TRUE(exists(kLog));
    EXPECT_EQ(take(kLog), "");
}

// No "log.txt": save does nothing at all; clear is what makes the file.
TEST_F(HistoryFileBytes, MissingFileSaveCreatesNothingUntilClear)
{
    QByteArrayList worklist{"stale"};
    history_.save(worklist, "x\r\n");
    EXPECT_FALSE(exists(kLog));
    // The list is emptied even though there was no file to save to.
    EXPECT_TRUE(worklist.isEmpty());

    history_.clear(worklist);
    EXPECT_EQ(take(kLog), "");
    history_.save(worklist, "");
    EXPECT_EQ(take(kLog), bytesOf("------------------\r\n\r\n"));
}

// The messages carry the file's full path and the system's reason.
struct MessageRow
{
    const char *name;
    const char *fileName;
    // The path as the message should show it, which for "sub/./../log.txt" is plain "log.txt".
    const char *shownName; // relative to the current directory
    void (*setUp)();
    bool clearing; // clear history rather than view it
    const char *message;
};

void PrintTo(const MessageRow &row, std::ostream *os)
{
    *os << row.name;
}

class FailureMessage : public HistoryDir, public ::testing::WithParamInterface<MessageRow>
{
};

TEST_P(FailureMessage, NamesTheFullPathAndTheReason)
{
    const MessageRow &row = GetParam();
    row.setUp();
    const QString fileName = QString::fromUtf8(row.fileName);
    const QString expected = QString::fromUtf8(row.message).arg(absolute(QString::fromUtf8(row.shownName)));
    const HistoryFile history(fileName);
    QByteArrayList worklist{"stale"};
    try {
        // The void cast gives both branches the same type, as the conditional operator needs, and
        // drops the bytes read. Reaching the next line means nothing was thrown.
        row.clearing ? history.clear(worklist) : void(history.read());
        ADD_FAILURE() << "no failure";
    } catch (const Failure &failure) {
        EXPECT_EQ(failure.message(), expected);
    }
}

// Viewing says "open" and clearing says "create" for the same system reason, as the two directory
// rows show.
const MessageRow kMessages[] = {
    {"ViewMissingFile", "log.txt", "log.txt", [] {}, false, "Cannot open file \"%1\". No such file or directory"},
    {"ViewMissingFileByUncleanPath", "sub/./../log.txt", "log.txt", [] { QDir().mkdir("sub"); }, false,
     "Cannot open file \"%1\". No such file or directory"},
    {"ViewDirectory", "log.txt", "log.txt", [] { QDir().mkdir("log.txt"); }, false,
     "Cannot open file \"%1\". Is a directory"},
    {"ClearDirectory", "log.txt", "log.txt", [] { QDir().mkdir("log.txt"); }, true,
     "Cannot create file \"%1\". Is a directory"},
    {"ClearInMissingDirectory", "gone/log.txt", "gone/log.txt", [] {}, true,
     "Cannot create file \"%1\". No such file or directory"},
    {"ClearThroughFileAsDirectory", "plain/log.txt", "plain/log.txt", [] { put("plain", "x"); }, true,
     "Cannot create file \"%1\". Not a directory"},
};

INSTANTIATE_TEST_SUITE_P(History, FailureMessage, ::testing::ValuesIn(kMessages),
                         [](const auto &info) { return info.param.name; });

TEST_F(HistoryFileBytes, DirectoryNamedLikeTheFileIsLeftAlone)
{
    // save passes over a directory in silence, where read and clear throw for it; entries() also
    // shows that no temporary file stays.
    ASSERT_TRUE(QDir().mkdir(kLog));
    QByteArrayList worklist{"stale"};
    history_.save(worklist, "x\r\n");
    EXPECT_TRUE(QFileInfo(kLog).isDir());
    EXPECT_TRUE(worklist.isEmpty());
    EXPECT_EQ(entries(), QStringList{kLog});
}

} // namespace
