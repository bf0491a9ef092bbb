// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/writer/ConversionRun.h"

#include "core/app/ConversionState.h"
#include "core/app/Log.h"
#include "core/roles/Inventories.h"
#include "core/wizard/WizardTables.h"

ConversionRun::ConversionRun(const ConversionState &state, const Inventories &checked, const WizardTables &tables,
                             Log &log, Prompter &prompter)
    : state(state)
    , checked(checked)
    , tables(tables)
    , log(log)
    , EchoLines(state.ShowConvert)
    , prompter(prompter)
    , Edited(std::make_shared<const EditedIndices>(EditedIndices{
          EditedCodeIndex(tables.GridAct), EditedCodeIndex(tables.GridBeh), EditedCodeIndex(tables.GridMod)}))
{
    for (const QString &count : checked.SessionLineCounts)
        LargestSession = qMax(LargestSession, count.toLongLong());
}

ConversionRun::ConversionRun(const ConversionRun &whole, Log &log)
    : LargestSession(whole.LargestSession)
    , state(whole.state)
    , checked(whole.checked)
    , tables(whole.tables)
    , log(log)
    , EchoLines(whole.EchoLines)
    , prompter(whole.prompter)
    , Edited(whole.Edited)
{
}
