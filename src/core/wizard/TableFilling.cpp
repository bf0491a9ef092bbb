#include "core/wizard/TableFilling.h"

#include "core/app/CodeSet.h"
#include "core/app/ConversionState.h"
#include "core/wizard/NameCleaning.h"
#include "core/wizard/WizardTables.h"

#include <QCoreApplication>

namespace {

QString tr(const char *text)
{
    return QCoreApplication::translate("FillWizardTables", text);
}

void fillSessions(TextTable &grid, const ConversionState &state)
{
    grid.setColumnCount(3);
    grid.setCell(0, 0, tr("File name"));
    grid.setCell(1, 0, tr("Session name"));
    grid.setCell(2, 0, tr("# lines"));
    const int sessions = int(state.SessionNames.size());
    grid.setRowCount(sessions + 1);
    for (int i = 0; i < sessions; ++i) {
        grid.setCell(0, i + 1, state.SessionFiles.value(i));
        grid.setCell(1, i + 1, state.SessionNames.value(i));
        grid.setCell(2, i + 1, state.SessionLineCounts.value(i));
    }
}

void fillCodes(TextTable &grid, const QString &found, const QString &edited, const CodeSet &codes,
               const ConversionState &state)
{
    grid.setColumnCount(2);
    grid.setCell(0, 0, found);
    grid.setCell(1, 0, edited);
    grid.setRowCount(int(codes.size()) + 1);
    for (int i = 0; i < codes.size(); ++i) {
        grid.setCell(0, i + 1, codes.at(i));
        grid.setCell(1, i + 1, CleanName(codes.at(i), state));
    }
}

} // namespace

void FillWizardTables(WizardTables &tables, const ConversionState &state)
{
    tables = WizardTables{};
    fillSessions(tables.GridUnit, state);
    // The strip keeps its three leading columns even while hidden; a factor
    // step writes its cells.
    tables.GridFactorNames.setColumnCount(3);
    tables.GridFactorNames.setRowCount(1);
    fillCodes(tables.GridAct, tr("OBS actor codes"), tr("Edited actor codes"), state.ActorCodes, state);
    fillCodes(tables.GridBeh, tr("OBS behavior codes"), tr("Edited behavior codes"), state.BehaviorCodes, state);
    fillCodes(tables.GridMod, tr("OBS modifiers"), tr("Edited modifiers"), state.ModifierCodes, state);
}
