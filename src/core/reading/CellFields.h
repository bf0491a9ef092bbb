// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/reading/FieldSplitter.h"

// The fields of a workbook's row, whose cells the loader joined by tabs: cut
// at its tabs alone, never by comma rules, so that a cell may hold commas
// and quotes and a row of one cell is one field. Empties all 50 entries
// first; returns 1..50, or 51 for more than 50 cells (the first 50 stored),
// which is logged as SplitFields logs it, the row's text after it.
int SplitCellFields(QStringView line, Fields &fields, Log &log);
int SplitCellFields(QByteArrayView line, ByteFields &fields, Log &log, const CodePage &page);
int SplitCellFieldsSilently(QByteArrayView line, ByteFields &fields);
