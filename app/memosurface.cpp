#include "memosurface.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>

QString MemoSurface::plainText() const
{
    // Raw text keeps every character as typed (toPlainText would turn
    // non-breaking spaces into blanks); paragraph and line separators are
    // the memo's breaks.
    QString text = memo_.document()->toRawText();
    for (QChar &c : text) {
        if (c == QChar::ParagraphSeparator || c == QChar::LineSeparator)
            c = u'\n';
    }
    return text;
}

bool MemoSurface::endsWithBreakOrEmpty() const
{
    return memo_.document()->lastBlock().text().isEmpty();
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
    memo_.setPlainText(text);
}
