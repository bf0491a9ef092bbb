// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <functional>

class QSaveFile;

// Writes a file so that a failed write never destroys the file that was
// there: through a QSaveFile, whose last buffered bytes are flushed and
// checked before the commit (commit() does not notice a failure there, on a
// full disk, and would put a cut-off file in place of the old one).
// `write` puts the contents into the file; false from it stops the save.
// On failure returns false, leaves any file of that name as it was, and sets
// `reason` to why (the system's text where Qt knows none).
[[nodiscard]] bool SaveFileSafely(const QString &path, const std::function<bool(QSaveFile &)> &write, QString &reason);
