// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/roles/LineKinds.h"

#include "core/app/Text.h"
#include "core/kernels/Hash.h"
#include "core/kernels/ShortCopy.h"
#include "core/kernels/Words.h"
#include "core/roles/ColumnLayout.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

// A part's length and kind in a key: the length, and the top bit for the
// bytes of Unicode text.
constexpr quint32 WideBit = 0x80000000u;

// The size must stay below 2^31 bytes, or it would run into the top bit.
quint32 lengthWord(const LineKinds::Parts::Part &part)
{
    return quint32(part.size) | (part.wide ? WideBit : 0);
}

const char *dataOf(QStringView view)
{
    return reinterpret_cast<const char *>(view.utf16());
}

const char *dataOf(QByteArrayView view)
{
    return view.data();
}

// The deciding parts of a line, from fields of either kind.
template<typename FieldsType>
LineKinds::Parts partsOf(const FieldsType &fields, const ColumnLayout &layout, LineKinds::Span span)
{
    // The parts only point into the fields' text, so that text must outlive them.
    LineKinds::Parts parts;
    if (span.first > 0) {
        // Each field of the span begins one unit after the one before ends:
        // the split may know it already.
        bool endToEnd = fields.endToEndUpTo(span.last);
        if (!endToEnd) {
            // Null data is ruled out before any pointers are subtracted, here for the first field
            // and in the loop for each next one.
            endToEnd = dataOf(fields[span.first]) != nullptr;
            for (int c = span.first; c < span.last && endToEnd; ++c) {
                const auto field = fields[c];
                const auto next = fields[c + 1];
                endToEnd = dataOf(next) != nullptr && next.data() - (field.data() + field.size()) == 1;
            }
        }
        // The whole stretch, separators included, becomes one part, hashed and compared in one go.
        // A line whose fields do not lie end to end falls through to separate parts, and so gets a
        // different key even for equal codes.
        if (endToEnd) {
            const auto first = fields[span.first];
            const auto last = fields[span.last];
            parts.add(decltype(first)(first.data(), last.data() + last.size() - first.data()));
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

} // namespace

void LineKinds::Parts::add(QStringView text)
{
    // Each part is hashed whole (far faster than a step per character) with
    // the hash of the parts before it as its seed, so that the same texts cut
    // into parts differently hash differently.
    hash = HashText(text, hash);
    // The size is kept in bytes, as matches and insert need it: three UTF-16 units give 6.
    part[count++] = {dataOf(text), text.size() * qsizetype(sizeof(char16_t)), true};
}

void LineKinds::Parts::add(QByteArrayView bytes)
{
    hash = kernels::HashBytes(bytes.data(), bytes.size(), hash);
    part[count++] = {bytes.data(), bytes.size(), false};
}

// Gives the range of columns that holds just the deciding fields, or an empty span when they do
// not stand side by side. Columns 4, 5, 6 and 7 in any order give 4 to 7; 4, 5 and 7 give none,
// since column 6 would get into the key, and neither does a column serving two roles.
LineKinds::Span LineKinds::decidingSpan(const ColumnLayout &layout)
{
    std::vector<int> columns;
    if (layout.column(RoleActor) > 0)
        columns.push_back(layout.column(RoleActor));
    // Unlike the actor, these two are added even when their column is 0; the 0 then sorts to the
    // front and rules the span out.
    columns.push_back(layout.column(RoleBehavior));
    columns.push_back(layout.column(RoleEventType));
    for (int i = 1; i <= layout.ModifierColumnCount; ++i)
        columns.push_back(layout.ModifierColumns[size_t(i)]);
    std::sort(columns.begin(), columns.end());
    const bool sideBySide = columns.front() > 0 &&
        std::adjacent_find(columns.begin(), columns.end(), [](int a, int b) { return b != a + 1; }) == columns.end();
    return sideBySide ? Span{columns.front(), columns.back()} : Span{};
}

LineKinds::Parts LineKinds::decidingParts(const Fields &fields, const ColumnLayout &layout, Span span)
{
    return partsOf(fields, layout, span);
}

LineKinds::Parts LineKinds::decidingParts(const ByteFields &fields, const ColumnLayout &layout, Span span)
{
    return partsOf(fields, layout, span);
}

// Walks the stored key and the parts in step. Each part must agree in its length word, which also
// tells text from bytes, before its content is compared.
bool LineKinds::matches(QByteArrayView key, const Parts &parts)
{
    const char *p = key.data();
    const char *end = p + key.size();
    for (int i = 0; i < parts.count; ++i) {
        const Parts::Part &part = parts.part[i];
        if (end - p < qsizetype(sizeof(quint32)))
            return false;
        const quint32 word = kernels::Load<quint32>(p);
        p += sizeof word;
        if (word != lengthWord(part) || end - p < part.size)
            return false;
        if (!kernels::SameBytes(p, part.bytes, part.size))
            return false;
        p += part.size;
    }
    // A key with further parts left over is a different one.
    return p == end;
}

int LineKinds::findEntry(const Parts &parts) const
{
    if (m_slots.empty())
        return -1;
    const size_t mask = m_slots.size() - 1;
    // At most half of the slots are taken (see finishInsert), so the walk ends at an empty one.
    // The low bits of the hash choose the start; the full 64 bits are compared before the key is.
    for (size_t i = size_t(parts.hash) & mask;; i = (i + 1) & mask) {
        const quint32 slot = m_slots[i];
        if (slot == 0)
            return -1;
        const char *record = recordAt(slot - 1);
        const quint64 hash = kernels::Load<quint64>(record);
        if (hash != parts.hash)
            continue;
        const quint32 number = kernels::Load<quint32>(record + 8);
        const quint32 keyLength = kernels::Load<quint32>(record + 12);
        if (matches(QByteArrayView(record + HeaderBytes, keyLength), parts))
            return int(number);
    }
}

void LineKinds::place(quint32 word, quint64 hash)
{
    const size_t mask = m_slots.size() - 1;
    size_t i = size_t(hash) & mask;
    while (m_slots[i] != 0)
        i = (i + 1) & mask;
    // The record's offset is stored plus one, because 0 marks an empty slot and the first record
    // lies at offset 0.
    m_slots[i] = word + 1;
}

// Writes one record: the hash at byte 0, the entry number at 8, the key length at 12, then the key
// as a length word and the bytes of each part. It does not look for an equal key, so findEntry has
// to come first. A full table returns -1 and stays as it was.
int LineKinds::insert(const Parts &parts, Kind kind)
{
    if (m_kinds.size() >= m_maxEntries)
        return -1;
    qsizetype keyLength = 0;
    for (int i = 0; i < parts.count; ++i)
        keyLength += qsizetype(sizeof(quint32)) + parts.part[i].size;
    // Kept as an offset, since the resize may move the records; the pointer is taken only
    // afterwards.
    const quint32 word = quint32(m_records.size());
    m_records.resize(m_records.size() + recordWords(keyLength));
    char *record = reinterpret_cast<char *>(m_records.data() + word);
    const quint32 number = quint32(m_kinds.size());
    const quint32 length = quint32(keyLength);
    kernels::Store(record, parts.hash);
    kernels::Store(record + 8, number);
    kernels::Store(record + 12, length);
    char *key = record + HeaderBytes;
    for (int i = 0; i < parts.count; ++i) {
        const quint32 lengthAndKind = lengthWord(parts.part[i]);
        kernels::Store(key, lengthAndKind);
        key += sizeof lengthAndKind;
        // An empty part may have null data, which memcpy must not be given even for no bytes.
        if (parts.part[i].size > 0)
            std::memcpy(key, parts.part[i].bytes, size_t(parts.part[i].size));
        key += parts.part[i].size;
    }
    return finishInsert(word, parts.hash, kind);
}

int LineKinds::finishInsert(quint32 word, quint64 hash, Kind kind)
{
    // The same number insert wrote into the record, as no kind has been added in between.
    const quint32 number = quint32(m_kinds.size());
    m_kinds.push_back(kind);
    // The first entry makes 64 slots and the 33rd (66 > 64) makes 128. The length stays a power of
    // two, which the masks rely on.
    if (m_kinds.size() * 2 > m_slots.size()) {
        // Twice the slots: every record finds its place again.
        m_slots.assign(qMax<size_t>(64, m_slots.size() * 2), 0);
        // The new record is already among these, so it is placed here too and needs no call of its
        // own.
        for (quint32 at = 0; at < quint32(m_records.size());) {
            const quint64 hash = kernels::Load<quint64>(recordAt(at));
            const quint32 atLength = kernels::Load<quint32>(recordAt(at) + 12);
            place(at, hash);
            // The step must be computed as insert sized the record, or the walk would lose the
            // record starts.
            at += recordWords(atLength);
        }
    } else {
        place(word, hash);
    }
    return int(number);
}
