#pragma once

#include "core/wizard/TextTable.h"

// The wizard's tables as plain data: the store between the wizard and the
// writer and the edited-codes file. The windows show these tables and write
// edits straight back into them.
//
// GridUnit: row 0 headings; row r = session r-1: (0) file base name,
// (1) session label, (2) line count, (k+2) level of factor k.
// GridFactorNames: row 0 only; (k+2, 0) the name of factor k.
// GridAct, GridBeh, GridMod: row 0 headings; row r = inventory entry r-1:
// (0) the code as found, (1) its edited code.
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

    // The code tables by kind, 1 actor, 2 behavior, 3 modifier, the order in
    // which every walk over them goes.
    TextTable &ABMgrid(int kind) { return kind == 1 ? GridAct : kind == 2 ? GridBeh : GridMod; }
    const TextTable &ABMgrid(int kind) const { return kind == 1 ? GridAct : kind == 2 ? GridBeh : GridMod; }
};

inline constexpr int MaxFactors = 7;
