// What a command on many price files prints, gathered while the files are
// worked on and printed once they are done, so that no line crosses the
// progress line: each file's text in the order of the files on standard
// output, and the errors on standard error.
#pragma once

#include <QString>
#include <QStringList>

class FilesReport
{
public:
    void addText(const QString &text) { text_ += text; }
    void addLines(const QStringList &lines);
    // A file that could not be read (or written): exit status 1.
    void addError(const QString &error) { errors_ += error + u'\n'; }
    bool failed() const { return !errors_.isEmpty(); }

    // The errors, then the text; the exit status.
    int print() const;

private:
    QString text_;
    QString errors_;
};
