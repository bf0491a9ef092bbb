// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/parallel/Threads.h"

#include <QtGlobal>

#include <algorithm>
#include <thread>

#ifdef Q_OS_LINUX
#include <sched.h>
#endif

namespace {

// The cores this process may run on: those the system lets it use where it
// says (a process started with taskset, or in a container given a few
// cores), else every core there is; 0 when the system does not say.
unsigned usableCores()
{
#ifdef Q_OS_LINUX
    cpu_set_t cores;
    CPU_ZERO(&cores);
    if (sched_getaffinity(0, sizeof cores, &cores) == 0)
        return unsigned(CPU_COUNT(&cores));
#endif
    return std::thread::hardware_concurrency();
}

} // namespace

int PassThreads()
{
    return std::clamp(int(std::min(usableCores(), unsigned(MaxPassThreads))), 1, MaxPassThreads);
}
