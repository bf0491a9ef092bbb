// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <vector>

#include "core/kernels/Words.h"
#include "core/reading/FieldSplitter.h"

struct ColumnLayout;

// What the fields of a data line make of it, remembered by the raw fields
// that decide it (actor, behavior, event type, modifiers), so that a line
// whose combination was met before costs one hash over its fields and one
// comparison. The conversion keeps a line's code number and start/stop
// flags; the validation pass whether its event type is recognised (its codes
// are in the code sets already). Combinations are few; past `MaxEntries`
// (or the fewer a table is made for) nothing more is remembered, so that a
// file of ever new combinations cannot grow the memory.
// The validation and writer tests run through it, and tst_writer's
// handOverEdgesConvertAsDecidedAfresh fills it past its last entry.
class LineKinds
{
public:
    struct Kind
    {
        int code = 0;
        quint8 flags = 0;
    };
    static constexpr size_t MaxEntries = 1 << 16;
    LineKinds() = default;
    // A table that remembers at most `maxEntries` kinds (and never more
    // than MaxEntries).
    explicit LineKinds(size_t maxEntries)
        : m_maxEntries(maxEntries < MaxEntries ? maxEntries : MaxEntries)
    {
    }
    static constexpr int MaxDecidingParts = 16;

    // The parts of one line; `count` at most MaxDecidingParts. Entries past `count`
    // are left uninitialised: a line builds these twice over. A part is the
    // bytes of a field: of Unicode text (two a unit) or of a line kept in a
    // single-byte page, told apart so that neither ever matches the other.
    struct Parts
    {
        struct Part
        {
            const char *bytes;
            qsizetype size;
            bool wide;
        };
        Part part[MaxDecidingParts];
        int count = 0;
        quint64 hash = 0;
        void add(QStringView text);
        void add(QByteArrayView bytes);
    };

    // The columns of the deciding fields when they stand side by side, with
    // no other column among them (as in most exports): the first and the
    // last; both 0 otherwise.
    struct Span
    {
        int first = 0;
        int last = 0;
    };
    static Span decidingSpan(const ColumnLayout &layout);

    // The deciding fields of a data line: actor (empty without a column),
    // behavior, event type, then each modifier column. With a span, a line
    // whose fields in it lie end to end in its text, one separator between
    // each (as tabs and unquoted commas cut them), is one part instead: its
    // text from the span's first field to its last. The same text always
    // cuts into the same fields, so a kind found by it is the line's kind.
    // tst_linekinds compares it with the parts one by one.
    static Parts decidingParts(const Fields &fields, const ColumnLayout &layout, Span span);
    static Parts decidingParts(const ByteFields &fields, const ColumnLayout &layout, Span span);

    const Kind *find(const Parts &parts) const
    {
        const int entry = findEntry(parts);
        return entry >= 0 ? &m_kinds[size_t(entry)] : nullptr;
    }
    // The number of the entry that holds the kind of `parts` (entries are
    // numbered from 0 as they are inserted), or -1.
    int findEntry(const Parts &parts) const;
    const Kind &kindAt(int entry) const { return m_kinds[size_t(entry)]; }
    // Asks for the slot where find(parts) begins, so that it is at hand by
    // the time find() comes after other work.
    void prefetch(const Parts &parts) const
    {
        if (!m_slots.empty())
            kernels::Prefetch(m_slots.data() + (size_t(parts.hash) & (m_slots.size() - 1)));
    }
    // Remembers the kind of `parts`; its entry's number, or -1 when the
    // table is full and nothing was remembered.
    int insert(const Parts &parts, Kind kind);
    int count() const { return int(m_kinds.size()); }

private:
    // An entry's record in m_records, eight-byte words end to end: its
    // hash, its number and its key's length (HeaderWords), then its key
    // (each part preceded by four bytes of its length and kind), padded to
    // whole words. A lookup finds the hash and the key side by side.
    static constexpr quint32 HeaderWords = 2;
    static constexpr qsizetype HeaderBytes = qsizetype(HeaderWords) * 8;
    static quint32 recordWords(qsizetype keyLength) { return HeaderWords + quint32((keyLength + 7) / 8); }
    const char *recordAt(quint32 word) const { return reinterpret_cast<const char *>(m_records.data() + word); }
    static bool matches(QByteArrayView key, const Parts &parts);
    void place(quint32 word, quint64 hash);
    // Ends the insertion of the record just written at `word`: its kind,
    // and its place among the slots.
    int finishInsert(quint32 word, quint64 hash, Kind kind);

    // Open addressing in flat arrays, so that a lookup touches few cache
    // lines: a slot holds where an entry's record begins + 1 (0 when free),
    // and there are always at least twice as many slots as entries, a
    // power of two.
    // tst_linekinds compares it with a plain map.
    std::vector<quint32> m_slots;
    std::vector<quint64> m_records;
    std::vector<Kind> m_kinds; // by entry number
    size_t m_maxEntries = MaxEntries;
};
