// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/app/CodeSet.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

#include <vector>

struct EditedCodes;

// The codes the declaration written before the sessions lists: the output
// code of every combination of codes the check met, each once, numbered in
// the order the declaration lists them. Every code an event of the run may
// get is one of them, and an event's code is found by its combination.
//
// The texts are not kept: a code's text is made again from the first
// combination that has it when asked for, and only each code's bytes in the
// output's code page are kept for the events. Only read while the run
// converts, by every thread.
class DeclaredCodes
{
public:
    // Makes the code of every combination the check met (`edited.checked`);
    // `edited` must outlive the codes. A combination with a code that is in
    // none of the tables leaves the codes not made().
    explicit DeclaredCodes(const EditedCodes &edited);
    bool made() const { return m_made; }

    int count() const { return int(m_firstOf.size()); }
    // The number of the code of combination `c` of the check's.
    int ofCombination(qsizetype c) const { return m_codeOf[size_t(c)]; }
    // The text of code `id`, made into `text`.
    void textOf(int id, QString &text) const;
    QString text(int id) const;
    // Its length in UTF-16 units, and its bytes in the output's code page.
    qsizetype units(int id) const { return m_units.empty() ? bytes(id).size() : m_units[size_t(id)]; }
    QByteArrayView bytes(int id) const
    {
        const qsizetype at = id > 0 ? qsizetype(m_ends[size_t(id) - 1]) : 0;
        return QByteArrayView(m_bytes).sliced(at, qsizetype(m_ends[size_t(id)]) - at);
    }

private:
    // Numbers each combination's code, a new code where the code is new,
    // in the order they are met; false when one has no code.
    bool numberCodes();
    // Renumbers the codes in the order of the declaration and encodes them.
    void sortCodes();

    const EditedCodes *m_edited;
    bool m_made = false;
    std::vector<int> m_codeOf;   // by combination
    std::vector<int> m_firstOf;  // the first combination of each code
    QByteArray m_bytes;          // every code's bytes, one after the other
    std::vector<quint32> m_ends; // where each code's bytes end
    // Each code's length in UTF-16 units; none when every code has a byte
    // a unit, as in a code page of a byte a character.
    std::vector<int> m_units;
    CodeSet m_order; // compares as every code set
};
