// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/platform/Cores.h"

#include <QtGlobal>

#include <thread>

#ifdef Q_OS_LINUX
#include <sched.h>
#endif

// Counts the calling thread's affinity mask on Linux; elsewhere, or when that call fails, takes
// the standard library's count.
unsigned UsableCores()
{
#ifdef Q_OS_LINUX
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (sched_getaffinity(0, sizeof cores, &cores) == 0)
        return unsigned(CPU_COUNT(&cores));
#endif
    return std::thread::hardware_concurrency();
}
