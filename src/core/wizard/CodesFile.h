// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/app/Text.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

struct ConversionState;
class Log;
class Prompter;
class QIODevice;
class SourceText;
class TextTable;
struct WizardTables;

// The edited-codes file (.tdf): the three code tables saved as tab-delimited
// text, so that edited codes can be kept for the next batch of export files.
//
//   line 1      "Tallowick editted codes saved " + date and time
//   line 2      A <tab> B <tab> M   (numbers of actor, behavior, modifier codes)
//   then        one line per code, "as found <tab> edited", actors first,
//               then behaviors, then modifiers, each in table order.
//
// Restoring places every row by its code as found, so a file saved for one
// set of export files can be applied to another.

// The start of the header line. A file whose first line lacks it is read
// only with the user's consent, and then its first line is the counts line.
inline const QString CodesFileHeader = QStringLiteral("Tallowick editted codes saved ");

// The lines of the file for the tables as they stand (no cleaning, no check).
// `savedAt` follows the header text on line 1.
QStringList CodesFileLines(const WizardTables &tables, const QString &savedAt);

// The bytes of the file: every line in the system's ANSI code page, no
// byte-order mark, each line ended by CR LF.
QByteArray CodesFileBytes(const QStringList &lines);

// Writes `lines` to `fileName` through a save file, so that a failed write
// leaves the old file as it was. On failure returns false and puts the
// system's reason in `errorString`.
[[nodiscard]] bool SaveCodesFile(const QStringList &lines, const QString &fileName, QString &errorString);

// Writes a tab-delimited table (the edited codes, the session table) with
// SaveCodesFile and logs "* <name> saved". A failed write is shown as an
// error, "<reason>; the file is <name>", and logs nothing.
[[nodiscard]] bool WriteTableFile(const QStringList &lines, const QString &fileName, Prompter &prompter, Log &log);

// Saves the edited codes to `fileName`: cleans them, runs the uniqueness
// check (and stops silently when it says stop), writes the file and logs
// "* <name> saved". A failed write is shown as an error with the system's
// reason and logs nothing. True when the file was written; the user has
// been told either way.
bool WriteCodesFile(WizardTables &tables, const ConversionState &state, const QString &fileName, Prompter &prompter,
                    Log &log, const QString &savedAt = LocalTimestamp());

// Applies lines `first` .. `last` (1-based, inclusive) of `lines` to a code
// table: each line of exactly two tab-separated fields sets the edited code
// (column 1) of the first row whose code as found (column 0) equals field 1.
// Empty lines, lines of any other field count and unknown codes are skipped;
// a later line for the same code wins.
void ApplyCodeRows(TextTable &table, const SourceText &lines, qsizetype first, qsizetype last);

// Restores edited codes from the lines of a file. Every check of the file's
// form comes before the first table change; a file that fails one is shown
// as "Edited codes not restored; file format is not right." and leaves the
// tables alone (false). A file without the header line is used only if the
// user confirms. Logs nothing.
[[nodiscard]] bool RestoreCodesLines(WizardTables &tables, const SourceText &lines, Prompter &prompter);

// Reads the file from `device` (open for reading) with the loader's rules
// for byte-order marks and restores from it; logs "* <name> opened" on
// success. `fileName` names the file in messages.
[[nodiscard]] bool RestoreCodesDevice(WizardTables &tables, QIODevice &device, const QString &fileName,
                                      Prompter &prompter, Log &log);

// The same from the file `fileName`. A file that cannot be read is reported
// by the loader and changes nothing.
[[nodiscard]] bool RestoreCodesFile(WizardTables &tables, const QString &fileName, Prompter &prompter, Log &log);
