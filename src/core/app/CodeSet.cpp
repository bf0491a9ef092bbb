// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app/CodeSet.h"

#include <algorithm>
#include <cstring>
#include <utility>

namespace {

// New texts sorted by their collation keys at a time: the keys of a batch
// cost about a hundred bytes a text while it is sorted.
constexpr size_t KeyedBatch = size_t(1) << 16;

} // namespace

// The C locale would rank by bare character values, every capital before every small letter, so it
// is swapped for a language's order.
QLocale CodeSet::collationLocale()
{
    const QLocale locale;
    if (locale.language() == QLocale::C)
        return QLocale(QLocale::English, QLocale::UnitedStates);
    return locale;
}

CodeSet::CodeSet()
    : m_store(std::make_shared<Store>())
    , m_collator(collationLocale())
{
    // With numeric mode off digits rank one by one: "a10" comes before "a2".
    m_collator.setCaseSensitivity(Qt::CaseSensitive);
    m_collator.setNumericMode(false);
    m_collator.setIgnorePunctuation(false);
}

// Zero comes back only for identical texts, so two different texts have a fixed order even where
// the collator sees none.
int CodeSet::compare(QStringView a, QStringView b) const
{
    const int order = m_collator.compare(a, b);
    if (order != 0)
        return order;
    return a.compare(b, Qt::CaseSensitive);
}

// Linear probing from the hash's low bits, wrapping at the end. The index must not be empty, as
// the mask comes from its size, and needs a free slot, or the search for an absent text would not
// end.
size_t CodeSet::slotOf(QStringView text, quint32 hash) const
{
    const size_t mask = m_store->index.size() - 1;
    for (size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        const quint64 entry = m_store->index[slot];
        if (entry == 0)
            return slot;
        // The stored hash is compared first, so the text is read only when the hashes agree.
        if (quint32(entry >> 32) == hash && QAnyStringView::equal(view(int(quint32(entry)) - 1), text))
            return slot;
    }
}

// An empty index becomes 16 slots. Entries carry their hash, so they move without reading a text,
// and as they are all different the first free slot will do.
void CodeSet::growSlots(std::vector<quint64> &entries)
{
    std::vector<quint64> index(std::max<size_t>(16, 2 * entries.size()), 0);
    const size_t mask = index.size() - 1;
    for (const quint64 entry : entries) {
        if (entry == 0)
            continue;
        size_t slot = size_t(entry >> 32) & mask;
        while (index[slot] != 0)
            slot = (slot + 1) & mask;
        index[slot] = entry;
    }
    entries = std::move(index);
}

// A text starts where the previous one ends, rounded up to even when it is wide. After "abc" (end
// 3), a wide text of two units starts at 4 and ends at 8: size (8 - 4) / 2 = 2.
CodeSet::Span CodeSet::spanOf(int id) const
{
    const Store &store = *m_store;
    const quint64 end = store.ends[size_t(id)];
    const bool wide = end & WideText;
    const qsizetype to = qsizetype(end & ~WideText);
    qsizetype from = id > 0 ? qsizetype(store.ends[size_t(id) - 1] & ~WideText) : 0;
    if (wide)
        from += from & 1;
    return {store.bytes.data() + from, wide ? (to - from) / 2 : to - from, wide};
}

QAnyStringView CodeSet::view(int id) const
{
    const Span span = spanOf(id);
    if (span.wide)
        return QStringView(reinterpret_cast<const char16_t *>(span.data), span.size);
    return QLatin1StringView(span.data, span.size);
}

void CodeSet::appendText(int id, QString &into) const
{
    const Span span = spanOf(id);
    if (span.wide)
        into.append(QStringView(reinterpret_cast<const char16_t *>(span.data), span.size));
    else
        into.append(QLatin1StringView(span.data, span.size));
}

// The caller has looked up `slot` and found it empty. An empty text counts as Latin-1 and adds no
// bytes, just an end equal to the one before.
int CodeSet::append(QStringView text, quint32 hash, size_t slot)
{
    Store &store = own();
    const int id = int(store.ends.size());
    std::vector<char> &bytes = store.bytes;
    const bool latin1 = std::all_of(text.begin(), text.end(), [](QChar c) { return c.unicode() < 0x100; });
    if (latin1) {
        const size_t at = bytes.size();
        bytes.resize(at + size_t(text.size()));
        char *out = bytes.data() + at;
        for (const QChar c : text)
            *out++ = char(c.unicode());
        store.ends.push_back(bytes.size());
    } else {
        // UTF-16 from an even place.
        const size_t at = bytes.size() + (bytes.size() & 1);
        // Covers the padding byte too, if there was one; spanOf skips it by the same rounding.
        bytes.resize(at + 2 * size_t(text.size()));
        std::memcpy(bytes.data() + at, text.utf16(), 2 * size_t(text.size()));
        store.ends.push_back(bytes.size() | WideText);
    }
    store.index[slot] = (quint64(hash) << 32) | quint64(id + 1);
    // Checked after the slot is filled, since growing moves the entries. With 16 slots the 12th
    // text still fits (48 > 48 fails) and the 13th doubles them to 32.
    if (4 * store.ends.size() > 3 * store.index.size())
        growSlots(store.index);
    return id;
}

// An empty slot holds 0, which the last line turns into -1, the answer for an absent text.
int CodeSet::idOf(QStringView text) const
{
    if (m_store->index.empty())
        return -1;
    const quint64 entry = m_store->index[slotOf(text, quint32(HashText(text)))];
    return int(quint32(entry)) - 1;
}

// Copy on write: every change to texts or index goes through here first, so sets sharing the store
// keep what they had.
CodeSet::Store &CodeSet::own()
{
    if (m_store.use_count() > 1)
        m_store = std::make_shared<Store>(*m_store);
    return *m_store;
}

int CodeSet::intern(QStringView text)
{
    // slotOf needs slots to probe, and a new or cleared set has none.
    if (m_store->index.empty())
        growSlots(own().index);
    const quint32 hash = quint32(HashText(text));
    const size_t slot = slotOf(text, hash);
    // A text already held returns before own() is called, so a shared store is not copied for it.
    if (m_store->index[slot] != 0)
        return int(quint32(m_store->index[slot])) - 1;
    // The slot is the same in a copy of the store.
    return append(text, hash, slot);
}

// intern returns an id either way, so growth of the set is what tells a new text from a known one.
bool CodeSet::add(QStringView text)
{
    const qsizetype before = size();
    intern(text);
    return size() > before;
}

// Goes by id, not by order, and through a copy of each text, reusing one buffer.
void CodeSet::addAll(const CodeSet &other)
{
    QString text;
    for (int id = 0; id < other.size(); ++id) {
        other.textInto(id, text);
        add(text);
    }
}

// A fresh store instead of an emptied one leaves copies of this set untouched; ids start again
// from 0.
void CodeSet::clear()
{
    m_store = std::make_shared<Store>();
}

QStringList CodeSet::texts() const
{
    QStringList list;
    list.reserve(size());
    for (const QString text : *this)
        list.append(text);
    return list;
}

// Sorts batches of KeyedBatch ids by collation key, then merges them by comparing texts. 150000
// ids make three batches, the last of 18928. `textOf` must give the same text for an id each time,
// as it is asked repeatedly.
void CodeSet::sortByText(std::vector<int> &ids, const std::function<void(int, QString &)> &textOf,
                         const std::function<void(int, const QString &)> &inOrder) const
{
    QString first;
    QString second;
    // Each batch by its keys, which compare much faster than the texts;
    // equal keys fall back on code points. (On short codes making the keys
    // costs what comparing saves.)
    std::vector<std::pair<QCollatorSortKey, int>> keyed;
    for (size_t start = 0; start < ids.size(); start += KeyedBatch) {
        const size_t end = std::min(ids.size(), start + KeyedBatch);
        keyed.clear();
        keyed.reserve(end - start);
        for (size_t i = start; i < end; ++i) {
            textOf(ids[i], first);
            keyed.emplace_back(m_collator.sortKey(first), ids[i]);
        }
        std::sort(keyed.begin(), keyed.end(), [&](const auto &a, const auto &b) {
            if (const int order = a.first.compare(b.first); order != 0)
                return order < 0;
            textOf(a.second, first);
            textOf(b.second, second);
            return QStringView(first).compare(QStringView(second)) < 0;
        });
        for (size_t i = start; i < end; ++i)
            ids[i] = keyed[i - start].second;
    }
    // Frees the last batch's keys before the merge takes memory of its own.
    keyed = {};
    if (ids.size() <= KeyedBatch) {
        if (inOrder) {
            for (const int id : ids) {
                textOf(id, first);
                inOrder(id, first);
            }
        }
        return;
    }
    // The batches merged into one run. The head of each batch has its text
    // made once; a tree of which head goes first, over pairs of batches,
    // pairs of pairs and so on, is played again from the batch whose head
    // went, one comparison a level.
    struct Head
    {
        size_t at;
        size_t end;
        QString text;
    };
    std::vector<Head> heads;
    for (size_t start = 0; start < ids.size(); start += KeyedBatch) {
        heads.push_back({start, std::min(ids.size(), start + KeyedBatch), QString()});
        textOf(ids[start], heads.back().text);
    }
    // Rounded up to a power of two so that the tree is complete: three batches get four leaves,
    // the fourth staying `done`.
    size_t leaves = 1;
    while (leaves < heads.size())
        leaves *= 2;
    const size_t done = heads.size(); // stands for a batch with nothing left
    const auto better = [&](size_t a, size_t b) {
        if (a == done || b == done)
            return a == done ? b : a;
        return compare(heads[a].text, heads[b].text) <= 0 ? a : b;
    };
    // Node n (from 1) holds the batch that goes first of those below it;
    // node leaves + i is batch i.
    std::vector<size_t> tree(2 * leaves, done);
    for (size_t i = 0; i < heads.size(); ++i)
        tree[leaves + i] = i;
    // Filled from the bottom up, as each node needs both its children settled.
    for (size_t n = leaves - 1; n >= 1; --n)
        tree[n] = better(tree[2 * n], tree[2 * n + 1]);
    std::vector<int> merged;
    merged.reserve(ids.size());
    // The root is `done` only once no batch has an id left.
    while (tree[1] != done) {
        const size_t batch = tree[1];
        Head &head = heads[batch];
        merged.push_back(ids[head.at]);
        // Must come before the head moves on, which overwrites its text with the next one.
        if (inOrder)
            inOrder(ids[head.at], head.text);
        if (++head.at < head.end)
            textOf(ids[head.at], head.text);
        else
            tree[leaves + batch] = done;
        // Only the nodes above the changed leaf can differ. With four leaves, batch 2 is node 6,
        // so nodes 3 and 1 are replayed.
        for (size_t n = (leaves + batch) / 2; n >= 1; n /= 2)
            tree[n] = better(tree[2 * n], tree[2 * n + 1]);
    }
    ids = std::move(merged);
}

// Works on a copy of the tail, because sortByText orders a whole vector; the part before `from`
// stays as it was.
void CodeSet::sortNew(size_t from) const
{
    std::vector<int> ids(m_store->sorted.begin() + std::ptrdiff_t(from), m_store->sorted.end());
    sortByText(ids, [this](int id, QString &text) { textInto(id, text); });
    std::copy(ids.begin(), ids.end(), m_store->sorted.begin() + std::ptrdiff_t(from));
}

// Brings the order up to date when read. It writes to the store without own(): the order follows
// from the texts, so sets sharing the store gain from it too.
const std::vector<int> &CodeSet::sorted() const
{
    // Ids are given out in sequence, so the length of the sorted list is also the first id not yet
    // in it.
    const size_t from = m_store->sorted.size();
    if (from == m_store->ends.size())
        return m_store->sorted;
    m_store->sorted.reserve(m_store->ends.size());
    for (size_t id = from; id < m_store->ends.size(); ++id)
        m_store->sorted.push_back(int(id));
    sortNew(from);
    // Both halves are sorted by now, so one merge finishes; with `from` at 0 there is no earlier
    // half.
    if (from > 0) {
        QString first;
        QString second;
        std::inplace_merge(m_store->sorted.begin(), m_store->sorted.begin() + std::ptrdiff_t(from),
                           m_store->sorted.end(), [&](int a, int b) {
                               textInto(a, first);
                               textInto(b, second);
                               return compare(first, second) < 0;
                           });
    }
    return m_store->sorted;
}

CodeSet NewCodeSet()
{
    return CodeSet();
}
