// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

struct ConversionRun;

// The second pass over the export files: each file read again and turned
// into session blocks.

// The index in DataFiles of a file in which the check met codes that no
// event of the conversion has had (the file has changed since), or -1.
int FileWithUnmetCode(const ConversionRun &run);

// The error that stops a conversion when export file `fileName` (without its
// folder) no longer yields the sessions the validation pass recorded.
QString ChangedFileMessage(const QString &fileName);

// Converts entry f (counted from 1) of DataFiles: loads it again, finds its
// header, turns every data line into an event of its session and writes a
// session block whenever a session ends. Sessions are counted as the
// validation pass counted them, and each must be the one the pass recorded
// at that place (same file, same session value); a file that cannot be
// loaded again, or that yields other sessions now, stops the conversion:
// an error box names the file and the result is false. False too, without
// a box, when the run's progress says the user cancelled.
// False too, with the log line that names it as too large, when memory ran
// out on the way (StopAsTooLarge).
[[nodiscard]] bool ConvertFile(ConversionRun &run, int f);

// Ends the conversion of entry f as too large for the memory available:
// what the run holds is dropped first, so that the log line and the program
// after it have room again. Returns false.
bool StopAsTooLarge(ConversionRun &run, int f);
