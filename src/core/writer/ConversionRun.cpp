/*
 * Sets up a run, which keeps references to the settings, inventories, tables and prompter, so
 * these must outlive it.
 */
#include "core/writer/ConversionRun.h"

#include "core/app/ConversionState.h"
#include "core/app/Log.h"
#include "core/roles/Inventories.h"
#include "core/wizard/WizardTables.h"

ConversionRun::ConversionRun(const ConversionState &state, const Inventories &checked, const WizardTables &tables,
                             Log &log, Prompter &prompter, bool keepOutputLines)
    : OutputLines(keepOutputLines)
    , state(state)
    , checked(checked)
    , tables(tables)
    , log(log)
    , EchoLines(state.ShowConvert)
    , prompter(prompter)
    , ActorIndex(tables.GridAct)
    , BehaviorIndex(tables.GridBeh)
    , ModifierIndex(tables.GridMod)
{
    // The counts are texts, and one that is no number reads as 0: "120", "950" and "" give 950.
    for (const QString &count : checked.SessionLineCounts)
        LargestSession = qMax(LargestSession, count.toLongLong());
}
