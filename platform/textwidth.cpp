#include "textwidth.h"

#include <QList>

namespace textwidth {

namespace {

// The wide blocks of East Asian text: Hangul Jamo, CJK symbols to Yi,
// Hangul syllables, compatibility ideographs, vertical and fullwidth forms,
// and the ideographs beyond the basic plane.
bool isWide(char32_t c)
{
    return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0xA4CF) || (c >= 0xAC00 && c <= 0xD7A3)
        || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) || (c >= 0xFF00 && c <= 0xFF60)
        || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x20000 && c <= 0x3FFFD);
}

QString blanks(qsizetype count)
{
    return count > 0 ? QString(count, u' ') : QString();
}

} // namespace

qsizetype columns(const QString &text)
{
    qsizetype width = 0;
    for (const uint c : text.toUcs4())
        width += isWide(c) ? 2 : 1;
    return width;
}

QString leftJustified(const QString &text, qsizetype width)
{
    return text + blanks(width - columns(text));
}

QString rightJustified(const QString &text, qsizetype width)
{
    return blanks(width - columns(text)) + text;
}

} // namespace textwidth
