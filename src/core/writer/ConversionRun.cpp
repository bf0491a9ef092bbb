// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/writer/ConversionRun.h"

#include "core/app/ConversionState.h"
#include "core/app/Log.h"
#include "core/roles/Inventories.h"
#include "core/wizard/WizardTables.h"

// Sets up a conversion: the settings point to the caller's state, inventories and tables, which
// must outlive them, and the run binds its references through its own copy of the settings.
RunSettings::RunSettings(const ConversionState &state, const Inventories &checked, const WizardTables &tables)
    : state(&state)
    , checked(&checked)
    , tables(&tables)
    , Edited(std::make_shared<const EditedCodes>(tables, checked, state.CodeSep))
    , EchoLines(state.ShowConvert)
{
    for (const CheckedSession &session : checked.Sessions)
        LargestSession = qMax(LargestSession, qint64(session.lines));
}

// Echoed lines go to the member `log`, not the parameter hiding it, so they stay in order with the
// run's other lines.
ConversionRun::ConversionRun(const RunSettings &settings, Log &log, Prompter &prompter)
    : settings(settings)
    , state(*settings.state)
    , checked(*settings.checked)
    , tables(*settings.tables)
    , log(log)
    , prompter(prompter)
    , Lines(OutputLines, settings.MaxLineLength, settings.EchoLines ? &this->log : nullptr)
{
    report.Codes.useDeclared(settings.Declared);
}
