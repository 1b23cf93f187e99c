/*
 * Hashes a whole buffer in one call; the cast keeps all 64 bits, so large hashes come out
 * negative.
 */
#include "filechecksum.h"

#include <xxhash.h>

qint64 fileChecksum(QByteArrayView bytes)
{
    return qint64(XXH3_64bits(bytes.data(), size_t(bytes.size())));
}
