#include "memoryreuse.h"

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace memoryreuse {

namespace {

constexpr int kMappedFrom = 32 * 1024 * 1024;
// Free memory kept at the top of each heap before it is handed back.
constexpr int kKeptAtTop = 64 * 1024 * 1024;

} // namespace

void keepFreedBlocks()
{
#if defined(__GLIBC__)
    mallopt(M_MMAP_THRESHOLD, kMappedFrom);
    mallopt(M_TRIM_THRESHOLD, kKeptAtTop);
#endif
}

} // namespace memoryreuse
