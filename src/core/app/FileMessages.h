// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The words in which every part of the program tells about a file it read
// or wrote; `fileName` may carry its folder, the texts name the file alone.

// "<name> saved": the progress line of a file written.
QString SavedText(const QString &fileName);
// "<name> opened": the progress line of a file read in.
QString OpenedText(const QString &fileName);
// "<reason>; the file is <name>": a file that could not be read or written,
// with the system's reason.
QString FileProblemText(const QString &reason, const QString &fileName);
