// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/app/Constants.h"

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

// What the user chose for a conversion: the settings, the export files and
// the words that identify the columns' roles. The main window owns one and
// passes it to whoever needs it; the passes over the files only read it.
// Arrays indexed by role or word number are 1-based, as the roles are.
struct ConversionState
{
    // Settings (stored; BadChar derived from BadCharIndex). These
    // initial values are the defaults of a missing or malformed setting.
    int BadCharIndex = 0;
    QString BadChar = Constants::ReplacementChars[0];
    QString BlankSep = QStringLiteral("_");
    QString SessionSep = QStringLiteral("_");
    QString CodeSep = QStringLiteral("_");
    int RoundIndex = 0;
    int MaxLineIndex = 0;
    bool ShowConvert = false;
    // What separates the fields of a line without a tab: ',' or ';' (the
    // "comma-separated" exports of European locales).
    char16_t CsvSeparator = u',';

    // The chosen export files: full paths, in the order the file dialog gave them.
    QStringList DataFiles;

    // Words of the words dialog, lower-cased (A to Z only).
    std::array<QString, RoleCount + 1> RoleWords;
    std::array<QString, 4> HeaderWords;
    std::array<QString, 4> EventTypeWords;
    bool WordsAccepted = false;

    // The words dialog's defaults, lower-cased, as an accepted OK stores them.
    void setDefaultWords();
};
