// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app/CodeSet.h"

#include <algorithm>
#include <utility>

namespace {

// New texts sorted by their collation keys at a time: the keys of a batch
// cost about a hundred bytes a text while it is sorted.
constexpr size_t KeyedBatch = size_t(1) << 16;

} // namespace

QLocale CodeSet::collationLocale()
{
    const QLocale locale;
    if (locale.language() == QLocale::C)
        return QLocale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

CodeSet::CodeSet()
    : m_collator(collationLocale())
{
    m_collator.setCaseSensitivity(Qt::CaseSensitive);
    m_collator.setNumericMode(false);
    m_collator.setIgnorePunctuation(false);
}

int CodeSet::compare(QStringView a, QStringView b) const
{
    const int order = m_collator.compare(a, b);
    if (order != 0)
        return order;
    return a.compare(b, Qt::CaseSensitive);
}

size_t CodeSet::slotOf(QStringView text, quint32 hash) const
{
    const size_t mask = m_slots.size() - 1;
    for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const quint64 entry = m_slots[slot];
        if (entry == 0)
            return slot;
        if (quint32(entry >> 32) == hash && QStringView(m_texts[size_t(quint32(entry)) - 1]) == text)
            return slot;
    }
}

void CodeSet::growIndex()
{
    std::vector<quint64> index(std::max<size_t>(16, 2 * m_slots.size()), 0);
    const size_t mask = index.size() - 1;
    for (const quint64 entry : m_slots) {
        if (entry == 0)
            continue;
        size_t slot = size_t(entry >> 32) & mask;
        while (index[slot] != 0)
            slot = (slot + 1) & mask;
        index[slot] = entry;
    }
    m_slots = std::move(index);
}

int CodeSet::append(const QString &text, quint32 hash, size_t slot)
{
    const int id = int(m_texts.size());
    m_texts.push_back(text);
    m_slots[slot] = (quint64(hash) << 32) | quint64(id + 1);
    if (4 * m_texts.size() > 3 * m_slots.size())
        growIndex();
    return id;
}

int CodeSet::idOf(QStringView text) const
{
    if (m_slots.empty())
        return -1;
    const quint64 entry = m_slots[slotOf(text, quint32(HashText(text)))];
    return int(quint32(entry)) - 1;
}

int CodeSet::internText(QStringView text, const QString *shared)
{
    if (m_slots.empty())
        growIndex();
    const quint32 hash = quint32(HashText(text));
    const size_t slot = slotOf(text, hash);
    if (m_slots[slot] != 0)
        return int(quint32(m_slots[slot])) - 1;
    return append(shared ? *shared : text.toString(), hash, slot);
}

int CodeSet::intern(QStringView text)
{
    return internText(text, nullptr);
}

bool CodeSet::add(QStringView text)
{
    const qsizetype before = size();
    intern(text);
    return size() > before;
}

int CodeSet::intern(const QString &text)
{
    return internText(text, &text);
}

bool CodeSet::add(const QString &text)
{
    const qsizetype before = size();
    intern(text);
    return size() > before;
}

const QString *CodeSet::find(QStringView text) const
{
    const int id = idOf(text);
    return id >= 0 ? &m_texts[size_t(id)] : nullptr;
}

void CodeSet::addAll(const CodeSet &other)
{
    for (const QString &text : other.m_texts)
        add(text);
}

void CodeSet::clear()
{
    m_texts.clear();
    m_slots.clear();
    m_sorted.clear();
}

QStringList CodeSet::texts() const
{
    QStringList list;
    list.reserve(size());
    for (const QString &text : *this)
        list.append(text);
    return list;
}

void CodeSet::sortNew(size_t from) const
{
    const auto before = [this](int a, int b) { return compare(m_texts[size_t(a)], m_texts[size_t(b)]) < 0; };
    // Each batch by its keys, which compare much faster than the texts;
    // equal keys fall back on code points. (On short codes making the keys
    // costs what comparing saves.)
    std::vector<std::pair<QCollatorSortKey, int>> keyed;
    for (size_t start = from; start < m_sorted.size(); start += KeyedBatch) {
        const size_t end = std::min(m_sorted.size(), start + KeyedBatch);
        keyed.clear();
        keyed.reserve(end - start);
        for (size_t i = start; i < end; ++i)
            keyed.emplace_back(m_collator.sortKey(m_texts[size_t(m_sorted[i])]), m_sorted[i]);
        std::sort(keyed.begin(), keyed.end(), [this](const auto &a, const auto &b) {
            const int order = a.first.compare(b.first);
            return order != 0
                ? order < 0
                : QStringView(m_texts[size_t(a.second)]).compare(QStringView(m_texts[size_t(b.second)])) < 0;
        });
        for (size_t i = start; i < end; ++i)
            m_sorted[i] = keyed[i - start].second;
    }
    keyed = {};
    // The batches merged pairwise into one run.
    for (size_t width = KeyedBatch; from + width < m_sorted.size(); width *= 2) {
        for (size_t start = from; start + width < m_sorted.size(); start += 2 * width) {
            const auto first = m_sorted.begin() + std::ptrdiff_t(start);
            const auto middle = first + std::ptrdiff_t(width);
            const auto last = m_sorted.begin() + std::ptrdiff_t(std::min(m_sorted.size(), start + 2 * width));
            std::inplace_merge(first, middle, last, before);
        }
    }
}

const std::vector<int> &CodeSet::sorted() const
{
    const size_t from = m_sorted.size();
    if (from == m_texts.size())
        return m_sorted;
    m_sorted.reserve(m_texts.size());
    for (size_t id = from; id < m_texts.size(); ++id)
        m_sorted.push_back(int(id));
    sortNew(from);
    if (from > 0) {
        std::inplace_merge(m_sorted.begin(), m_sorted.begin() + std::ptrdiff_t(from), m_sorted.end(),
                           [this](int a, int b) { return compare(m_texts[size_t(a)], m_texts[size_t(b)]) < 0; });
    }
    return m_sorted;
}

CodeSet NewCodeSet()
{
    return CodeSet();
}
