// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/app/CodeSet.h"

#include <QString>
#include <QStringView>

#include <vector>

class TextTable;

// The edited code of a code as found: column 1 of the first row (from row 1)
// whose column 0 equals `code` exactly; "???" when no row holds it. The
// table's rows are read once into a code set, the first row of a code winning:
// one probe, not a walk down thousands of rows, for each new kind of line
// (tst_writer lookupEdited holds it to the walk down the rows).
class EditedCodeIndex
{
public:
    EditedCodeIndex() = default;
    explicit EditedCodeIndex(const TextTable &table);

    const QString &lookup(QStringView code) const;
    // The edited code, or null when no row holds the code.
    const QString *find(QStringView code) const;

private:
    CodeSet m_found;
    std::vector<QString> m_edited; // by the id of the code as found
};
