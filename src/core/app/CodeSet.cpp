// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app/CodeSet.h"

#include <algorithm>
#include <utility>
#include <vector>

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

int CodeSet::compare(const QString &a, const QString &b) const
{
    const int order = m_collator.compare(a, b);
    if (order != 0)
        return order;
    return QStringView(a).compare(QStringView(b), Qt::CaseSensitive);
}

bool CodeSet::add(QStringView text)
{
    if (m_seen.find(text) != m_seen.end())
        return false;
    QString owned = text.toString();
    m_unsorted.append(owned);
    m_seen.insert(std::move(owned));
    return true;
}

bool CodeSet::add(const QString &text)
{
    if (m_seen.find(QStringView(text)) != m_seen.end())
        return false;
    m_unsorted.append(text);
    m_seen.insert(text);
    return true;
}

const QStringList &CodeSet::sorted() const
{
    if (m_unsorted.isEmpty())
        return m_sorted;
    // The new texts are sorted by their collation keys, which compare much
    // faster than the texts themselves; equal keys fall back on code points.
    // (On short codes making the keys costs what comparing saves.)
    // tst_sharedstate codeSetReadBetweenAdds checks the order against compare().
    std::vector<std::pair<QCollatorSortKey, QString>> keyed;
    keyed.reserve(size_t(m_unsorted.size()));
    for (QString &text : m_unsorted) {
        QCollatorSortKey key = m_collator.sortKey(text);
        keyed.emplace_back(std::move(key), std::move(text));
    }
    m_unsorted.clear();
    std::sort(keyed.begin(), keyed.end(), [](const auto &a, const auto &b) {
        const int order = a.first.compare(b.first);
        return order != 0 ? order < 0 : QStringView(a.second).compare(QStringView(b.second)) < 0;
    });
    QStringList merged;
    merged.reserve(m_sorted.size() + qsizetype(keyed.size()));
    auto next = keyed.begin();
    for (const QString &old : std::as_const(m_sorted)) {
        while (next != keyed.end() && compare(next->second, old) < 0)
            merged.append(std::move((next++)->second));
        merged.append(old);
    }
    for (; next != keyed.end(); ++next)
        merged.append(std::move(next->second));
    m_sorted = std::move(merged);
    return m_sorted;
}

const QString &CodeSet::stored(QStringView text)
{
    if (const auto found = m_seen.find(text); found != m_seen.end())
        return *found;
    QString owned = text.toString();
    m_unsorted.append(owned);
    return *m_seen.insert(std::move(owned)).first;
}

void CodeSet::addAll(const CodeSet &other)
{
    for (const QString &text : other.m_seen)
        add(text);
}

bool CodeSet::contains(QStringView text) const
{
    return m_seen.find(text) != m_seen.end();
}

const QString *CodeSet::find(QStringView text) const
{
    const auto found = m_seen.find(text);
    return found != m_seen.end() ? &*found : nullptr;
}

void CodeSet::clear()
{
    m_sorted.clear();
    m_unsorted.clear();
    m_seen.clear();
}

CodeSet NewCodeSet()
{
    return CodeSet();
}
