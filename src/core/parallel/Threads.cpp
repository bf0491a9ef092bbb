// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/parallel/Threads.h"

#include "core/platform/Cores.h"

#include <algorithm>

// Caps the core count while unsigned, before int could overflow; 0 becomes 1.
int PassThreads()
{
    return std::clamp(int(std::min(UsableCores(), unsigned(MaxPassThreads))), 1, MaxPassThreads);
}
