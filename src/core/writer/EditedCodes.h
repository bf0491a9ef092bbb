// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/writer/TextKeys.h"

#include <QString>
#include <QStringView>

class TextTable;

// The edited code of a code as found: column 1 of the first row (from row 1)
// whose column 0 equals `code` exactly; "???" when no row holds it. The
// table's rows are read once into a hash, the first row of a code winning:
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
    TextMap<QString> m_edited;
};
