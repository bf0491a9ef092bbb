// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/writer/EditedCodes.h"

#include "core/wizard/TextTable.h"
#include "core/wizard/WizardTables.h"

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

const QString *EditedCodeIndex::find(const CodeSet &codes, int id) const
{
    if (m_found == &codes)
        return &m_table->cellText(1, m_rowOf[size_t(id)]);
    return find(codes.text(id));
}

EditedCodes::EditedCodes(const WizardTables &tables, const Inventories &checked, const QString &codeSep)
    : actors(tables.GridAct, checked.ActorCodes)
    , behaviors(tables.GridBeh, checked.BehaviorCodes)
    , modifiers(tables.GridMod, checked.ModifierCodes)
    , checked(&checked)
    , codeSep(codeSep)
{
}

namespace {

// Appends `edited` to `code` when there is one; whether there is. (As a
// view: a text appended to an empty one would be shared, and copied on the
// next append.)
bool appendEdited(const QString *edited, QString &code)
{
    if (edited)
        code.append(QStringView(*edited));
    return edited != nullptr;
}

} // namespace

bool EditedCodes::outputCode(QStringView actor, QStringView behavior, QStringView modifiers, QString &code) const
{
    code.resize(0);
    if (!actor.isEmpty()) {
        if (!appendEdited(actors.find(actor), code))
            return false;
        code.append(QStringView(codeSep));
    }
    if (!behavior.isEmpty() && !appendEdited(behaviors.find(behavior), code))
        return false;
    if (!modifiers.isEmpty()) {
        code.append(QStringView(codeSep));
        if (!appendEdited(this->modifiers.find(modifiers), code))
            return false;
    }
    return true;
}

bool EditedCodes::outputCode(const CodeCombinations::Parts &parts, QString &code) const
{
    // A field the line lacks (or leaves empty) has no code: -1.
    code.resize(0);
    if (parts.actor >= 0) {
        if (!appendEdited(actors.find(checked->ActorCodes, parts.actor), code))
            return false;
        code.append(QStringView(codeSep));
    }
    if (parts.behavior >= 0 && !appendEdited(behaviors.find(checked->BehaviorCodes, parts.behavior), code))
        return false;
    if (parts.modifiers >= 0) {
        code.append(QStringView(codeSep));
        if (!appendEdited(modifiers.find(checked->ModifierCodes, parts.modifiers), code))
            return false;
    }
    return true;
}
