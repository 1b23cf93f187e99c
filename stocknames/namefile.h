// A market's name file (shm.tnf, szm.tnf, bjm.tnf): a 50-byte header, then
// one 314-byte record per code: the code in six ASCII digits at offset 0,
// the name in GBK at 23 and its pinyin initials in ASCII at 285, each
// padded with NULs.
#pragma once

#include "stockinfo.h"

#include <QByteArray>
#include <QHash>

namespace stocknames {

// By code; the industry empty. Throws Failure saying what is wrong with
// the bytes.
QHash<QString, StockInfo> parseNameFile(const QByteArray &bytes);

} // namespace stocknames
