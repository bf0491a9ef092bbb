#pragma once

#include "core/writer/ErxOutput.h"

#include <QString>

class Log;
class Progress;
class Prompter;
struct ConversionState;
struct WizardTables;

// Rewrites the factor cells in place before a conversion: every factor name
// and every first-session level is cleaned (CleanName with the separators of
// `state`), an empty first-session level
// becomes "Level#l", and an empty level below takes the level above it.
// Later levels that are not empty and the session labels stay as typed.
void NormaliseFactors(WizardTables &tables, const ConversionState &state);

struct ConversionOptions
{
    // The date and time of the converted-by line; empty = the current local ones.
    QString timestamp;
    // Keep the output's lines as text as well (ErxOutput::lines()), for tests.
    bool keepOutputLines = false;
    // Where the session blocks go once they are too many to hold (see
    // ErxOutput): the target's folder when it is known, else empty for the
    // system's temporary folder.
    QString spillFolder;
    qsizetype outputMemoryLimit = ErxOutput::DefaultMemoryLimit;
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
};

// Convert after the edited codes were cleaned and found acceptable: normalises
// the factors (when there are any), converts every export file of DataFiles
// in order, and builds the declaration block. With ShowConvert the log gets
// "", "* Ervix-formatted data:", the session lines, "", "* Ervix-formatted
// declaration:" and the declaration lines.
//
// Needs the inventories of the validation pass (SessionNames and
// SessionSourceFiles, which the conversion checks every session against) and
// the wizard tables filled from them. Writes no file: save `output` with
// SaveErxFile.
ConversionResult RunConversion(ConversionState &state, WizardTables &tables, Log &log, Prompter &prompter,
                               const ConversionOptions &options = {});
