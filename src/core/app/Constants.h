// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>
#include <array>

// Fixed tables that several parts of the program index by a setting.
namespace Constants {

// The characters that may replace an illegal character in a name, in the
// order of the options dialog's list (index = BadCharIndex).
inline const std::array<QString, 5> ReplacementChars{QStringLiteral("~"), QStringLiteral("_"), QStringLiteral("#"),
                                                     QStringLiteral("?"), QStringLiteral("|")};

// Index 0 = no separator, index 1 = underscore (BlankSep, SessionSep, CodeSep).
inline const std::array<QString, 2> SeparatorChoices{QString(), QStringLiteral("_")};

// MaxLineIndex -> longest line of joined items; 0 puts every item on its own line.
inline constexpr std::array<int, 6> MaxLineLengths{0, 80, 100, 120, 180, 240};

// RoundIndex -> the word of the output's "Timed <...>" line and of the "Round to" lists.
inline const std::array<QString, 4> PrecisionWords{QStringLiteral("seconds"), QStringLiteral("tenths"),
                                                   QStringLiteral("hundredths"), QStringLiteral("milliseconds")};

// Wizard page captions, index 1..4 (index 0 unused), translated in the wizard's context.
inline constexpr std::array<const char *, 5> PageCaptions{
    "", QT_TRANSLATE_NOOP("TStepByStep", "Add and edit any factors"),
    QT_TRANSLATE_NOOP("TStepByStep", "Edit actor names"), QT_TRANSLATE_NOOP("TStepByStep", "Edit behavior code names"),
    QT_TRANSLATE_NOOP("TStepByStep", "Edit modifier names")};

// Kind words of the uniqueness warning, index 1..3 (actor, behavior, modifier), each with a leading blank,
// translated in the warning's context.
inline constexpr std::array<const char *, 4> CodeKindLabels{"", QT_TRANSLATE_NOOP("CheckUniqueCodes", " Actor"),
                                                            QT_TRANSLATE_NOOP("CheckUniqueCodes", " Behavior"),
                                                            QT_TRANSLATE_NOOP("CheckUniqueCodes", " Modifier")};

// The "Round to" lists show PrecisionWords in the wizard's codes pages' words.
inline constexpr std::array<const char *, 4> PrecisionCaptions{
    QT_TRANSLATE_NOOP("CodesPanel", "seconds"), QT_TRANSLATE_NOOP("CodesPanel", "tenths"),
    QT_TRANSLATE_NOOP("CodesPanel", "hundredths"), QT_TRANSLATE_NOOP("CodesPanel", "milliseconds")};

inline constexpr int MaxBadCharIndex = 4;
inline constexpr int MaxRoundIndex = 3;
inline constexpr int MaxMaxLineIndex = 5;

} // namespace Constants
