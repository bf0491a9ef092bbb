// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/app/Text.h"

#include <QCollator>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <unordered_set>

// A list of texts kept sorted by the user locale's case-sensitive linguistic
// order, to which adding a text already present changes nothing.
//
// Texts that the collator ranks equal but that differ in some character are
// both kept (ordered by code point between themselves), so no code is lost.
// A hash set tells at once whether a text is new; new texts wait unsorted
// until the set is next read, and are then sorted once and merged into the
// sorted list, so that a pass meeting a million new codes in any order does
// not insert each of them into the middle of a growing list.
// tst_sharedstate codeSetReadBetweenAdds compares the set with a plain sort
// by compare().
class CodeSet
{
public:
    CodeSet();

    // Adds the text unless the set already holds it; true when it was added.
    bool add(QStringView text);
    // The same for a text the set may share instead of copying it.
    bool add(const QString &text);
    // The set's own copy of `text`, to share, added first when the set
    // lacks it.
    const QString &stored(QStringView text);
    // Adds every text of `other`, sharing them; `other` is not sorted for it.
    void addAll(const CodeSet &other);
    bool contains(QStringView text) const;
    // The set's own copy of `text`, to share; null when it holds none.
    const QString *find(QStringView text) const;
    void clear();

    qsizetype size() const { return qsizetype(m_seen.size()); }
    bool isEmpty() const { return m_seen.empty(); }
    const QString &at(qsizetype i) const { return sorted().at(i); }
    const QStringList &texts() const { return sorted(); }
    QStringList::const_iterator begin() const { return sorted().cbegin(); }
    QStringList::const_iterator end() const { return sorted().cend(); }

    // The comparison of every code set: negative, zero or positive.
    int compare(const QString &a, const QString &b) const;

    // The collator's locale: the user's, or American English under the C locale.
    static QLocale collationLocale();

private:
    // The sorted list, with every text added so far merged in.
    const QStringList &sorted() const;

    mutable QStringList m_sorted;
    mutable QStringList m_unsorted; // added since the list was last sorted
    std::unordered_set<QString, TextHash, TextEqual> m_seen;
    QCollator m_collator;
};

// A new, empty code set.
CodeSet NewCodeSet();
