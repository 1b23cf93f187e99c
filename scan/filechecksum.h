// The checksum the scan's cache keys a file's bytes with: XXH3, 64 bits,
// unseeded. The algorithm gives the same value for the same bytes in every
// process and on every machine, so an entry written by one run of the
// program is recognised by the next; a hash seeded per process would never
// match again.
#pragma once

#include <QByteArrayView>
#include <QtGlobal>

qint64 fileChecksum(QByteArrayView bytes);
