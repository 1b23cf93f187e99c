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
// BarFileError.
QString readFile(const QString &fileName, const BarSink &sink);
// The same for bytes already in memory; fileName names them in errors and
// gives a CSV file's stock code.
QString readBytes(const QByteArray &bytes, const QString &fileName, const BarSink &sink);

} // namespace barreader
