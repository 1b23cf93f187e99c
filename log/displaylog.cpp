#include "displaylog.h"

#include "linebreaks.h"
#include "platform/ansicodec.h"
#include "platform/failure.h"

namespace {

constexpr QChar kBreak = u'\n';

[[noreturn]] void throwTooLong()
{
    throw Failure(QStringLiteral("Text exceeds memo capacity"));
}

void appendLine(TextSurface &surface, const QString &line)
{
    if (surface.endsWithBreakOrEmpty())
        surface.insertAtEnd(line + kBreak);
    else
        surface.insertAtEnd(kBreak + line);
}

// The surface's breaks as CR LF. An encoded LF can only be a break: no
// multi-byte form or escaped byte contains 0x0A.
QByteArray withCrLf(const QByteArray &bytes)
{
    const qsizetype breaks = bytes.count('\n');
    if (breaks == 0)
        return bytes;
    QByteArray out(bytes.size() + breaks, Qt::Uninitialized);
    char *o = out.data();
    for (const char c : bytes) {
        if (c == '\n')
            *o++ = '\r';
        *o++ = c;
    }
    return out;
}

} // namespace

DisplayLog::DisplayLog(TextSurface &surface, const int &traceflag, qsizetype capacity)
    : surface_(surface), traceflag_(traceflag), capacity_(capacity)
{
}

void DisplayLog::mylog(const QString &line)
{
    if (tracing())
        appendLine(surface_, line);
}

void DisplayLog::mylog2(const QString &line)
{
    appendLine(surface_, line);
}

void DisplayLog::clear()
{
    surface_.setPlainText(QString());
}

QByteArray DisplayLog::wholeText() const
{
    return withCrLf(ansicodec::encode(surface_.plainText()));
}

void DisplayLog::replace(const QByteArray &bytes)
{
    // Normalising also ends the content at the first NUL.
    const QByteArray normalised = linebreaks::normaliseBreaks(bytes);
    if (normalised.size() > byteCapacity())
        throwTooLong();
    QString text = ansicodec::decode(normalised);
    // Still with CR LF, so its length is the one the memo counts.
    if (text.size() > capacity_)
        throwTooLong();
    // After normalising, every CR is the first half of a CR LF.
    text.remove(u'\r');
    surface_.setPlainText(text);
}
