// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

// The machine's physical memory in bytes (a large number where the system
// does not say).
qint64 PhysicalMemory();

// Hands the memory the heap holds free back to the system, where the
// allocator keeps it otherwise: after threads that allocated in heaps of
// their own have freed what they made, which the allocator would keep
// for them.
void ReturnFreedMemory();
