// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/writer/EditedCodes.h"

#include "core/wizard/TextTable.h"

namespace {
const QString &unknownCode()
{
    static const QString unknown = QStringLiteral("???");
    return unknown;
}
} // namespace

EditedCodeIndex::EditedCodeIndex(const TextTable &table)
{
    for (int row = 1; row < table.rowCount(); ++row) {
        const qsizetype known = m_found.size();
        const int id = m_found.intern(table.cell(0, row));
        if (id == known) // an earlier row keeps its place
            m_edited.push_back(table.cell(1, row));
    }
}

const QString &EditedCodeIndex::lookup(QStringView code) const
{
    const QString *edited = find(code);
    return edited ? *edited : unknownCode();
}

const QString *EditedCodeIndex::find(QStringView code) const
{
    const int id = m_found.idOf(code);
    return id >= 0 ? &m_edited[size_t(id)] : nullptr;
}
