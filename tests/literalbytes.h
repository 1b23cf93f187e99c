// The bytes of a string literal, embedded NULs included (QByteArray's own
// constructor stops at the first NUL).
#pragma once

#include <QByteArray>

#include <cstddef>

template <std::size_t N>
QByteArray bytesOf(const char (&text)[N])
{
    return QByteArray(text, qsizetype(N - 1));
}
