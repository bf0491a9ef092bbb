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
    for (int row = 1; row < table.rowCount(); ++row)
        m_edited.try_emplace(table.cell(0, row), table.cell(1, row)); // an earlier row keeps its place
}

const QString &EditedCodeIndex::lookup(QStringView code) const
{
    const QString *edited = find(code);
    return edited ? *edited : unknownCode();
}

const QString *EditedCodeIndex::find(QStringView code) const
{
    const auto found = m_edited.find(code);
    return found != m_edited.end() ? &found->second : nullptr;
}
