// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/writer/TextKeys.h"

#include <QString>
#include <QStringView>

class TextTable;

// The edited code of a code as found: column 1 of the first row (from row 1)
// whose column 0 equals `code` exactly; "???" when no row holds it.
QString LookupEdited(QStringView code, const TextTable &table);

// LookupEdited for every line of a conversion: the table's rows are read
// once into a hash, the first row of a code winning as in LookupEdited.
// One probe, not a walk down thousands of rows, for each new kind of line (LineKinds remembers the rest,
// so bench_convert's few kinds do not show it); tst_writer lookupEdited compares it with LookupEdited.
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
