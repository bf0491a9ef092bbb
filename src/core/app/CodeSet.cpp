#include "core/app/CodeSet.h"

#include <algorithm>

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
    const auto pos = std::lower_bound(m_sorted.begin(), m_sorted.end(), owned,
                                      [this](const QString &a, const QString &b) { return compare(a, b) < 0; });
    m_sorted.insert(pos, owned);
    m_seen.insert(std::move(owned));
    return true;
}

bool CodeSet::contains(QStringView text) const
{
    return m_seen.find(text) != m_seen.end();
}

void CodeSet::clear()
{
    m_sorted.clear();
    m_seen.clear();
}

CodeSet NewCodeSet()
{
    return CodeSet();
}
