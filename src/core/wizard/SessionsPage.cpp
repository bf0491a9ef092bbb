// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/wizard/SessionsPage.h"

#include "core/wizard/WizardTables.h"

#include <QCoreApplication>

// A factor's first name: data of the .erx and the session table, so it is
// never translated.
QString FactorHeading(int k)
{
    return QStringLiteral("Factor#%1").arg(k);
}

bool ChangeFactorCount(WizardTables &tables, int n, StepDirection direction)
{
    const int expected = tables.FactorCount + (direction == StepDirection::Up ? 1 : -1);
    // The step and its direction must agree: from 2 factors, Up takes only 3 and Down only 1.
    if (n < 0 || n > MaxFactors || n != expected)
        return false;

    // Two factors need five columns, 0 to 4, with factor 2 in column n + 2 = 4. A step down only
    // hides the last column, so its levels come back with the next step up.
    tables.GridUnit.setColumnCount(n + 3);
    if (direction == StepDirection::Up)
        tables.GridUnit.setCell(n + 2, 0, FactorHeading(n));

    // A step down to 0 leaves the strip with its cells and width for one factor; FactorCount alone
    // tells that none is in use.
    if (n >= 1) {
        TextTable &strip = tables.GridFactorNames;
        strip.setRowCount(1);
        strip.setColumnCount(n + 3);
        strip.setCell(0, 0, QStringLiteral("--->"));
        strip.setCell(1, 0, QCoreApplication::translate("SessionsPage", "Edit factor names--->"));
        strip.setCell(2, 0, QStringLiteral("--->"));
        // This also runs on a step down: going from 3 to 2 resets a typed name of factor 2, while
        // factor 1 keeps its name.
        strip.setCell(n + 2, 0, FactorHeading(n));
    }
    tables.FactorCount = n;
    return true;
}

bool StepFactorCount(WizardTables &tables, StepDirection direction)
{
    const int n = tables.FactorCount + (direction == StepDirection::Up ? 1 : -1);
    return ChangeFactorCount(tables, n, direction);
}

namespace {

QString fileNameOrRow(const TextTable &grid, int r)
{
    const QString file = grid.cell(0, r);
    return file.isEmpty() ? QStringLiteral("File") + QString::number(r) : file;
}

} // namespace

void MakeFileNameSessionLabel(WizardTables &tables)
{
    TextTable &grid = tables.GridUnit;
    for (int r = 1; r < grid.rowCount(); ++r)
        grid.setCell(1, r, fileNameOrRow(grid, r));
}

void AddFileNameToSessionLabel(WizardTables &tables, const QString &sessionSep)
{
    TextTable &grid = tables.GridUnit;
    // The old label is read before the cell is written. A second call adds the file name again:
    // "x-a" becomes "x-x-a".
    for (int r = 1; r < grid.rowCount(); ++r)
        grid.setCell(1, r, fileNameOrRow(grid, r) + sessionSep + grid.cell(1, r));
}

int FitWidthFor(const QList<int> &columnWidths)
{
    // Widths of 100 and 200 give 20 + 101 + 201 = 322, which is raised to 600.
    int width = 20;
    for (const int w : columnWidths)
        width += w + 1;
    return std::max(width, WizardMinimumWidth);
}
