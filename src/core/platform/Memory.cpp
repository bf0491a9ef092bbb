// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/platform/Memory.h"

#include <limits>

#if defined(Q_OS_UNIX)
#include <unistd.h>
#endif
#if defined(__GLIBC__)
#include <malloc.h>
#endif

qint64 PhysicalMemory()
{
#if defined(Q_OS_UNIX) && defined(_SC_PHYS_PAGES)
    const long pages = sysconf(_SC_PHYS_PAGES);
    const long pageSize = sysconf(_SC_PAGESIZE);
    if (pages > 0 && pageSize > 0)
        return qint64(pages) * qint64(pageSize);
#endif
    return std::numeric_limits<qint64>::max() / 8;
}

void ReturnFreedMemory()
{
#if defined(__GLIBC__)
    malloc_trim(0);
#endif
}

void KeepLargeBlocksApart()
{
#if defined(__GLIBC__)
    // A megabyte and more; freed memory at the top of a heap goes back
    // beyond the same (fixing either bar keeps the allocator from moving
    // them).
    constexpr int Large = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, Large);
    mallopt(M_TRIM_THRESHOLD, Large);
#endif
}
