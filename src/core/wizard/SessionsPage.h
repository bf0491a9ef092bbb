// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>

struct WizardTables;

// What the sessions and factors page does to the tables, without widgets.

enum class StepDirection { Up, Down };

// One step of the factor count to `n` (0 to 7), `direction` being the step
// that leads there: GridUnit gets n + 3 columns and, on a step up, the heading
// "Factor#n" of its new column; while n >= 1 the strip gets n + 3 columns, its
// three arrow cells and the name "Factor#n" for factor n (up and down alike).
// Hidden cells keep their text. A count outside 0..7, or one that is not a
// single step from the current count, changes nothing and returns false.
bool ChangeFactorCount(WizardTables &tables, int n, StepDirection direction);
// One step up or down from the current count; false (and no change) at 7 or 0.
bool StepFactorCount(WizardTables &tables, StepDirection direction);

// "Factor#" followed by k.
QString FactorHeading(int k);

// "Make file name the session label": every session label becomes its file
// name, or "File" + row number when the file name cell is empty.
void MakeFileNameSessionLabel(WizardTables &tables);
// "Add file name to the session label": every label becomes its file name (or
// "File" + row number) + `sessionSep` + the old label.
void AddFileNameToSessionLabel(WizardTables &tables, const QString &sessionSep);

// The window width that shows every column of the factor-names strip:
// 20 + the sum of (width + 1) over the columns, at least 600.
int FitWidthFor(const QList<int> &columnWidths);

inline constexpr int WizardMinimumWidth = 600;
