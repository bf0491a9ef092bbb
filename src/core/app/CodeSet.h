// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/app/Text.h"

#include <QAnyStringView>
#include <QCollator>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>
#include <iterator>
#include <memory>
#include <vector>

// A list of texts kept sorted by the user locale's case-sensitive linguistic
// order, to which adding a text already present changes nothing.
//
// Texts that the collator ranks equal but that differ in some character are
// both kept (ordered by code point between themselves), so no code is lost.
//
// Each text is stored once and known by a number, its id: the order in
// which it was added, which never changes. The texts lie one after the
// other in one store, a byte a character when every character of the text
// is Latin-1 (as most codes are), else in UTF-16, so that a set of a
// million codes costs little more than their characters; a text is read as
// a view of the store or copied out of it. A small open-addressed index of
// ids tells at once whether a text is new (a few bytes a text, where a node
// per text would cost more than most codes). New texts wait unsorted until
// the set is next read in order, and are then sorted once and merged into
// the sorted list, so that a pass meeting a million new codes in any order
// does not insert each of them into the middle of a growing list.
// tst_sharedstate codeSetReadBetweenAdds compares the set with a plain sort
// by compare().
//
// A copy shares the texts, the index and the order with the set it was
// copied from until either is changed (so that a table can show the codes of
// a set without a second list of them).
class CodeSet
{
public:
    CodeSet();
    CodeSet(const CodeSet &other) = default;
    CodeSet &operator=(const CodeSet &other) = default;

    // Adds the text unless the set already holds it; true when it was added.
    bool add(QStringView text);
    // The id of `text`, added first when the set lacks it.
    int intern(QStringView text);
    // Adds every text of `other`; `other` is not sorted for it.
    void addAll(const CodeSet &other);
    bool contains(QStringView text) const { return idOf(text) >= 0; }
    // The id of `text`, or -1 when the set does not hold it.
    int idOf(QStringView text) const;
    // The text of id `id`, as it lies in the store (valid while the set is
    // not changed), copied, or appended to `into`.
    QAnyStringView view(int id) const;
    QString text(int id) const { return view(id).toString(); }
    void appendText(int id, QString &into) const;
    // The text of id `id` in place of what `into` held, in its room.
    void textInto(int id, QString &into) const
    {
        into.resize(0);
        appendText(id, into);
    }
    void clear();

    qsizetype size() const { return qsizetype(m_store->ends.size()); }
    bool isEmpty() const { return m_store->ends.empty(); }
    // The texts in order: the i-th, and the id of the i-th.
    QString at(qsizetype i) const { return text(idAt(i)); }
    int idAt(qsizetype i) const { return sorted()[size_t(i)]; }
    QStringList texts() const;

    // Walks the texts in order.
    class Iterator
    {
    public:
        using iterator_category = std::input_iterator_tag;
        using value_type = QString;
        using difference_type = std::ptrdiff_t;
        using pointer = void;
        using reference = QString;
        Iterator(const CodeSet &set, const int *at)
            : m_set(&set)
            , m_at(at)
        {
        }
        QString operator*() const { return m_set->text(*m_at); }
        Iterator &operator++()
        {
            ++m_at;
            return *this;
        }
        bool operator==(const Iterator &other) const { return m_at == other.m_at; }
        bool operator!=(const Iterator &other) const { return m_at != other.m_at; }

    private:
        const CodeSet *m_set;
        const int *m_at;
    };
    Iterator begin() const { return Iterator(*this, sorted().data()); }
    Iterator end() const { return Iterator(*this, sorted().data() + sorted().size()); }

    // The comparison of every code set: negative, zero or positive.
    int compare(QStringView a, QStringView b) const;
    // Sorts `ids` by compare() of their texts, which `textOf` makes (into
    // its second argument): for texts kept nowhere, each made a few times
    // over, never once a comparison. Then hands each id with its text, in
    // order, to `inOrder` when given.
    void sortByText(std::vector<int> &ids, const std::function<void(int, QString &)> &textOf,
                    const std::function<void(int, const QString &)> &inOrder = {}) const;

    // The collator's locale: the user's, or American English under the C locale.
    static QLocale collationLocale();

    // Doubles an open-addressed index whose slots hold a hash in their
    // high half and a number + 1 in their low one (0 for an empty slot),
    // as a code set's does, putting every entry into its new slot.
    static void growSlots(std::vector<quint64> &entries);

private:
    // The ids in order, with every text added so far merged in.
    const std::vector<int> &sorted() const;
    // Sorts the ids from `from` on.
    void sortNew(size_t from) const;
    // The slot of the index where `text` (of hash `hash`) is, or the empty
    // slot where it would go.
    size_t slotOf(QStringView text, quint32 hash) const;
    // Adds `text`, which the set lacks, to go into empty slot `slot`.
    int append(QStringView text, quint32 hash, size_t slot);

    struct Store
    {
        // Every text, one after the other: a byte a Latin-1 character, or
        // two bytes a UTF-16 unit from an even place.
        std::vector<char> bytes;
        // By id, where its text ends in `bytes`, with WideText set for a
        // text in UTF-16.
        std::vector<quint64> ends;
        // The index: in each slot the text's hash in the high half and
        // its id + 1 in the low one (0 for an empty slot), so that a probe
        // reads no text but its own; a power of two long, never more than
        // three quarters full.
        std::vector<quint64> index;
        std::vector<int> sorted; // ids in order; the later ids wait to be merged in
    };
    static constexpr quint64 WideText = quint64(1) << 63;
    // Where text `id` lies in the store: its first byte, its length in
    // characters, and whether it is in UTF-16.
    struct Span
    {
        const char *data;
        qsizetype size;
        bool wide;
    };
    Span spanOf(int id) const;
    // The store, of this set alone from now on.
    Store &own();
    // Never null (a copy of a set is made where it would be moved).
    std::shared_ptr<Store> m_store;
    QCollator m_collator;
};

// A new, empty code set.
CodeSet NewCodeSet();
