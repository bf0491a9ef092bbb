// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/writer/EditedCodes.h"

#include "core/wizard/TextTable.h"
#include "core/wizard/WizardTables.h"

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
        if (table.cell(0, row) != found.at(row - 1))
            return false;
    return true;
}

void EditedCodeIndex::readRows(const TextTable &table)
{
    m_table = &table;
    for (int row = 1; row < table.rowCount(); ++row) {
        const qsizetype known = m_own.size();
        if (m_own.intern(table.cell(0, row)) == known) // an earlier row keeps its place
            m_rowOf.push_back(row);
    }
}

QString EditedCodeIndex::lookup(QStringView code) const
{
    QString edited;
    return appendEdited(code, edited) ? edited : QStringLiteral("???");
}

int EditedCodeIndex::rowOf(QStringView code) const
{
    if (!m_table)
        return -1;
    const int id = found().idOf(code);
    return id >= 0 ? m_rowOf[size_t(id)] : -1;
}

bool EditedCodeIndex::appendEdited(QStringView code, QString &into) const
{
    const int row = rowOf(code);
    if (row >= 0)
        m_table->appendCell(1, row, into);
    return row >= 0;
}

bool EditedCodeIndex::appendEdited(const CodeSet &codes, int id, QString &into) const
{
    if (m_found != &codes)
        return appendEdited(codes.text(id), into);
    m_table->appendCell(1, m_rowOf[size_t(id)], into);
    return true;
}

EditedCodes::EditedCodes(const WizardTables &tables, const Inventories &checked, const QString &codeSep)
    : actors(tables.GridAct, checked.ActorCodes)
    , behaviors(tables.GridBeh, checked.BehaviorCodes)
    , modifiers(tables.GridMod, checked.ModifierCodes)
    , checked(&checked)
    , codeSep(codeSep)
{
}

bool EditedCodes::outputCode(QStringView actor, QStringView behavior, QStringView modifiers, QString &code) const
{
    code.resize(0);
    if (!actor.isEmpty()) {
        if (!actors.appendEdited(actor, code))
            return false;
        code.append(QStringView(codeSep));
    }
    if (!behavior.isEmpty() && !behaviors.appendEdited(behavior, code))
        return false;
    if (!modifiers.isEmpty()) {
        code.append(QStringView(codeSep));
        if (!this->modifiers.appendEdited(modifiers, code))
            return false;
    }
    return true;
}

bool EditedCodes::outputCode(const CodeCombinations::Parts &parts, QString &code) const
{
    // A field the line lacks (or leaves empty) has no code: -1.
    code.resize(0);
    if (parts.actor >= 0) {
        if (!actors.appendEdited(checked->ActorCodes, parts.actor, code))
            return false;
        code.append(QStringView(codeSep));
    }
    if (parts.behavior >= 0 && !behaviors.appendEdited(checked->BehaviorCodes, parts.behavior, code))
        return false;
    if (parts.modifiers >= 0) {
        code.append(QStringView(codeSep));
        if (!modifiers.appendEdited(checked->ModifierCodes, parts.modifiers, code))
            return false;
    }
    return true;
}
