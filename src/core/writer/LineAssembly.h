#pragma once

#include "core/writer/ConversionRun.h"

#include <QStringView>

#include <initializer_list>

// Joining items into output lines of at most MaxLineLength characters.
//
// Joins `item` to the line being assembled, finishing that line first when
// the joined line would exceed MaxLineLength (with 0, always). An item is
// never split: one longer than the maximum stands alone on its line.
void AddItem(ConversionRun &run, QStringView item, LineTarget &target);
// The same for an item given in parts, joined without separators.
void AddItem(ConversionRun &run, std::initializer_list<QStringView> parts, LineTarget &target);

// Finishes the line being assembled: appends it to `target` and, when
// ShowConvert is set, to the log. Does nothing when LineBuffer is empty.
void FlushLine(ConversionRun &run, LineTarget &target);
