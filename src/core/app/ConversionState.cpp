#include "core/app/ConversionState.h"

#include "core/app/Text.h"

void ConversionState::clearInventories()
{
    SessionFiles.clear();
    SessionNames.clear();
    SessionLineCounts.clear();
    SessionSourceFiles.clear();
    ActorCodes.clear();
    BehaviorCodes.clear();
    ModifierCodes.clear();
}

void ConversionState::setDefaultWords()
{
    const char *roles[] = {"Time_Relative", "Observation", "Subject", "Behavior", "Modifier", "Type", "Comment"};
    for (int role = RoleTime; role <= RoleComment; ++role)
        RoleWords[role] = LowerAscii(QString::fromLatin1(roles[role - 1]));
    HeaderWords = {QString(), QStringLiteral("time"), QStringLiteral("behavior"), QStringLiteral("type")};
    EventTypeWords = {QString(), QStringLiteral("start"), QStringLiteral("stop"), QStringLiteral("point")};
    WordsAccepted = true;
}
