// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

struct ConversionState;
struct Inventories;
struct WizardTables;

// Fills the wizard's tables from what the check of the export files met, as
// a new wizard shows them: GridUnit with its three headings and one row per
// session (no factors), the factor-names strip empty with no factors, and each
// code table with its headings and one row per code (the code as found and its
// CleanName with the separators of `state`), or the heading row alone when
// the inventory is empty.
void FillWizardTables(WizardTables &tables, const Inventories &checked, const ConversionState &state);
