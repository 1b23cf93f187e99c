// Where the display log's text lives: the window's memo, or a plain string
// in tests. Breaks are "\n" here, one per CR LF of the display log.
#pragma once

#include <QString>

class TextSurface
{
public:
    virtual ~TextSurface() = default;

    virtual QString plainText() const = 0;
    // True when the text is empty or ends with a break.
    virtual bool endsWithBreakOrEmpty() const = 0;
    // Inserts at the end and puts the caret after the insertion.
    virtual void insertAtEnd(const QString &text) = 0;
    virtual void setPlainText(const QString &text) = 0;
};

// The surface for tests, fuzzing and benchmarks.
class StringSurface : public TextSurface
{
public:
    QString plainText() const override { return text_; }
    bool endsWithBreakOrEmpty() const override { return text_.isEmpty() || text_.endsWith(u'\n'); }
    void insertAtEnd(const QString &text) override { text_ += text; }
    void setPlainText(const QString &text) override { text_ = text; }

private:
    QString text_;
};
