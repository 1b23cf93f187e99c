// The memo shows a long line as several paragraphs, yet holds and gives
// back exactly the text it was given, through edits across the cuts too.
#include "mainwindow/memosurface.h"
#include "log/displaylog.h"

#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>

namespace {

constexpr int kLength = MemoSurface::kParagraphLength;

// Makes a line of sevens in which every tenth character counts upward and wraps after 9: position
// 0 holds 0, position 10 holds 1, position 100 holds 0 again. Lost or shifted text therefore shows
// up in a comparison, which a line of equal characters could hide.
QString digits(qsizetype count)
{
    QString text(count, u'7');
    for (qsizetype i = 0; i < count; i += 10)
        text[i] = QChar(char16_t(u'0' + i / 10 % 10));
    return text;
}

class MemoSurfaceTest : public ::testing::Test
{
protected:
    MemoSurfaceTest() { memo.resize(641, 145); }

    int longestParagraph() const
    {
        int longest = 0;
        // A block's length includes its paragraph separator, which is not part of the text, hence
        // the 1 taken off.
        for (QTextBlock block = memo.document()->begin(); block.isValid(); block = block.next())
            longest = std::max(longest, block.length() - 1);
        return longest;
    }
    // Puts the cursor at `position` of the document and types `keys`.
    void typeAt(int position, Qt::Key key)
    {
        QTextCursor cursor(memo.document());
        cursor.setPosition(position);
        memo.setTextCursor(cursor);
        QTest::keyClick(&memo, key);
    }

    // Must stay before the surface, which is built on it and is destroyed first.
    QPlainTextEdit memo;
    MemoSurface surface{memo};
};

struct TextRow
{
    const char *name;
    QString text;
};

void PrintTo(const TextRow &row, std::ostream *os)
{
    *os << row.name;
}

class HeldText : public MemoSurfaceTest, public ::testing::WithParamInterface<TextRow>
{
};

TEST_P(HeldText, ComesBackExactlyAndParagraphsStayShort)
{
    const QString &text = GetParam().text;
    surface.setPlainText(text);
    EXPECT_EQ(surface.plainText(), text);
    EXPECT_EQ(surface.endsWithBreakOrEmpty(), text.isEmpty() || text.endsWith(u'\n'));
    EXPECT_LE(longestParagraph(), kLength);
}

// One character outside the basic plane, which takes two UTF-16 units in a QString.
const QString kPair = QStringLiteral("\U0001F600");

// The lengths lie around the limit: exactly one paragraph, one character more, and several
// paragraphs with a rest. In the surrogate row the pair's first unit is the last that would fit,
// so a cut at the full length would tear the character apart.
const TextRow kTexts[] = {
    {"Empty", QString()},
    {"ShortLines", QStringLiteral("a\nb\n")},
    {"LineOfExactlyOneParagraph", digits(kLength) + u'\n'},
    {"LineOneLonger", digits(kLength + 1)},
    {"LineOfThreeParagraphsAndABit", digits(3 * kLength + 5) + u'\n'},
    {"LongLineBetweenShortOnes", QStringLiteral("first\n") + digits(2 * kLength + 1) + QStringLiteral("\nlast")},
    {"EmptyLinesAroundALongOne", QStringLiteral("\n\n") + digits(2 * kLength) + QStringLiteral("\n\n")},
    {"SurrogatePairAcrossTheCut", digits(kLength - 1) + kPair + digits(10)},
    {"NonBreakingSpacesKept", QString(kLength * 2, QChar::Nbsp)},
    {"TenMillionDigits", digits(10'000'000)},
};

INSTANTIATE_TEST_SUITE_P(Memo, HeldText, ::testing::ValuesIn(kTexts),
                         [](const auto &info) { return info.param.name; });

TEST_F(MemoSurfaceTest, EnterTypedAtACutBreaksTheLineThere)
{
    const QString line = digits(2 * kLength + 3);
    surface.setPlainText(line);
    // This position is the end of the first paragraph, where only a cut follows. The text must
    // gain one real break there, and undo must turn it back into a mere cut.
    typeAt(kLength, Qt::Key_Return);
    EXPECT_EQ(surface.plainText(), line.left(kLength) + u'\n' + line.mid(kLength));
    memo.undo();
    EXPECT_EQ(surface.plainText(), line);
}

TEST_F(MemoSurfaceTest, EnterTypedInsideACutParagraphKeepsTheCutBehindIt)
{
    const QString line = digits(2 * kLength + 3);
    surface.setPlainText(line);
    typeAt(10, Qt::Key_Return);
    EXPECT_EQ(surface.plainText(), line.left(10) + u'\n' + line.mid(10));
}

TEST_F(MemoSurfaceTest, DeletingAcrossACutJoinsWithoutLosingTheFollowingBreak)
{
    const QString text = digits(2 * kLength) + QStringLiteral("\nnext\n");
    surface.setPlainText(text);
    QTextCursor cursor(memo.document());
    cursor.setPosition(kLength - 2);
    // Document positions count the cut as one character, so this end matches text position kLength
    // + 2. Four digits go, and the break before next has to survive the join.
    cursor.setPosition(kLength + 1 + 2, QTextCursor::KeepAnchor); // two characters either side of the cut
    cursor.removeSelectedText();
    EXPECT_EQ(surface.plainText(), text.left(kLength - 2) + text.mid(kLength + 2));
}

TEST_F(MemoSurfaceTest, DeletingTheLastPartOfALongLineLeavesItWithoutBreak)
{
    surface.setPlainText(digits(kLength + 5));
    QTextCursor cursor(memo.document());
    cursor.movePosition(QTextCursor::End);
    // Selects the five digits behind the cut. Their removal leaves an empty paragraph, and the cut
    // before it must not be read as a line break.
    cursor.movePosition(QTextCursor::StartOfBlock, QTextCursor::KeepAnchor);
    cursor.removeSelectedText();
    EXPECT_EQ(surface.plainText(), digits(kLength));
    EXPECT_FALSE(surface.endsWithBreakOrEmpty());
}

TEST_F(MemoSurfaceTest, PredictionAfterALongLineWithoutBreakStartsANewLine)
{
    const int traceflag = 0;
    DisplayLog log(surface, traceflag);
    log.replace(QByteArray(3 * kLength, '7'));
    log.mylog2(QStringLiteral("prediction"));
    // The log gives its breaks as carriage return and line feed. Only one appears, before the
    // prediction, because the cuts inside the long line do not count as breaks.
    EXPECT_EQ(log.wholeText(), QByteArray(3 * kLength, '7') + "\r\nprediction");
}

} // namespace
