// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/parallel/Threads.h"
#include "core/writer/ErxOutput.h"
#include "core/writer/Timeline.h"

#include <QString>

#include <functional>

class ScannedFile;
class Log;
class Progress;
class Prompter;
struct ConversionState;
struct Inventories;
struct WizardTables;

struct ConversionOptions
{
    // The date and time of the converted-by line; empty = the current local ones.
    QString timestamp;
    // Collect the picture of every session (ConversionResult::timeline).
    bool collectTimeline = false;
    // Where the session blocks go once they are too many to hold (see
    // ErxOutput): the target's folder when it is known, else empty for the
    // system's temporary folder.
    QString spillFolder;
    qsizetype outputMemoryLimit = ErxOutput::DefaultMemoryLimit;
    // The file the output will be saved to, when it is known before the
    // conversion: the output is then written straight into it as it is made
    // (the declaration first, worked out from the check's codes), and
    // ConvertAndSave puts it in place instead of writing it again: its
    // chooseFile must then answer this file. Where that cannot be done the
    // output is made as without it.
    QString target;
    // Files of at least this many lines are cut into parts that `threads`
    // threads convert at once, where they hold sessions to cut them between
    // (not with ShowConvert); 0: never. The output and
    // the timeline are the same either way.
    qsizetype splitLines = DefaultSplitLines;
    int threads = PassThreads();
    // What the check handed on of the last file it read
    // (CheckResult::scanned), or null: its text is taken in place of reading
    // that file again while it has not changed since, and most of its lines
    // are known from what the check found of them.
    ScannedFile *scanned = nullptr;
    // Told about each file and the lines done, and asked whether the user
    // cancelled; may be null.
    Progress *progress = nullptr;
};

struct ConversionResult
{
    // False when an export file could not be read again or has changed since
    // the validation pass (an error box has named it), when memory ran out
    // (the log names the file), or when the user cancelled (no box);
    // `output` is empty then. A large `output` lives in a temporary file
    // until it is saved or dropped.
    bool ok = false;
    ErxOutput output;
    // With ConversionOptions::collectTimeline: every session's marks, drawn
    // from the same pairing as the output.
    Timeline timeline;
};

// Converts every export file of DataFiles in order and builds the
// declaration block, from tables whose edited codes were cleaned and found
// acceptable and whose factors were normalised. With ShowConvert the log
// gets "", "* Ervix-formatted data:", the session lines, "", "* Ervix-formatted
// declaration:" and the declaration lines.
//
// `checked` is what the check of the same files met: every session the
// conversion meets must be the one recorded at its place. Writes no file:
// save `output` with SaveErxFile.
[[nodiscard]] ConversionResult RunConversion(const ConversionState &state, const Inventories &checked,
                                             const WizardTables &tables, Log &log, Prompter &prompter,
                                             const ConversionOptions &options = {});

// What the steps from the edited tables to a saved .erx need of their caller.
struct SaveSteps
{
    ConversionOptions conversion;
    // The tables changed (cleaned codes, normalised factors): views show them
    // again. May be empty.
    std::function<void()> tablesChanged;
    // The .erx file to save to, asked once the output is ready; an empty
    // answer means the user cancelled: nothing is written or logged.
    std::function<QString()> chooseFile;
    // Told the result of a successful conversion, before the file is chosen
    // (with ConversionOptions::collectTimeline, its picture). May be empty.
    std::function<void(const ConversionResult &result)> converted;
    // Set when the output goes to a stream instead of a file (standard
    // output): writes it, or returns false with the reason in `error`.
    std::function<bool(const ErxOutput &output, QString &error)> writeStream;
    // Told how far the save of the chosen file has come; false stops it,
    // leaving the file as it was (Cancelled). May be empty.
    SaveProgressFunction saveProgress;
};

enum class ConvertOutcome {
    Saved,     // the .erx was written (and "* <name> saved" logged for a file)
    Stopped,   // duplicate codes to fix, a failed conversion or a failed save (shown or logged)
    Cancelled, // the user gave no file name, or stopped the save
};

// The steps of ConvertAndSave up to the conversion, without the save: cleans
// the edited codes, stops when the user wants duplicate codes fixed (`ok`
// false then), normalises the factors and converts. The wizard's preview
// shows what this returns.
[[nodiscard]] ConversionResult CleanAndConvert(const ConversionState &state, const Inventories &checked,
                                               WizardTables &tables, Log &log, Prompter &prompter,
                                               const SaveSteps &steps);

// Convert and save, as the wizard's Convert and the batch tool do it: cleans
// the edited codes, stops when the user wants duplicate codes fixed,
// normalises the factors, converts, asks for the file and saves the output.
// A failed save is shown through `prompter` with the system's reason.
[[nodiscard]] ConvertOutcome ConvertAndSave(const ConversionState &state, const Inventories &checked,
                                            WizardTables &tables, Log &log, Prompter &prompter, const SaveSteps &steps);
