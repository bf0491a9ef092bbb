// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/parallel/Tuning.h"

// How many threads a pass over a long file walks its parts with: one per
// core the process may run on, at least 1 and at most MaxPassThreads.
int PassThreads();
