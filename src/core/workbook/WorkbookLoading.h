// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/reading/TextLoader.h"

#include <QByteArrayView>

class QIODevice;
class SourceText;

// Whether a file's first bytes make it a workbook for the loader: a ZIP
// archive (an .xlsx, whatever its name) or a compound file (an Excel
// 97-2003 or password-protected workbook).
bool IsWorkbookFile(QByteArrayView head);

// Loads the workbook in `device` (`fileName` names it) into `lines` as the
// loader loads an export: row k of its first sheet is line k, its text
// reduced to the ANSI page as a UTF-8 export's is, and the text marked as
// cells joined by tabs. A workbook that cannot be read is Failed, with
// LoadResult::notReadText and no message box, `lines` empty; one with values
// on other sheets has LoadResult::sheetsNote.
[[nodiscard]] LoadResult LoadWorkbook(SourceText &lines, QIODevice &device, const QString &fileName);
