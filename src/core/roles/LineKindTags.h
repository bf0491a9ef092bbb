#pragma once

#include "core/app/HugePageAllocator.h"
#include "core/roles/ColumnLayout.h"

#include <QtGlobal>

// What the check found of each data line of one file, for a conversion that
// follows at once on the very text the check read (KeptText): lines with the
// same tag have the same deciding fields (actor, behavior, event type,
// modifiers), so the conversion decides the kind of the first line of a tag
// and knows it for the others without looking at their fields again; and
// where a line's time field lies in its bytes, so that such a line need not
// be split again. A line without a tag (0) is read and decided as ever.
struct LineKindTags
{
    enum Flag : quint8 {
        TimeKnown = 1, // timeAt and timeLength say where the time field lies in the line's bytes
        NoComment = 2, // the line has no comment text
    };
    struct Line
    {
        quint32 tag = 0;
        quint16 timeAt = 0;
        quint8 timeLength = 0;
        quint8 flags = 0;
    };

    int fileIndex = -1;           // the file's index in DataFiles; -1: none
    ColumnLayout layout;          // the header the check read its lines by
    char16_t csvSeparator = u','; // and the separator it split them by
    LargeVector<Line> lines;      // by line number, from 1

    // A tag for the kind table entry `entry` of the thread `thread` (0 or 1)
    // that read the line: the two threads' tables number their entries
    // each from 0.
    static quint32 tagOf(int entry, int thread) { return quint32(entry) * 2 + 1 + quint32(thread); }
    // What the check found of line `number`; a line it tagged not has tag 0.
    Line at(qsizetype number) const
    {
        return number >= 0 && size_t(number) < lines.size() ? lines[size_t(number)] : Line();
    }
};
