// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Helpers of the writer's tests: the choices a user makes in the wizard, and
// the first pass over the files as the Open command runs it.

#include "core/app/Constants.h"
#include "core/app/ConversionState.h"
#include "core/app/Log.h"
#include "core/app/Prompter.h"
#include "core/roles/Validation.h"
#include "core/wizard/SessionsPage.h"
#include "core/wizard/TableFilling.h"
#include "core/wizard/WizardTables.h"

#include "support/GoldenChoices.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

namespace WriterFixture {

// The validation pass, as the Open command runs it.
inline CheckResult BuildInventories(const ConversionState &state, Log &log, Prompter &prompter)
{
    NullProgress progress;
    return ValidateFiles(state, log, prompter, progress);
}

// The wizard's tables as a new wizard shows them after that check.
inline WizardTables TablesOf(const CheckResult &checked, const ConversionState &state)
{
    WizardTables tables;
    FillWizardTables(tables, checked.inventories, state);
    return tables;
}

// Raises the factor count a step at a time, as the sessions page does.
inline void SetFactorCount(WizardTables &tables, int count)
{
    while (tables.FactorCount < count && StepFactorCount(tables, StepDirection::Up)) {
    }
}

// Drops the row of `code` from a code table, as if the table never held it.
inline void RemoveCode(TextTable &grid, const QString &code)
{
    int to = 1;
    for (int from = 1; from < grid.rowCount(); ++from) {
        if (grid.cell(0, from) == code)
            continue;
        grid.setCell(0, to, grid.cell(0, from));
        grid.setCell(1, to, grid.cell(1, from));
        ++to;
    }
    grid.setRowCount(to);
}

inline void SetEditedCode(TextTable &grid, const QString &code, const QString &edited)
{
    for (int row = 1; row < grid.rowCount(); ++row)
        if (grid.cell(0, row) == code)
            grid.setCell(1, row, edited);
}

// A golden case: a folder with the export files, a `choices` file (read by
// ReadGoldenChoices) and `expected.erx` (or `expected-error`, the one message
// box of a conversion that must stop, when it writes nothing).

// The choices' settings that the conversion reads, before the inventories
// are built.
inline void ApplySettings(const GoldenChoices &choices, ConversionState &state)
{
    state.RoundIndex = choices.roundIndex.value_or(state.RoundIndex);
    state.MaxLineIndex = choices.maxLineIndex.value_or(state.MaxLineIndex);
    state.CodeSep = choices.codeSep.value_or(state.CodeSep);
    state.BlankSep = choices.blankSep.value_or(state.BlankSep);
    if (choices.badCharIndex) {
        state.BadCharIndex = *choices.badCharIndex;
        state.BadChar = Constants::ReplacementChars[size_t(state.BadCharIndex)];
    }
    state.ShowConvert = choices.showConvert.value_or(state.ShowConvert);
}

// The user's edits in the wizard, after the tables were filled.
inline void ApplyEdits(const GoldenChoices &choices, WizardTables &tables)
{
    tables.IgnoreComments = choices.ignoreComments.value_or(tables.IgnoreComments);
    SetFactorCount(tables, choices.factorCount);
    for (auto name = choices.factorNames.cbegin(); name != choices.factorNames.cend(); ++name)
        tables.setFactorName(name.key(), name.value());
    for (const GoldenChoices::Session &session : choices.sessions) {
        tables.GridUnit.setCell(WizardTables::LabelColumn, session.row, session.label);
        for (int k = 1; k <= session.levels.size(); ++k)
            tables.setFactorLevel(k, session.row, session.levels.at(k - 1));
    }
    for (const GoldenChoices::Code &code : choices.editedCodes)
        SetEditedCode(tables.ABMgrid(code.kind), code.code, code.edited);
    for (const GoldenChoices::Code &code : choices.removedCodes)
        RemoveCode(tables.ABMgrid(code.kind), code.code);
}

} // namespace WriterFixture
