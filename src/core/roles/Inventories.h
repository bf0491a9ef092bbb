// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/app/CodeSet.h"
#include "core/platform/FileIdentity.h"

#include <QList>
#include <QString>
#include <QStringList>

// What the check of the export files met: their sessions in order and every
// code. The wizard's tables are filled from it, and the conversion checks
// that it meets the same sessions. The session lists are parallel: entry k
// of each describes session k.
struct Inventories
{
    QStringList SessionFiles;      // the file's name without folder and extension
    QStringList SessionNames;      // the session value
    QStringList SessionLineCounts; // its data lines
    // The index in DataFiles of the file the session was found in.
    QList<int> SessionSourceFiles;
    // The line of the loaded file on which the session begins.
    QList<qsizetype> SessionFirstLines;
    CodeSet ActorCodes;
    CodeSet BehaviorCodes;
    CodeSet ModifierCodes;
    // The codes of each kind of data line, as found (the modifiers joined),
    // and the index in DataFiles of the file they were met in: what the
    // conversion makes its output codes of, known before it starts. The same
    // codes may stand more than once.
    struct CodeParts
    {
        QString actor;
        QString behavior;
        QString modifiers;
        int sourceFile = 0;
    };
    QList<CodeParts> CodeCombinations;
    // What each file of DataFiles was, by its index, just before the check
    // read it (one that does not exist for a file not read): the conversion
    // refuses a file whose identity has changed since.
    QList<FileIdentity> FileIdentities;
};
