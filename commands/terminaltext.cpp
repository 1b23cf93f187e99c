/*
 * Converts text to UTF-8 and writes the bytes unformatted to a standard stream; errors are flushed
 * at once, ordinary output is not.
 */
#include "terminaltext.h"

#include <cstdio>

namespace terminaltext {

void printText(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stdout);
}

void printError(const QString &text)
{
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fflush(stderr);
}

} // namespace terminaltext
