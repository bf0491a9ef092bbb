// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class Prompter;
struct ConversionState;
struct WizardTables;

// The characters that a name may not hold: ! " $ % & ' ( ) * + , - . / : ; < = >
// (U+0021, U+0022, U+0024 to U+002F, U+003A to U+003E). The blank is handled
// on its own, by BlankSep.
bool IsIllegalChar(QChar c);

// The name with every blank replaced by `blankSep` (empty: blanks deleted)
// and then every illegal character replaced by `badChar` (one character).
QString CleanName(const QString &name, const QString &blankSep, const QString &badChar);
// The same with the separators of the settings as they are now.
QString CleanName(const QString &name, const ConversionState &state);

// Replaces every edited code (column 1 below the heading row) of the three
// code tables by its CleanName. Column 0, the codes as found, is never touched.
void CleanEditedCodes(WizardTables &tables, const ConversionState &state);

// Rewrites the factor cells in place before a conversion: every factor name
// and every first-session level is cleaned (CleanName with the separators of
// `state`), an empty first-session level becomes "Level#l", and an empty
// level below takes the level above it. Later levels that are not empty and
// the session labels stay as typed. Changes nothing without factors.
void NormaliseFactors(WizardTables &tables, const ConversionState &state);

// Looks for duplicate edited codes within each code table. With none it
// returns true and shows nothing. Otherwise it warns, naming the kinds that
// have duplicates, and returns false when the user answers Yes (go back and
// fix them) or true for No (ignore them and go on).
[[nodiscard]] bool CheckUniqueCodes(const WizardTables &tables, Prompter &prompter);

// The kind words (" Actor", " Behavior", " Modifier") of the code tables that
// hold duplicate edited codes, in table order; empty when every table is unique.
QString DuplicateCodeKinds(const WizardTables &tables);
