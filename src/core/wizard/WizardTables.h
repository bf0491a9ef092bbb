// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/wizard/TextTable.h"

#include <array>

// The wizard's tables as plain data: the store between the wizard and the
// writer and the edited-codes file. The windows show these tables and write
// edits straight back into them.
//
// GridUnit: row 0 headings; row r = session r-1: (0) file base name,
// (1) session label, (2) line count, (k+2) level of factor k.
// GridFactorNames: row 0 only; (k+2, 0) the name of factor k.
// GridAct, GridBeh, GridMod: row 0 headings; row r = inventory entry r-1:
// (0) the code as found, (1) its edited code.
// The three kinds of code; their numbers are the indexes that the code
// tables and their labels have everywhere (1 to 3).
enum class CodeKind { Actor = 1, Behavior = 2, Modifier = 3 };
inline constexpr std::array<CodeKind, 3> CodeKinds{CodeKind::Actor, CodeKind::Behavior, CodeKind::Modifier};

struct WizardTables
{
    TextTable GridUnit;
    TextTable GridFactorNames;
    TextTable GridAct;
    TextTable GridBeh;
    TextTable GridMod;
    // The factor count, 0 to 7 (the position of the up-down control).
    int FactorCount = 0;
    // "Ignore Comments" is ticked.
    bool IgnoreComments = false;

    // Columns of GridUnit, and of the strip above it.
    static constexpr int FileNameColumn = 0;
    static constexpr int LabelColumn = 1;
    static constexpr int LineCountColumn = 2;
    // The column of factor k (1 to 7), in GridUnit and GridFactorNames alike.
    static constexpr int factorColumn(int k) { return k + 2; }

    // Session rows count from 1, as the table's rows do.
    QString sessionLabel(int row) const { return GridUnit.cell(LabelColumn, row); }
    QString factorName(int k) const { return GridFactorNames.cell(factorColumn(k), 0); }
    void setFactorName(int k, const QString &name) { GridFactorNames.setCell(factorColumn(k), 0, name); }
    QString factorLevel(int k, int row) const { return GridUnit.cell(factorColumn(k), row); }
    void setFactorLevel(int k, int row, const QString &level) { GridUnit.setCell(factorColumn(k), row, level); }

    // The code tables by kind, in the order every walk over them goes.
    TextTable &ABMgrid(CodeKind kind)
    {
        return kind == CodeKind::Actor ? GridAct : kind == CodeKind::Behavior ? GridBeh : GridMod;
    }
    const TextTable &ABMgrid(CodeKind kind) const
    {
        return kind == CodeKind::Actor ? GridAct : kind == CodeKind::Behavior ? GridBeh : GridMod;
    }
};

inline constexpr int MaxFactors = 7;
