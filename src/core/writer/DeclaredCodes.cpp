// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/writer/DeclaredCodes.h"

#include "core/app/Text.h"
#include "core/roles/Inventories.h"
#include "core/writer/EditedCodes.h"
#include "core/writer/ErxOutput.h"

#include <algorithm>
#include <limits>
#include <new>
#include <numeric>

DeclaredCodes::DeclaredCodes(const EditedCodes &edited)
    : m_edited(&edited)
{
    if (!numberCodes())
        return;
    sortCodes();
    m_made = true;
}

void DeclaredCodes::textOf(int id, QString &text) const
{
    const CodeCombinations &combinations = m_edited->checked->Combinations;
    m_edited->outputCode(combinations.at(m_firstOf[size_t(id)]), text);
}

QString DeclaredCodes::text(int id) const
{
    QString made;
    textOf(id, made);
    return made;
}

bool DeclaredCodes::numberCodes()
{
    const CodeCombinations &combinations = m_edited->checked->Combinations;
    m_codeOf.reserve(size_t(combinations.size()));
    // The codes so far by their texts: in each slot a code's hash in the
    // high half and its number + 1 in the low one (0 for an empty slot); a
    // power of two long, never more than three quarters full.
    std::vector<quint64> index;
    CodeSet::growSlots(index);
    QString text;
    QString other;
    // The slot where `text` of hash `hash` is, or the empty one where it would go.
    const auto slotOf = [&](quint32 hash) {
        const size_t mask = index.size() - 1;
        for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
            const quint64 entry = index[slot];
            if (entry == 0)
                return slot;
            if (quint32(entry >> 32) != hash)
                continue;
            textOf(int(quint32(entry)) - 1, other);
            if (other == text)
                return slot;
        }
    };
    for (qsizetype c = 0; c < combinations.size(); ++c) {
        if (!m_edited->outputCode(combinations.at(c), text))
            return false;
        const quint32 hash = quint32(HashText(text));
        const size_t slot = slotOf(hash);
        if (index[slot] != 0) {
            m_codeOf.push_back(int(quint32(index[slot])) - 1);
            continue;
        }
        const int id = count();
        m_firstOf.push_back(int(c));
        m_codeOf.push_back(id);
        m_units.push_back(int(text.size()));
        index[slot] = (quint64(hash) << 32) | quint64(id + 1);
        if (4 * m_firstOf.size() > 3 * index.size())
            CodeSet::growSlots(index);
    }
    return true;
}

void DeclaredCodes::sortCodes()
{
    std::vector<int> order(m_firstOf.size());
    for (size_t id = 0; id < order.size(); ++id)
        order[id] = int(id);
    // A code takes a byte a character in the output's code page, mostly:
    // room for them all at once, not twice as much after the last growth.
    m_bytes.reserve(std::accumulate(m_units.begin(), m_units.end(), qsizetype(0)));
    m_ends.reserve(m_firstOf.size());
    // Each code's bytes as the sort hands it on, in the order of the
    // declaration.
    const auto makeText = [this](int id, QString &text) { textOf(id, text); };
    m_order.sortByText(order, makeText, [this](int, const QString &text) {
        m_bytes += EncodeOutputText(text);
        // The ends are kept in 32 bits: a declaration of more would not fit
        // in memory anyway.
        if (m_bytes.size() > qsizetype(std::numeric_limits<quint32>::max()))
            throw std::bad_alloc();
        m_ends.push_back(quint32(m_bytes.size()));
    });
    // Every code numbered in the order of the declaration.
    std::vector<int> numberOf(order.size());
    for (size_t i = 0; i < order.size(); ++i)
        numberOf[size_t(order[i])] = int(i);
    for (int &code : m_codeOf)
        code = numberOf[size_t(code)];
    std::vector<int> firstOf(m_firstOf.size());
    std::vector<int> units(m_units.size());
    for (size_t i = 0; i < order.size(); ++i) {
        firstOf[i] = m_firstOf[size_t(order[i])];
        units[i] = m_units[size_t(order[i])];
    }
    m_firstOf = std::move(firstOf);
    m_units = std::move(units);
    bool unitsAreBytes = true;
    for (int id = 0; id < count() && unitsAreBytes; ++id)
        unitsAreBytes = bytes(id).size() == m_units[size_t(id)];
    if (unitsAreBytes)
        m_units = {};
}
