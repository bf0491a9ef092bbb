// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// How many threads a pass over a long file walks its parts with: one per
// core, at least 1 and at most MaxPassThreads (past that, the parts that
// cannot be split and the memory's speed are what is left).
constexpr int MaxPassThreads = 8;
int PassThreads();
