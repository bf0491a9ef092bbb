// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/wizard/TableFilling.h"

#include "core/app/CodeSet.h"
#include "core/app/ConversionState.h"
#include "core/roles/Inventories.h"
#include "core/wizard/NameCleaning.h"
#include "core/wizard/WizardTables.h"

#include <QCoreApplication>

namespace {

// The texts of this file, translated in the context "FillWizardTables".
struct TableTexts
{
    Q_DECLARE_TR_FUNCTIONS(FillWizardTables)
};

void fillSessions(TextTable &grid, const Inventories &checked)
{
    grid.setColumnCount(3);
    grid.setCell(0, 0, TableTexts::tr("File name"));
    grid.setCell(1, 0, TableTexts::tr("Session name"));
    grid.setCell(2, 0, TableTexts::tr("# lines"));
    const int sessions = int(checked.sessionCount());
    grid.setRowCount(sessions + 1);
    for (int i = 0; i < sessions; ++i) {
        grid.setCell(0, i + 1, checked.sessionFile(i));
        grid.setCell(1, i + 1, checked.sessionName(i));
        grid.setCell(2, i + 1, QString::number(checked.sessionLines(i)));
    }
}

void fillCodes(TextTable &grid, const QString &found, const QString &edited, const CodeSet &codes,
               const ConversionState &state)
{
    grid.setColumnCount(2);
    grid.setRowCount(int(codes.size()) + 1);
    // Both columns show the codes as found, shared with the check's set;
    // the edited column holds only the names cleaning changes.
    grid.showCodes(0, codes);
    grid.showCodes(1, codes);
    grid.setCell(0, 0, found);
    grid.setCell(1, 0, edited);
    for (int i = 0; i < codes.size(); ++i)
        grid.setCell(1, i + 1, CleanName(codes.at(i), state));
}

} // namespace

void FillWizardTables(WizardTables &tables, const Inventories &checked, const ConversionState &state)
{
    // A lowered count would only hide old cells, so a new object is needed to drop them; it also
    // resets FactorCount and IgnoreComments.
    tables = WizardTables{};
    fillSessions(tables.GridUnit, checked);
    // The strip keeps its three leading columns even while hidden; a factor
    // step writes its cells.
    tables.GridFactorNames.setColumnCount(3);
    tables.GridFactorNames.setRowCount(1);
    fillCodes(tables.GridAct, TableTexts::tr("OBS actor codes"), TableTexts::tr("Edited actor codes"),
              checked.ActorCodes, state);
    fillCodes(tables.GridBeh, TableTexts::tr("OBS behavior codes"), TableTexts::tr("Edited behavior codes"),
              checked.BehaviorCodes, state);
    fillCodes(tables.GridMod, TableTexts::tr("OBS modifiers"), TableTexts::tr("Edited modifiers"),
              checked.ModifierCodes, state);
}
