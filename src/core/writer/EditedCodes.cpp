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
    readRows(table);
}

EditedCodeIndex::EditedCodeIndex(const TextTable &table, const CodeSet &found)
{
    if (!listsInOrder(table, found)) {
        readRows(table);
        return;
    }
    m_table = &table;
    m_found = &found;
    m_rowOf.resize(size_t(found.size()));
    for (qsizetype i = 0; i < found.size(); ++i)
        m_rowOf[size_t(found.idAt(i))] = int(i + 1);
}

bool EditedCodeIndex::listsInOrder(const TextTable &table, const CodeSet &found)
{
    if (table.rowCount() - 1 != found.size())
        return false;
    for (int row = 1; row < table.rowCount(); ++row)
        if (table.cellText(0, row) != found.at(row - 1))
            return false;
    return true;
}

void EditedCodeIndex::readRows(const TextTable &table)
{
    m_table = &table;
    for (int row = 1; row < table.rowCount(); ++row) {
        const qsizetype known = m_own.size();
        if (m_own.intern(table.cellText(0, row)) == known) // an earlier row keeps its place
            m_rowOf.push_back(row);
    }
}

const QString &EditedCodeIndex::lookup(QStringView code) const
{
    const QString *edited = find(code);
    return edited ? *edited : unknownCode();
}

const QString *EditedCodeIndex::find(QStringView code) const
{
    if (!m_table)
        return nullptr;
    const int id = found().idOf(code);
    return id >= 0 ? &m_table->cellText(1, m_rowOf[size_t(id)]) : nullptr;
}
