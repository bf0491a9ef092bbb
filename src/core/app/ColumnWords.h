// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/app/ConversionState.h"

#include <QtGlobal>

#include <array>

// The thirteen words that say how an export is read, in the order the words
// dialog shows them: the seven column-heading words of the roles, the three
// words of the header line and the three event-type words. Each entry says
// which slot of the shared state holds the word, the text it starts as, its
// label and the name of its box in the dialog, and its name for
// `tallowick-convert --word`.
struct ColumnWord
{
    enum Group { Role, Header, EventType };
    Group group;
    int index;               // a Role, HeaderWord or EventTypeWord
    const char *defaultText; // as the dialog shows it; stored lower-cased
    // Translated in the words dialog's context; its mnemonic (the letter
    // after '&') goes to the box, and no two labels share one.
    const char *label;
    const char *boxName;
    const char *optionName;
};

inline constexpr std::array<ColumnWord, 13> ColumnWords{{
    {ColumnWord::Role, RoleTime, "Time_Relative", QT_TRANSLATE_NOOP("TSelectObsWords", "&Time"), "leTime", "time"},
    {ColumnWord::Role, RoleSession, "Observation", QT_TRANSLATE_NOOP("TSelectObsWords", "&Session"), "leSession",
     "session"},
    {ColumnWord::Role, RoleActor, "Subject", QT_TRANSLATE_NOOP("TSelectObsWords", "&Actor"), "leActor", "actor"},
    {ColumnWord::Role, RoleBehavior, "Behavior", QT_TRANSLATE_NOOP("TSelectObsWords", "&Behavior"), "leBehavior",
     "behavior"},
    {ColumnWord::Role, RoleModifier, "Modifier", QT_TRANSLATE_NOOP("TSelectObsWords", "&Modifier"), "leModifier",
     "modifier"},
    {ColumnWord::Role, RoleEventType, "Type", QT_TRANSLATE_NOOP("TSelectObsWords", "&Event type"), "leType", "type"},
    {ColumnWord::Role, RoleComment, "Comment", QT_TRANSLATE_NOOP("TSelectObsWords", "&Comment"), "leComment",
     "comment"},
    {ColumnWord::Header, HeaderTime, "Time", QT_TRANSLATE_NOOP("TSelectObsWords", "T&ime"), "leHeaderTime",
     "header-time"},
    {ColumnWord::Header, HeaderBehavior, "Behavior", QT_TRANSLATE_NOOP("TSelectObsWords", "Be&havior"),
     "leHeaderBehavior", "header-behavior"},
    {ColumnWord::Header, HeaderType, "Type", QT_TRANSLATE_NOOP("TSelectObsWords", "Event t&ype"), "leHeaderType",
     "header-type"},
    {ColumnWord::EventType, EventStart, "Start", QT_TRANSLATE_NOOP("TSelectObsWords", "Sta&rt"), "leTypeStart",
     "start"},
    {ColumnWord::EventType, EventStop, "Stop", QT_TRANSLATE_NOOP("TSelectObsWords", "Sto&p"), "leTypeStop", "stop"},
    {ColumnWord::EventType, EventPoint, "Point", QT_TRANSLATE_NOOP("TSelectObsWords", "Poi&nt"), "leTypePoint",
     "point"},
}};

// The slot of the shared state that holds the word.
inline QString &WordSlot(ConversionState &state, const ColumnWord &word)
{
    switch (word.group) {
    case ColumnWord::Role:
        return state.RoleWords[size_t(word.index)];
    case ColumnWord::Header:
        return state.HeaderWords[size_t(word.index)];
    case ColumnWord::EventType:
        break;
    }
    return state.EventTypeWords[size_t(word.index)];
}
