/*
 * Looks up a line's kind by hashing its parts, then confirming the match on the full text, so a
 * hash shared by different parts never gives a wrong kind. Parts::add builds the hash that find
 * and insert use. Insert does not look for duplicates: call it only after find returned null.
 */
#include "core/writer/LineKinds.h"

#include <cstring>

namespace {

constexpr quint64 FnvPrime = 1099511628211ULL;
constexpr quint64 FnvOffset = 14695981039346656037ULL;

// Low unit first: 70000 is stored as 4464, then 1.
void appendLength(QString &key, qsizetype length)
{
    key.append(QChar(char16_t(length & 0xFFFF)));
    key.append(QChar(char16_t((length >> 16) & 0xFFFF)));
}

} // namespace

void LineKinds::Parts::add(QStringView text)
{
    if (count == 0)
        hash = FnvOffset;
    part[count++] = text;
    // Hashing the length too keeps "ab", "c" apart from "a", "bc".
    hash = (hash ^ quint64(text.size())) * FnvPrime;
    for (QChar c : text)
        hash = (hash ^ c.unicode()) * FnvPrime;
}

bool LineKinds::matches(const QString &key, const Parts &parts)
{
    const char16_t *p = reinterpret_cast<const char16_t *>(key.constData());
    const char16_t *end = p + key.size();
    for (int i = 0; i < parts.count; ++i) {
        if (end - p < 2)
            return false;
        const qsizetype length = qsizetype(p[0]) | (qsizetype(p[1]) << 16);
        p += 2;
        const QStringView part = parts.part[i];
        if (length != part.size() || end - p < length ||
            std::memcmp(p, part.utf16(), size_t(length) * sizeof(char16_t)) != 0)
            return false;
        p += length;
    }
    return p == end;
}

// The pointer holds only until the next insert, which may move the entries.
const LineKinds::Kind *LineKinds::find(const Parts &parts) const
{
    const auto first = m_first.find(parts.hash);
    if (first == m_first.end())
        return nullptr;
    for (int i = first->second; i >= 0; i = m_entries[size_t(i)].next)
        if (matches(m_entries[size_t(i)].key, parts))
            return &m_entries[size_t(i)].kind;
    return nullptr;
}

void LineKinds::insert(const Parts &parts, Kind kind)
{
    if (m_entries.size() >= MaxEntries)
        return;
    QString key;
    for (int i = 0; i < parts.count; ++i) {
        appendLength(key, parts.part[i].size());
        key.append(parts.part[i]);
    }
    // The new entry heads its hash's chain and links to the former head, or -1.
    const auto [first, isNew] = m_first.try_emplace(parts.hash, int(m_entries.size()));
    m_entries.push_back({std::move(key), kind, isNew ? -1 : first->second});
    first->second = int(m_entries.size()) - 1;
}
