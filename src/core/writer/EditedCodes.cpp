// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/writer/EditedCodes.h"

#include "core/wizard/TextTable.h"
#include "core/wizard/WizardTables.h"

// Turns codes as found into their edited codes and joins those into the output code of a line. An
// index goes from a code to its id in a code set, from the id to a table row, and from there to
// column 1. The set is the check's own where the table lists it in order, else one read from the
// rows. Both forms of outputCode share one template and differ only in finding a part by text or
// by id. Tables and checked sets are pointed to, not copied, so they must outlive the indexes.
EditedCodeIndex::EditedCodeIndex(const TextTable &table)
{
    readRows(table);
}

EditedCodeIndex::EditedCodeIndex(const TextTable &table, const CodeSet &found)
{
    // On a mismatch m_found stays null, so lookups go through the index's own set.
    if (!listsInOrder(table, found)) {
        readRows(table);
        return;
    }
    m_table = &table;
    m_found = &found;
    m_rowOf.resize(size_t(found.size()));
    // Position and id can differ: the code at position 2 with id 7 sits in row 3, so m_rowOf[7]
    // becomes 3.
    for (qsizetype i = 0; i < found.size(); ++i)
        m_rowOf[size_t(found.idAt(i))] = int(i + 1);
}

bool EditedCodeIndex::listsInOrder(const TextTable &table, const CodeSet &found)
{
    // Row 0 holds no code. Equal counts also keep found.at(row - 1) in range below.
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
        // A new code gets the set's old size as its id, so m_rowOf grows in step with the ids.
        // Rows x, y, x get ids 0, 1, 0 and leave the rows 1, 2.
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
    // The sets are compared by address: an id means nothing in another set, so there the text is
    // looked up.
    if (m_found != &codes)
        return appendEdited(codes.text(id), into);
    // No check for a missing row is needed, as the constructor gave each id of this set one.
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

namespace {

// The output code made of the parts a line has, in `code`: the edited actor
// code and the code separator, the edited behavior code, the separator and
// the edited code of the joined modifiers. `appendEdited(index, part)`
// appends one part's edited code; false when no row holds it.
template<typename AppendEdited>
bool makeOutputCode(const EditedCodes &edited, bool actor, bool behavior, bool modifiers,
                    const AppendEdited &appendEdited, QString &code)
{
    // Emptied by resize to keep the room for the next code. On false the text may be left half
    // made.
    code.resize(0);
    if (actor) {
        if (!appendEdited(edited.actors, 0))
            return false;
        code.append(QStringView(edited.codeSep));
    }
    if (behavior && !appendEdited(edited.behaviors, 1))
        return false;
    if (modifiers) {
        // The separator comes even with no behavior: with "," as separator, actor A and modifiers
        // m give "A,,m", and modifiers alone give ",m".
        code.append(QStringView(edited.codeSep));
        if (!appendEdited(edited.modifiers, 2))
            return false;
    }
    return true;
}

} // namespace

bool EditedCodes::outputCode(QStringView actor, QStringView behavior, QStringView modifiers, QString &code) const
{
    const QStringView parts[] = {actor, behavior, modifiers};
    return makeOutputCode(
        *this, !actor.isEmpty(), !behavior.isEmpty(), !modifiers.isEmpty(),
        [&](const EditedCodeIndex &index, int part) { return index.appendEdited(parts[part], code); }, code);
}

bool EditedCodes::outputCode(const CodeCombinations::Parts &parts, QString &code) const
{
    // A field the line lacks (or leaves empty) has no code: -1.
    const CodeSet *const sets[] = {&checked->ActorCodes, &checked->BehaviorCodes, &checked->ModifierCodes};
    // The order must match the part numbers 0, 1 and 2 that makeOutputCode passes.
    const int ids[] = {parts.actor, parts.behavior, parts.modifiers};
    return makeOutputCode(
        *this, parts.actor >= 0, parts.behavior >= 0, parts.modifiers >= 0,
        [&](const EditedCodeIndex &index, int part) { return index.appendEdited(*sets[part], ids[part], code); }, code);
}
