// The display log's text kept in the window's memo.
#pragma once

#include "log/textsurface.h"

class QPlainTextEdit;

class MemoSurface : public TextSurface
{
public:
    explicit MemoSurface(QPlainTextEdit &memo) : memo_(memo) {}

    QString plainText() const override;
    bool endsWithBreakOrEmpty() const override;
    void insertAtEnd(const QString &text) override;
    void setPlainText(const QString &text) override;

private:
    QPlainTextEdit &memo_;
};
