// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/app/CodeSet.h"
#include "core/roles/Inventories.h"

#include <QString>
#include <QStringView>

#include <vector>

class TextTable;

// The edited code of a code as found: column 1 of the first row (from row 1)
// whose column 0 equals `code` exactly; "???" when no row holds it. One
// probe, not a walk down thousands of rows, for each new kind of line
// (tst_writer lookupEdited holds it to the walk down the rows). The table
// must stay as it is while the index is used.
class EditedCodeIndex
{
public:
    EditedCodeIndex() = default;
    // The table's codes read once into a code set of the index's own, the
    // first row of a code winning.
    explicit EditedCodeIndex(const TextTable &table);
    // The same, but when the table lists the codes of `found` in its order,
    // one a row, as the table filled from the check does: then the index
    // finds a code by that set and keeps only the row of each, instead of a
    // second copy of a set that may hold a code for nearly every line.
    EditedCodeIndex(const TextTable &table, const CodeSet &found);

    QString lookup(QStringView code) const;
    // Appends the edited code to `into`; false when no row holds the code.
    bool appendEdited(QStringView code, QString &into) const;
    // The same for the code of id `id` in `codes`: found by its id, with no
    // text compared, when the index finds codes by that set.
    bool appendEdited(const CodeSet &codes, int id, QString &into) const;

private:
    // The row of `code`, or -1 when no row holds it.
    int rowOf(QStringView code) const;
    // Whether the table's rows list the codes of `found` in its order.
    static bool listsInOrder(const TextTable &table, const CodeSet &found);
    void readRows(const TextTable &table);

    // The set the codes are found by: the check's, or the index's own.
    const CodeSet &found() const { return m_found ? *m_found : m_own; }

    const TextTable *m_table = nullptr;
    const CodeSet *m_found = nullptr; // null: m_own
    CodeSet m_own;
    std::vector<int> m_rowOf; // the row of each code, by its id in *m_found
};

struct WizardTables;

// The edited codes of every kind, read once from the code tables (which
// must be final and stay as they are while these are used), and how an
// output code is made of them. Only read, by every thread of a conversion.
struct EditedCodes
{
    EditedCodes(const WizardTables &tables, const Inventories &checked, const QString &codeSep);

    EditedCodeIndex actors;
    EditedCodeIndex behaviors;
    EditedCodeIndex modifiers;
    const Inventories *checked;
    QString codeSep;

    // The output code of a line with these codes, in `code`: the edited
    // actor code and the code separator, the edited behavior code, the
    // separator and the edited code of the joined modifiers, each part only
    // when its field is there. False when a code is in none of the tables.
    bool outputCode(QStringView actor, QStringView behavior, QStringView modifiers, QString &code) const;
    // The same for a combination of the check's codes.
    bool outputCode(const CodeCombinations::Parts &parts, QString &code) const;
};
