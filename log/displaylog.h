// The display log: the memo's text seen as CR LF lines of bytes. A line
// appended after text that ends in a break gets a break of its own at its
// end; one appended after a partial last line starts with a break and gets
// none of its own. Trace lines pass only while the trace flag is exactly 1;
// replacing normalises breaks and stops at NUL. The window's Analyse
// command reports its lines here.
#pragma once

#include "textsurface.h"

#include "analysis/analysissink.h"

#include <QByteArray>
#include <QString>

class DisplayLog : public AnalysisSink
{
public:
    // The memo's capacity in UTF-16 code units, CR LF counting as two.
    static constexpr qsizetype kDefaultCapacity = qsizetype(128) * 1024 * 1024;
    // No byte sequence of the file gives less than one code unit per this
    // many bytes (GB18030's four-byte forms), so a longer content cannot fit.
    static constexpr qsizetype kMostBytesPerUnit = 4;

    DisplayLog(TextSurface &surface, const int &traceflag, qsizetype capacity = kDefaultCapacity);

    void mylog(const QString &line) override;  // only while traceflag == 1
    // Whether mylog passes lines: callers skip writing the ones it would drop.
    bool tracing() const override { return traceflag_ == 1; }
    void mylog2(const QString &line) override; // always
    void clear();
    QByteArray wholeText() const;
    // The most bytes of history that can fit: more are not worth reading.
    qsizetype byteCapacity() const { return capacity_ * kMostBytesPerUnit; }
    // Fails with "Text exceeds memo capacity" and leaves the log unchanged
    // when the text does not fit.
    void replace(const QByteArray &bytes);

private:
    TextSurface &surface_;
    const int &traceflag_;
    qsizetype capacity_;
};
