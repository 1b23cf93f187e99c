// Reading a price file from disk (or from bytes) line by line into a
// BarParser, so memory stays bounded whatever the file's size. Only
// regular files are read: a FIFO or a device could block or never end.
#pragma once

#include "barparser.h"

#include <QByteArray>
#include <QString>

namespace barreader {

constexpr qint64 kMebibyte = qint64(1) << 20;
// Larger files are not price files anyone exports.
constexpr qint64 kMaxFileSize = 256 * kMebibyte;

// Hands every row to sink in order and gives the stock code; throws
// BarFileError. A day file (*.day) is read by its records; a partial record
// at its end is left out and posted as a read note.
QString readFile(const QString &fileName, const BarSink &sink);
// The same, except that of a day file only the last records are read, from
// the end: whether a date comes after the one before is checked among
// those only. Other files are read whole.
QString readFileTail(const QString &fileName, const BarSink &sink, qint64 records);
// The same for bytes already in memory; fileName names them in errors and
// gives a CSV file's stock code.
// A name ending in .day reads the bytes as a day file.
QString readBytes(const QByteArray &bytes, const QString &fileName, const BarSink &sink);

} // namespace barreader
