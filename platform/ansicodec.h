// Bytes of the history file <-> text in the display box. The file holds
// GBK (code page 936) bytes; every valid GBK character maps to its Unicode
// character and back to the same bytes. Characters that GBK cannot hold are
// written as GB18030 (its superset), so nothing typed is lost. Bytes that are
// not valid GBK or GB18030 map one by one to private-use characters
// (kEscapeBase + byte - 0x80) that map back to the same byte, so any file
// survives a view and a save unchanged.
#pragma once

#include <QByteArray>
#include <QString>

namespace ansicodec {

constexpr char16_t kEscapeBase = 0xF780; // U+F780..U+F7FF stand for bytes 0x80..0xFF

QString decode(const QByteArray &bytes);
QByteArray encode(const QString &text);

} // namespace ansicodec
