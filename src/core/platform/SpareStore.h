// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/platform/HugePageAllocator.h"

#include <QByteArray>
#include <QtGlobal>

// The store of the last text of a file cleared or destroyed, kept for the
// next one to fill: filling fresh pages costs the system a clearing of each
// and a fault into the kernel, a store that has been filled before costs
// neither (tst_sourcetext fills texts one after another). Safe to use from
// any thread.
namespace SpareStore {

// Keeps `bytes` and `ends` as the spare where they are larger than the one
// kept (bytes shared with a copy are not ours to give); leaves both empty.
void leave(QByteArray &bytes, LargeVector<qsizetype> &ends);
// Swaps the spare into `bytes` (and its line ends into `ends`, where they
// have more room) when it holds at least `size` bytes; true then.
bool take(qsizetype size, QByteArray &bytes, LargeVector<qsizetype> &ends);
// Lets go of the spare, once no more files are to be read.
void drop();

} // namespace SpareStore
