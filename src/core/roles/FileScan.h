// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/roles/ColumnLayout.h"

#include <QList>
#include <QString>

class Log;
class Progress;
class ScannedFile;
class SourceText;
struct ConversionState;
struct Inventories;

// What the check made of one export file.
struct FileReport
{
    enum class Verdict {
        NotChecked, // the check stopped before it, or on the way through it
        Ok,
        Failed, // unreadable, no header, a required column missing, bad values
    };
    Verdict verdict = Verdict::NotChecked;
    qint64 droppedCharacters = 0;
    qint64 invalidTimes = 0;
    qint64 invalidEventTypes = 0;
    // A value that was not accepted: the line it stands on, as an editor
    // numbers the file's lines, and the field as the split gave it.
    struct BadValue
    {
        qsizetype line = 0;
        QString field;
    };
    // The first few of each kind, in line order.
    static constexpr int ShownBadValues = 5;
    QList<BadValue> badTimes;
    QList<BadValue> badEventTypes;
    // The file's columns, once its header line was found.
    ColumnLayout layout;
};

// What came of scanning the data lines of a file.
enum class ScanOutcome { Done, Stopped, OutOfMemory };

// The scan both passes run over the data lines of an export file whose
// header was found (`report.layout`): appends the file's sessions and codes
// to `found`, and counts in `report` the malformed times and unrecognised
// event types, with the first few of each. Problems that splitting a line
// meets go to `log`. With `scanned`, records each line there: its kind's
// tag, its time and comment (see ScannedFile); the kind of each tag is noted
// by the index of its codes' combination in `found`.
// A file of at least `splitLines` lines is cut into parts (PartCount) that
// `threads` threads scan at once (OrderedParts); the parts' log lines and
// findings are appended in order, so the result is the one a single walk
// finds. Tells `progress` how many lines are done, and stops when it says
// the user cancelled.
// With `known` (the inventories of a check, for a scan of a file read again),
// the codes are not added to `found` but looked up among `known`'s, and so
// is each tag's combination; a tag whose codes `known` never met together
// is noted without one.
[[nodiscard]] ScanOutcome ScanFile(const SourceText &lines, int fileIndex, const ConversionState &state, Log &log,
                                   Progress &progress, qsizetype splitLines, int threads, FileReport &report,
                                   Inventories &found, ScannedFile *scanned, const Inventories *known = nullptr);
