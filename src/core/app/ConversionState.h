#pragma once

#include "core/app/CodeSet.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// Column roles, numbered as every table indexed by role is: RoleWords,
// RoleColumns. Index 0 of those arrays is unused.
enum Role {
    RoleTime = 1,
    RoleSession = 2,
    RoleActor = 3,
    RoleBehavior = 4,
    RoleModifier = 5,
    RoleEventType = 6,
    RoleComment = 7,
};
inline constexpr int RoleCount = 7;
inline constexpr int MaxModifierColumns = 10;

// Index into HeaderWords (1..3).
enum HeaderWord { HeaderTime = 1, HeaderBehavior = 2, HeaderType = 3 };
// Index into EventTypeWords (1..3).
enum EventTypeWord { EventStart = 1, EventStop = 2, EventPoint = 3 };

// The state that the steps of one conversion hand to each other: the user's
// settings, the chosen export files, the words and columns that identify the
// roles, and the inventories that the validation pass collects for the
// wizard. The main window owns one and passes it to whoever needs it.
// Arrays indexed by role or word number are 1-based, as the roles are.
struct ConversionState
{
    // Settings (stored; BadChar derived from BadCharIndex).
    int BadCharIndex = 0;
    QString BadChar = QStringLiteral("~");
    QString BlankSep = QStringLiteral("_");
    QString SessionSep = QStringLiteral("_");
    QString CodeSep = QStringLiteral("_");
    int RoundIndex = 0;
    int MaxLineIndex = 0;
    bool ShowConvert = false;

    // The chosen export files: full paths, in the order the file dialog gave them.
    QStringList DataFiles;

    // Words of the words dialog, lower-cased (A to Z only).
    std::array<QString, RoleCount + 1> RoleWords;
    std::array<QString, 4> HeaderWords;
    std::array<QString, 4> EventTypeWords;
    bool WordsAccepted = false;

    // Columns of the export file in hand (1-based field numbers, 0 = none).
    std::array<int, RoleCount + 1> RoleColumns{};
    std::array<int, MaxModifierColumns + 1> ModifierColumns{};
    int ModifierColumnCount = 0;
    int FirstDataLine = 0;

    // Inventories of the last validation pass. The three session lists are
    // parallel: entry k of each describes session k.
    QStringList SessionFiles;
    QStringList SessionNames;
    QStringList SessionLineCounts;
    // Per session: the index in DataFiles of the file it was found in, so
    // that the conversion can check that it meets the same sessions.
    QList<int> SessionSourceFiles;
    CodeSet ActorCodes;
    CodeSet BehaviorCodes;
    CodeSet ModifierCodes;

    // Empties the session and code inventories.
    void clearInventories();
    // The words dialog's defaults, lower-cased, as an accepted OK stores them.
    void setDefaultWords();
};
