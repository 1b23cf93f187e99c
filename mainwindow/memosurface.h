// The display log's text kept in the window's memo. A line longer than a
// few thousand characters is shown as several paragraphs of the memo, each
// marked as going on in the next one: laying out one paragraph of millions
// of characters would hold the window for minutes. The marks make no break
// of the text; editing across them keeps them where they belong.
#pragma once

#include "log/textsurface.h"

class QPlainTextEdit;

class MemoSurface : public TextSurface
{
public:
    // Characters of one paragraph at most, for a line that is longer.
    static constexpr int kParagraphLength = 4096;

    explicit MemoSurface(QPlainTextEdit &memo);

    QString plainText() const override;
    bool endsWithBreakOrEmpty() const override;
    void insertAtEnd(const QString &text) override;
    void setPlainText(const QString &text) override;

private:
    QPlainTextEdit &memo_;
};
