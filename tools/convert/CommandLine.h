// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

struct ConversionState;

// What the command line asks for. Unset optional values keep the stored settings.
struct BatchOptions
{
    QStringList exportFiles;
    QString output;         // -o, --output
    QString codesFile;      // --codes
    QString sessionsFile;   // --sessions
    QString writeSessions;  // --write-sessions
    QString writeCodes;     // --write-codes
    QString timeline;       // --timeline: a .png or .svg of the converted sessions
    bool checkOnly = false; // --check
    bool allowDuplicates = false;
    bool translate = false; // --translate: messages in the user's language
    std::optional<int> roundIndex;
    std::optional<int> maxLineIndex;
    std::optional<bool> ignoreComments;
    std::optional<bool> showConvert;
    std::optional<int> badCharIndex;
    std::optional<QString> blankSep;
    std::optional<QString> sessionSep;
    std::optional<QString> codeSep;
    std::optional<char16_t> csvSeparator; // --csv-separator: u',' or u';'
    // --word NAME=TEXT, in the order given.
    QList<QPair<QString, QString>> words;

    // True when the run converts and writes an .erx file.
    bool writesErx() const;
    // The .erx file to write: --output, or the first export file's path with
    // ".erx" for its extension; "-" is standard output.
    QString erxTarget() const;
};

enum class ParseOutcome { Run, Help, Version, UsageError };

// Reads the arguments (without the program name). On UsageError `error`
// holds a one-line message.
ParseOutcome ParseCommandLine(const QStringList &arguments, BatchOptions &options, QString &error);

// The text of --help.
QString HelpText();

// Applies the words and settings the options name to a state that holds the
// stored settings and the words dialog's defaults. False (with `error`) when
// a required word would become empty.
bool ApplyOptions(const BatchOptions &options, ConversionState &state, QString &error);
