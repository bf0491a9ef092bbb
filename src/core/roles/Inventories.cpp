// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/roles/Inventories.h"

#include "core/kernels/Hash.h"

#include <algorithm>
#include <limits>
#include <new>

// Gives each distinct combination of actor, behavior and modifier ids a lasting index, and packs
// session records into their bit fields. Combinations stand in a list in the order added, and a
// hash table holding their index + 1 leads to them; add and find both probe it through slotOf. The
// source file enters neither the hash nor the comparison, so a combination met again in another
// file is the same one. Inventories::combinationOf turns texts into ids and looks those up, adding
// nothing.
quint32 CodeCombinations::hashOf(const Parts &parts)
{
    const qint32 ids[3] = {parts.actor, parts.behavior, parts.modifiers};
    return quint32(kernels::HashBytes(reinterpret_cast<const char *>(ids), sizeof ids, 0));
}

void CodeCombinations::growIndex()
{
    std::vector<quint32> index(std::max<size_t>(16, 2 * m_slots.size()), 0);
    const size_t mask = index.size() - 1;
    for (size_t i = 0; i < m_parts.size(); ++i) {
        size_t slot = hashOf(m_parts[i]) & mask;
        while (index[slot] != 0)
            slot = (slot + 1) & mask;
        index[slot] = quint32(i + 1);
    }
    m_slots = std::move(index);
}

size_t CodeCombinations::slotOf(const Parts &parts) const
{
    const size_t mask = m_slots.size() - 1;
    size_t slot = hashOf(parts) & mask;
    for (; m_slots[slot] != 0; slot = (slot + 1) & mask) {
        const Parts &held = m_parts[m_slots[slot] - 1];
        if (held.actor == parts.actor && held.behavior == parts.behavior && held.modifiers == parts.modifiers)
            break;
    }
    return slot;
}

int CodeCombinations::add(const Parts &parts)
{
    if (m_slots.empty())
        growIndex();
    const size_t slot = slotOf(parts);
    if (m_slots[slot] != 0)
        return int(m_slots[slot] - 1);
    m_parts.push_back(parts);
    m_slots[slot] = quint32(m_parts.size());
    // With 16 slots the 13th combination (52 > 48) doubles the table, so a probe in slotOf always
    // meets an empty slot to stop at.
    if (4 * m_parts.size() > 3 * m_slots.size())
        growIndex();
    return int(m_parts.size() - 1);
}

int CodeCombinations::find(const Parts &parts) const
{
    return m_slots.empty() ? -1 : int(m_slots[slotOf(parts)]) - 1;
}

int Inventories::combinationOf(QStringView actor, QStringView behavior, QStringView modifiers) const
{
    bool missing = false;
    const auto idIn = [&missing](const CodeSet &codes, QStringView code) {
        if (code.isEmpty())
            return -1;
        const int id = codes.idOf(code);
        // An unknown code must not pass as the -1 of an absent field, or the lookup could match a
        // combination that lacks the field.
        missing = missing || id < 0;
        return id;
    };
    const CodeCombinations::Parts parts{idIn(ActorCodes, actor), idIn(BehaviorCodes, behavior),
                                        idIn(ModifierCodes, modifiers)};
    return missing ? -1 : Combinations.find(parts);
}

void CheckedSession::setLines(qint64 count)
{
    if (count < 0 || count > qint64(std::numeric_limits<quint32>::max()))
        throw std::bad_alloc();
    lines = quint32(count);
}

CheckedSession CheckedSession::of(int sourceFile, int value, qsizetype firstLine, qint64 lines)
{
    // The fields are signed, so 40 bits hold a line up to 2^39 - 1 and 24 bits a file index up to
    // 2^23 - 1.
    if (firstLine < 0 || firstLine >= (qint64(1) << 39) || sourceFile < 0 || sourceFile >= (1 << 23))
        throw std::bad_alloc();
    CheckedSession session;
    session.firstLine = firstLine;
    session.sourceFile = sourceFile;
    session.value = value;
    session.setLines(lines);
    return session;
}
