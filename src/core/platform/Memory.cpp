// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/platform/Memory.h"

#include <limits>

#if defined(Q_OS_UNIX)
#include <unistd.h>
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
