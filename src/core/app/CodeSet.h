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
// A hash set in front of the sorted list means the collator is consulted only
// for texts the set has not seen yet.
class CodeSet
{
public:
    CodeSet();

    // Adds the text unless the set already holds it; true when it was added.
    bool add(QStringView text);
    bool contains(QStringView text) const;
    void clear();

    qsizetype size() const { return m_sorted.size(); }
    bool isEmpty() const { return m_sorted.isEmpty(); }
    const QString &at(qsizetype i) const { return m_sorted.at(i); }
    const QStringList &texts() const { return m_sorted; }
    QStringList::const_iterator begin() const { return m_sorted.cbegin(); }
    QStringList::const_iterator end() const { return m_sorted.cend(); }

    // The comparison of every code set: negative, zero or positive.
    int compare(const QString &a, const QString &b) const;

    // The collator's locale: the user's, or American English under the C locale.
    static QLocale collationLocale();

private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(QStringView s) const noexcept { return size_t(HashText(s)); }
        size_t operator()(const QString &s) const noexcept { return size_t(HashText(s)); }
    };
    struct Equal {
        using is_transparent = void;
        bool operator()(QStringView a, QStringView b) const noexcept { return a == b; }
    };

    QStringList m_sorted;
    std::unordered_set<QString, Hash, Equal> m_seen;
    QCollator m_collator;
};

// A new, empty code set.
CodeSet NewCodeSet();
