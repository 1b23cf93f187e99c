// The checksum the scan's cache keys a file's bytes with: XXH3, 64 bits,
// unseeded. Its value is fixed by the algorithm's specification, so an
// entry written by one run of the program is recognised by the next, on
// any machine; a hash seeded per process would never match again.
#pragma once

#include <QByteArrayView>
#include <QtGlobal>

qint64 fileChecksum(QByteArrayView bytes);
