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

// Makes every large block come from the system and go back to it when
// freed. Otherwise the allocator raises its bar for that as large blocks are
// freed, and carves later ones (the lists of a part of a file, sized by its
// codes) out of heaps that each thread keeps for itself. Call it first
// thing, before any thread starts.
void KeepLargeBlocksApart();
