// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/parallel/Threads.h"
#include "core/roles/FileScan.h"
#include "core/roles/Inventories.h"
#include "core/roles/ScannedFile.h"

#include <QList>
#include <QString>

class Log;
class Progress;
class Prompter;
struct ConversionState;

// Whether the user is asked before a UTF-16 character above U+00FF is
// dropped (Never: for callers that cannot ask). Either way a file's count of
// dropped characters is logged right after loading it.
enum class ValidationQuestions { Ask, Never };

// What the check of every export file found.
struct CheckResult
{
    // DataFiles was not empty, every file is OK and the user did not stop.
    bool allOk = false;
    bool stopped = false;
    Inventories inventories;
    // One report per entry of DataFiles, in order.
    QList<FileReport> files;
    // With CheckOptions::keepLastFile, the last file's text and what the
    // check found of each of its lines (when every file is OK), for the
    // conversion to take over (ConversionOptions::scanned).
    ScannedFile scanned;

    explicit operator bool() const { return allOk; }
};

// How the check goes about its work.
struct CheckOptions
{
    ValidationQuestions questions = ValidationQuestions::Ask;
    // Hand on the last file's text and what the check found of its lines
    // (CheckResult::scanned) when every file is OK, for a conversion that
    // follows at once.
    bool keepLastFile = false;
    // Files of at least this many data lines are cut into parts (of about
    // half as many lines, up to 64) that `threads` threads scan at once; 0:
    // never. The result is the same either way.
    qsizetype splitLines = DefaultSplitLines;
    int threads = PassThreads();
};

// The first pass over the chosen export files: loads and checks every file of
// DataFiles, logs one or more lines per file, and collects the sessions and
// codes it meets. When `progress` says the user cancelled, the check stops
// with the line "*** The check was stopped." (the file in hand gets no
// verdict).
[[nodiscard]] CheckResult ValidateFiles(const ConversionState &state, Log &log, Prompter &prompter, Progress &progress,
                                        const CheckOptions &options = {});
