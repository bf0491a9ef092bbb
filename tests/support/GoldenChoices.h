// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/wizard/WizardTables.h"

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include <optional>

// What a golden folder's `choices` file says the user chose in the wizard.
// The writer's test lays it over its state and tables; the tool's test says
// the same with options, an edited-codes file and a session table.
//
// The file holds key=value lines (# starts a comment); values with several
// parts separate them by tabs:
//   Files=a.csv<TAB>b.csv          export files in DataFiles order (default: every .csv/.txt, sorted)
//   RoundIndex=1  MaxLineIndex=1  CodeSep=_  BlankSep=_  BadCharIndex=0  ShowConvert=0  IgnoreComments=0
//   FactorCount=2
//   FactorName=1<TAB>Group         name of factor 1
//   Session=1<TAB>Obs1<TAB>Control<TAB>F   GridUnit row 1: label, then the levels of factors 1..n
//   Actor=Child<TAB>C              edited code (likewise Behavior=, Modifier=)
//   Remove=Behavior<TAB>Cry        the table does not hold this code
struct GoldenChoices
{
    struct Session
    {
        int row = 0; // of GridUnit, from 1
        QString label;
        QStringList levels; // of factors 1, 2, ...
    };
    struct Code
    {
        CodeKind kind = CodeKind::Actor;
        QString code; // as found
        QString edited;
    };

    QStringList files;
    // Settings; an unset one stays as the program starts.
    std::optional<int> roundIndex;
    std::optional<int> maxLineIndex;
    std::optional<QString> codeSep;
    std::optional<QString> blankSep;
    std::optional<int> badCharIndex;
    std::optional<bool> showConvert;
    std::optional<bool> ignoreComments;
    // Edits in the wizard's tables.
    int factorCount = 0;
    QMap<int, QString> factorNames; // by factor, from 1
    QList<Session> sessions;
    QList<Code> editedCodes;
    QList<Code> removedCodes; // `edited` unused
};

// Reads the `choices` file of `folder`. False, with `error` naming the line,
// when the file cannot be read or holds a line this reader does not know.
[[nodiscard]] bool ReadGoldenChoices(const QString &folder, GoldenChoices &choices, QString &error);
