#include "core/roles/LineKinds.h"

#include "core/app/Text.h"
#include "core/roles/ColumnLayout.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

void appendLength(QString &key, qsizetype length)
{
    key.append(QChar(char16_t(length & 0xFFFF)));
    key.append(QChar(char16_t((length >> 16) & 0xFFFF)));
}

} // namespace

void LineKinds::Parts::add(QStringView text)
{
    // Each part is hashed whole (far faster than a step per character) with
    // the hash of the parts before it as its seed, so that the same texts cut
    // into parts differently hash differently.
    hash = HashText(text, hash);
    part[count++] = {text.utf16(), text.size()};
}

LineKinds::Span LineKinds::decidingSpan(const ColumnLayout &layout)
{
    std::vector<int> columns;
    if (layout.column(RoleActor) > 0)
        columns.push_back(layout.column(RoleActor));
    columns.push_back(layout.column(RoleBehavior));
    columns.push_back(layout.column(RoleEventType));
    for (int i = 1; i <= layout.ModifierColumnCount; ++i)
        columns.push_back(layout.ModifierColumns[size_t(i)]);
    std::sort(columns.begin(), columns.end());
    const bool sideBySide = columns.front() > 0 && std::adjacent_find(columns.begin(), columns.end(), [](int a, int b) {
                                                       return b != a + 1;
                                                   }) == columns.end();
    return sideBySide ? Span{columns.front(), columns.back()} : Span{};
}

LineKinds::Parts LineKinds::decidingParts(const Fields &fields, const ColumnLayout &layout, Span span)
{
    Parts parts;
    if (span.first > 0) {
        // Each field of the span begins one unit after the one before ends.
        bool endToEnd = fields[span.first].utf16() != nullptr;
        for (int c = span.first; c < span.last && endToEnd; ++c)
            endToEnd = fields[c + 1].utf16() != nullptr &&
                       fields[c + 1].utf16() - (fields[c].utf16() + fields[c].size()) == 1;
        if (endToEnd) {
            const char16_t *from = fields[span.first].utf16();
            parts.add(QStringView(from, fields[span.last].utf16() + fields[span.last].size() - from));
            return parts;
        }
    }
    parts.add(fields[layout.column(RoleActor)]); // field 0 is empty
    parts.add(fields[layout.column(RoleBehavior)]);
    parts.add(fields[layout.column(RoleEventType)]);
    for (int i = 1; i <= layout.ModifierColumnCount; ++i)
        parts.add(fields[layout.ModifierColumns[size_t(i)]]);
    return parts;
}

bool LineKinds::matches(QStringView key, const Parts &parts)
{
    const char16_t *p = key.utf16();
    const char16_t *end = p + key.size();
    for (int i = 0; i < parts.count; ++i) {
        if (end - p < 2)
            return false;
        const qsizetype length = qsizetype(p[0]) | (qsizetype(p[1]) << 16);
        p += 2;
        const Parts::Part &part = parts.part[i];
        if (length != part.size || end - p < length)
            return false;
        // Single fields are a few characters long, where a plain loop beats
        // a call; a stretch of several fields is compared whole.
        if (length > 8) {
            if (std::memcmp(p, part.text, size_t(length) * sizeof(char16_t)) != 0)
                return false;
        } else {
            for (qsizetype k = 0; k < length; ++k)
                if (p[k] != part.text[k])
                    return false;
        }
        p += length;
    }
    return p == end;
}

const LineKinds::Kind *LineKinds::find(const Parts &parts) const
{
    if (m_slots.empty())
        return nullptr;
    const size_t mask = m_slots.size() - 1;
    for (size_t i = size_t(parts.hash) & mask;; i = (i + 1) & mask) {
        const qint32 slot = m_slots[i];
        if (slot == 0)
            return nullptr;
        const Entry &entry = m_entries[size_t(slot - 1)];
        if (entry.hash == parts.hash && matches(QStringView(m_keys.constData() + entry.keyAt, entry.keyLength), parts))
            return &entry.kind;
    }
}

void LineKinds::place(int entry)
{
    const size_t mask = m_slots.size() - 1;
    size_t i = size_t(m_entries[size_t(entry)].hash) & mask;
    while (m_slots[i] != 0)
        i = (i + 1) & mask;
    m_slots[i] = entry + 1;
}

void LineKinds::insert(const Parts &parts, Kind kind)
{
    if (m_entries.size() >= MaxEntries)
        return;
    const qsizetype keyAt = m_keys.size();
    for (int i = 0; i < parts.count; ++i) {
        appendLength(m_keys, parts.part[i].size);
        m_keys.append(QStringView(parts.part[i].text, parts.part[i].size));
    }
    m_entries.push_back({parts.hash, keyAt, m_keys.size() - keyAt, kind});
    if (m_entries.size() * 2 > m_slots.size()) {
        // Twice the slots: every entry finds its place again.
        m_slots.assign(qMax<size_t>(64, m_slots.size() * 2), 0);
        for (size_t e = 0; e < m_entries.size(); ++e)
            place(int(e));
    } else {
        place(int(m_entries.size()) - 1);
    }
}
