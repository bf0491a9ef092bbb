#pragma once

#include "core/app/HugePageAllocator.h"
#include "core/roles/ColumnLayout.h"

#include <QtGlobal>

// What the check found of each data line of one file, for a conversion that
// follows at once on the very text the check read (KeptText): lines with the
// same tag have the same deciding fields (actor, behavior, event type,
// modifiers), so the conversion decides the kind of the first line of a tag
// and knows it for the others without looking at their fields again. A line
// without a tag (0) is decided as ever.
struct LineKindTags
{
    int fileIndex = -1;   // the file's index in DataFiles; -1: none
    ColumnLayout layout;  // the header the check read its lines by
    LargeVector<quint32> tags; // by line number, from 1

    // A tag for the kind table entry `entry` of the thread `thread` (0 or 1)
    // that read the line: the two threads' tables number their entries
    // each from 0.
    static quint32 tagOf(int entry, int thread) { return quint32(entry) * 2 + 1 + quint32(thread); }
    // The tag of line `number`, 0 for none.
    quint32 at(qsizetype number) const { return number >= 0 && size_t(number) < tags.size() ? tags[size_t(number)] : 0; }
};
