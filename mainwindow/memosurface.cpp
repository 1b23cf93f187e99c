#include "memosurface.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

#include <vector>

namespace {

// The block state of a paragraph whose line goes on in the next paragraph;
// every other paragraph keeps the default state, -1.
constexpr int kGoesOn = 1;

bool goesOn(const QTextBlock &block)
{
    return block.userState() == kGoesOn;
}

// Where a line longer than a paragraph is cut: after whole characters,
// never between the halves of a surrogate pair.
qsizetype cutAfter(const QString &text, qsizetype start)
{
    qsizetype cut = start + MemoSurface::kParagraphLength;
    if (text.at(cut - 1).isHighSurrogate())
        --cut;
    return cut;
}

// The text with "\n" at the cuts of long lines, and the numbers of the
// paragraphs that end at such a cut.
QString withCuts(const QString &text, std::vector<int> &cutParagraphs)
{
    QString shown;
    shown.reserve(text.size() + text.size() / MemoSurface::kParagraphLength);
    int paragraph = 0;
    qsizetype start = 0;
    for (;;) {
        qsizetype lineEnd = text.indexOf(u'\n', start);
        if (lineEnd < 0)
            lineEnd = text.size();
        while (lineEnd - start > MemoSurface::kParagraphLength) {
            const qsizetype cut = cutAfter(text, start);
            shown += QStringView(text).sliced(start, cut - start);
            shown += u'\n';
            cutParagraphs.push_back(paragraph++);
            start = cut;
        }
        shown += QStringView(text).sliced(start, lineEnd - start);
        if (lineEnd == text.size())
            return shown;
        shown += u'\n';
        ++paragraph;
        start = lineEnd + 1;
    }
}

// A paragraph that goes on, split by a break that the user typed, is now
// two or more paragraphs: the first still carries the mark (the document
// keeps it with the first part), but only the last one goes on. When a
// merge joins paragraphs the document keeps the last one's state, which is
// already right.
void moveMarkBehindTypedBreaks(QTextDocument *document, int position, int added)
{
    const QTextBlock first = document->findBlock(position);
    const QTextBlock last = document->findBlock(position + added);
    if (!first.isValid() || !last.isValid() || first == last)
        return;
    const int state = first.userState();
    QTextBlock(first).setUserState(-1);
    QTextBlock(last).setUserState(state);
}

} // namespace

MemoSurface::MemoSurface(QPlainTextEdit &memo) : memo_(memo)
{
    QTextDocument *document = memo.document();
    QObject::connect(document, &QTextDocument::contentsChange, document, [document](int position, int, int added) {
        moveMarkBehindTypedBreaks(document, position, added);
    });
}

QString MemoSurface::plainText() const
{
    // Raw text keeps every character as typed (toPlainText would turn
    // non-breaking spaces into blanks); paragraph and line separators are
    // the memo's breaks, except at the cuts of long lines.
    QString text;
    for (QTextBlock block = memo_.document()->begin(); block.isValid(); block = block.next()) {
        text += block.text();
        if (block.next().isValid() && !goesOn(block))
            text += u'\n';
    }
    for (QChar &c : text) {
        if (c == QChar::LineSeparator)
            c = u'\n';
    }
    return text;
}

bool MemoSurface::endsWithBreakOrEmpty() const
{
    // Empty paragraphs behind a cut are still part of the cut line.
    QTextBlock block = memo_.document()->lastBlock();
    while (block.text().isEmpty() && block.previous().isValid() && goesOn(block.previous()))
        block = block.previous();
    return block.text().isEmpty();
}

void MemoSurface::insertAtEnd(const QString &text)
{
    QTextCursor cursor(memo_.document());
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text);
    memo_.setTextCursor(cursor);
    memo_.ensureCursorVisible();
}

void MemoSurface::setPlainText(const QString &text)
{
    std::vector<int> cutParagraphs;
    memo_.setPlainText(withCuts(text, cutParagraphs));
    QTextBlock block = memo_.document()->begin();
    int number = 0;
    for (const int cut : cutParagraphs) {
        for (; number < cut; ++number)
            block = block.next();
        block.setUserState(kGoesOn);
    }
}
