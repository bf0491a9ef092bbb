// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/app/ConversionState.h"

#include <array>

// Where the roles stand in one export file, as its header line says: the
// 1-based field number of each role (0 = the file has no such column), the
// modifier columns in use, and the first line after the header.
struct ColumnLayout
{
    std::array<int, RoleCount + 1> RoleColumns{};
    std::array<int, MaxModifierColumns + 1> ModifierColumns{};
    int ModifierColumnCount = 0;
    int FirstDataLine = 0;
    // How many headings hold the modifier word; may exceed the ten in use.
    int ModifierHeadings = 0;

    int column(Role role) const { return RoleColumns[size_t(role)]; }
    bool has(Role role) const { return column(role) >= 1; }
    // Whether every role a data line cannot do without has a column: time,
    // session, behavior and event type.
    bool hasRequiredColumns() const
    {
        return has(RoleTime) && has(RoleSession) && has(RoleBehavior) && has(RoleEventType);
    }
    bool operator==(const ColumnLayout &other) const = default;
};
