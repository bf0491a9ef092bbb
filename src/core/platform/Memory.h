// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// The machine's physical memory in bytes (a large number where the system
// does not say).
qint64 PhysicalMemory();
