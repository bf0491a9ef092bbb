// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/app/CodeSet.h"
#include "core/app/Log.h"
#include "core/reading/SourceText.h"
#include "core/roles/ColumnLayout.h"
#include "core/roles/LineKinds.h"
#include "core/roles/TimeValues.h"
#include "core/writer/EditedCodes.h"
#include "core/writer/ErxOutput.h"
#include "core/writer/EventTable.h"
#include "core/writer/LineAssembly.h"
#include "core/writer/Timeline.h"

#include <QString>

#include <memory>
#include <vector>

class ScannedFile;
class Progress;
class Prompter;
struct ConversionState;
struct Inventories;
struct WizardTables;

// What stays the same through a conversion: what it reads from (the
// settings, the check's inventories and the tables, only read) and how it
// goes about it. Set by the driver before the first file; the workers that
// convert parts of a file each have a copy (the edited codes are shared).
struct RunSettings
{
    // Reads the edited codes of `tables` once: the code tables must be
    // final (cleaned) when the settings are made.
    RunSettings(const ConversionState &state, const Inventories &checked, const WizardTables &tables);

    const ConversionState *state;
    // What the check met: the conversion must meet the same sessions.
    const Inventories *checked;
    const WizardTables *tables;
    // The edited code of every code as found, by kind, and the output
    // codes made of them.
    std::shared_ptr<const EditedCodes> Edited;
    // The most lines any session the check met has: the event table makes
    // room for that many at once, so that it never moves to fresh memory
    // as larger sessions come.
    qint64 LargestSession = 0;
    int MaxLineLength = 0;  // longest line of joined items; 0 = one item a line
    bool EchoLines = false; // finished output lines are logged too (ShowConvert)
    // Files of at least this many lines, with sessions to cut them between,
    // are cut into parts that `Threads` threads convert at once. 0: never
    // (see ConversionOptions::splitLines).
    qsizetype SplitLines = 0;
    int Threads = 1;
    // When the declaration was written before the sessions: the codes it
    // lists, which are all the conversion may meet. Null otherwise.
    const DeclaredCodes *Declared = nullptr;
};

// What a conversion finds besides its output: every output code given to
// an event, the pairing problems, and the picture.
struct RunReport
{
    CodeCatalogue Codes;
    // The pairing problems met so far, as log texts without their "*** ",
    // logged once every file is converted; at most MaxPairingLines a file,
    // then one line that counts the rest.
    static constexpr int MaxPairingLines = 10;
    QStringList PairingProblems;
    int FilePairingProblems = 0; // of the file in hand
    // The picture's data, collected as the sessions are written when the
    // caller asks for it (null otherwise); its marks hold code numbers as
    // lanes until the run ends.
    Timeline *Picture = nullptr;
};

// The session being collected, and what makes each of its lines cost
// little: what the scan recorded of the file's lines.
struct EventCollector
{
    EventTable Events;
    // For the file in hand: the records of its lines, the check's when its
    // text is the one the check handed on, else those of a scan as the
    // check's over the text read again; and the kind of each tag met so
    // far, made from what the scan noted of the tag, by tag (code -1: not
    // met yet).
    const ScannedFile *Records = nullptr;
    std::vector<LineKinds::Kind> KindByTag;
    // Reused text buffers of the per-line work.
    QString CodeText;
    QString CommentText; // a comment the check noted, decoded
    TimeText EventTime;  // an event's output time text (ASCII)
};

// One conversion: the driver creates it, every step works on it, and it is
// released when the conversion ends. A worker that converts a part of a
// file is one too, over the same settings, its output handed on in chunks.
struct ConversionRun
{
    ConversionRun(const RunSettings &settings, Log &log, Prompter &prompter);

    RunSettings settings;
    const ConversionState &state;
    const Inventories &checked;
    const WizardTables &tables;
    // Every log line of the run goes to the caller's log through here, in
    // blocks: with ShowConvert each output line is one. Flush it before the
    // prompter speaks.
    BlockLog log;
    Prompter &prompter;
    Progress *progress = nullptr;
    // What the check handed on of the last file it read, or null.
    ScannedFile *Scanned = nullptr;

    // The file in hand.
    SourceText SourceLines; // the export file being converted
    ColumnLayout Layout;    // its columns
    QString FileName;       // without its folder
    int SessionRow = 0;     // GridUnit row of the session being collected
    // Its lines: SourceLines, or those of another run when this one
    // converts a part of its file.
    const SourceText &source() const { return SharedSource ? *SharedSource : SourceLines; }
    const SourceText *SharedSource = nullptr;

    EventCollector collector;
    RunReport report;
    // The output: session blocks, then the declaration at the top; and the
    // line being assembled for it.
    ErxOutput OutputLines;
    LineAssembler Lines;
};
