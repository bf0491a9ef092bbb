// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/writer/EventTable.h"

#include "core/kernels/ShortCopy.h"
#include "core/writer/ErxOutput.h"

#include <algorithm>
#include <cstring>

// Numbers event codes and keeps a session's events as compact rows whose times and comments lie in
// shared buffers. Without declared codes, intern() hands out ids in order of first sight; with
// them, useDeclared() sets up one flag per declared id and meet() marks it. Rows come in through
// add() or addNoted(), which place time bytes at m_timesUsed and let addComment() note any comment
// before the row is pushed. linkSameCodes() then walks the collected rows backwards to chain
// events of equal code. clear() must run between sessions; it keeps the time buffer for reuse.
void CodeCatalogue::useDeclared(const DeclaredCodes *declared)
{
    m_declared = declared;
    m_isMet.assign(declared ? size_t(declared->count()) : 0, false);
    m_metCount = 0;
    m_newlyMet.clear();
    m_met.clear();
}

// Looks up by view first, so a code already known costs no QString.
int CodeCatalogue::intern(QStringView code)
{
    const auto found = m_ids.find(code);
    if (found != m_ids.end())
        return found->second;
    return internShared(code.toString());
}

int CodeCatalogue::internShared(const QString &code)
{
    const auto found = m_ids.find(QStringView(code));
    if (found != m_ids.end())
        return found->second;
    // The id is the index the code is about to take in m_texts and m_bytes, so the two must grow
    // in step: the first code gets 0, the next 1.
    const int id = int(m_texts.size());
    m_texts.push_back(code);
    m_bytes.push_back(EncodeOutputText(code));
    m_ids.emplace(m_texts.back(), id);
    m_met.push_back(id);
    return id;
}

// Repeated calls for one id change nothing, so m_metCount counts distinct codes. The id must lie
// below the declared count, as it indexes m_isMet unchecked.
void CodeCatalogue::meet(int id)
{
    if (!m_isMet[size_t(id)]) {
        m_isMet[size_t(id)] = true;
        ++m_metCount;
        if (m_listsNewlyMet)
            m_newlyMet.push_back(id);
    }
}

std::vector<int> CodeCatalogue::met() const
{
    if (!m_declared)
        return m_met;
    // Scanning the flags gives ascending ids whatever order the events came in: meeting 5 and then
    // 2 yields 2, 5.
    std::vector<int> met;
    met.reserve(size_t(m_metCount));
    for (int id = 0; id < count(); ++id)
        if (m_isMet[size_t(id)])
            met.push_back(id);
    return met;
}

bool CodeCatalogue::contains(QStringView code) const
{
    return m_ids.find(code) != m_ids.end();
}

CodeSet CodeCatalogue::codeSet() const
{
    CodeSet codes = NewCodeSet();
    for (const int id : met())
        codes.add(text(id));
    return codes;
}

void EventTable::clear()
{
    m_rows.clear();
    m_commentRows.clear();
    m_timesUsed = 0;
    // Without this, a first event at the previous session's last time would point at old bytes
    // that new times overwrite.
    m_lastUnits = -1;
    m_comments.clear();
}

// growTimes() counts from m_timesUsed, hence the subtraction: 1000 events ask for 12000 bytes in
// total.
void EventTable::reserve(qsizetype events)
{
    if (events <= 0)
        return;
    m_rows.reserve(size_t(events));
    // Most times are a few digits, a point and a few decimals.
    if (m_times.size() < size_t(events) * 12)
        growTimes(events * 12 - m_timesUsed);
}

// At least doubles the array, so repeated growth copies little per event. Rows hold offsets and
// stay valid, but views from timeBytes() do not survive a growth.
void EventTable::growTimes(qsizetype bytes)
{
    ZeroedArray<char> times(std::max(2 * m_times.size(), size_t(m_timesUsed + bytes)));
    if (m_timesUsed > 0)
        std::memcpy(times.data(), m_times.data(), size_t(m_timesUsed));
    m_times = std::move(times);
}

void EventTable::add(int code, QByteArrayView time, const Facts &facts, QStringView comment)
{
    Row row;
    row.code = code;
    row.flags = quint8((facts.isStart ? IsStart : 0) | (facts.isStop ? IsStop : 0));
    row.line = facts.line;
    row.value = facts.value;
    // The length is kept in one byte, so a time of 300 bytes is cut to 255.
    row.timeLength = quint8(qMin<qsizetype>(time.size(), 255));
    row.timeAt = m_timesUsed;
    if (m_timesUsed + row.timeLength > qsizetype(m_times.size()))
        growTimes(row.timeLength);
    kernels::CopyShort(m_times.data() + m_timesUsed, time.data(), row.timeLength);
    m_timesUsed += row.timeLength;
    // Has to come before the push: it sets a flag in the row and takes count() as the row's index.
    addComment(row, comment);
    m_rows.push_back(row);
}

void EventTable::addNoted(int code, bool isStart, bool isStop, quint32 milliseconds, int roundIndex, qsizetype line,
                          QStringView comment)
{
    Row row;
    row.code = code;
    row.flags = quint8((isStart ? IsStart : 0) | (isStop ? IsStop : 0));
    row.line = line;
    // Events in a row often have the same output time (at a rounding to
    // seconds, most do): such an event shares the text of the one before.
    const qint64 units = MillisecondsInUnits(milliseconds, roundIndex);
    // The test for units >= 0 keeps -1, the mark for no earlier time, from matching. The rounding
    // index must agree too, since units of different roundings are not comparable.
    if (units >= 0 && units == m_lastUnits && roundIndex == m_lastRoundIndex) {
        row.timeAt = m_lastTimeAt;
        row.timeLength = m_lastTimeLength;
        // Only the text is shared: 5100 and 5200 ms may both print as the same second, yet each
        // keeps its own value.
        row.value = MillisecondsValue(milliseconds);
    } else {
        // The text's length is known only after writing, so room for the longest is made first.
        if (m_timesUsed + TimeText::Capacity > qsizetype(m_times.size()))
            growTimes(TimeText::Capacity);
        row.timeAt = m_timesUsed;
        // Written in place: the text goes straight into the table's times.
        row.timeLength =
            quint8(PutTimeMilliseconds(milliseconds, roundIndex, m_times.data() + m_timesUsed, &row.value));
        // Advances by the bytes really written; the next time reuses the rest of the room.
        m_timesUsed += row.timeLength;
        m_lastUnits = units;
        m_lastRoundIndex = roundIndex;
        m_lastTimeAt = row.timeAt;
        m_lastTimeLength = row.timeLength;
    }
    addComment(row, comment);
    m_rows.push_back(row);
}

void EventTable::addComment(Row &row, QStringView comment)
{
    if (comment.isEmpty())
        return;
    row.flags |= HasComment;
    // With 4 rows and 10 comment units stored, a 6-unit comment is noted as {4, 10, 6}. Rows are
    // noted in ascending order, which the binary search in commentOf() needs.
    m_commentRows.push_back({count(), qsizetype(m_comments.size()), comment.size()});
    m_comments.append(comment.utf16(), size_t(comment.size()));
}

QByteArrayView EventTable::timeBytes(qsizetype i) const
{
    const Row &row = m_rows[size_t(i)];
    return QByteArrayView(m_times.data() + row.timeAt, row.timeLength);
}

QStringView EventTable::commentOf(qsizetype i) const
{
    const auto found = std::lower_bound(m_commentRows.begin(), m_commentRows.end(), i,
                                        [](const Comment &comment, qsizetype row) { return comment.row < row; });
    if (found == m_commentRows.end() || found->row != i)
        return QStringView();
    return QStringView(m_comments.data() + found->at, found->length);
}

// Codes 3, 7, 3 give 2, -1, -1. The array returned may be longer than count() and is overwritten
// by the next call.
const ZeroedArray<qsizetype> &EventTable::linkSameCodes(int codeCount)
{
    if (m_next.size() < m_rows.size())
        m_next = ZeroedArray<qsizetype>(std::max(m_rows.size(), 2 * m_next.size()));
    // The last index seen of each code: by its number while the numbers are
    // not many more than the events; else (a short session among a great
    // many codes, on every thread) in a table of the session's own codes.
    if (codeCount <= DirectCodes || size_t(codeCount) <= 8 * m_rows.size()) {
        // With 100000 codes, 20000 events come this way, while 1000 events take the hashed table
        // below.
        if (m_lastSeen.size() < size_t(codeCount))
            m_lastSeen.resize(size_t(codeCount), -1);
        for (qsizetype i = count() - 1; i >= 0; --i) {
            qsizetype &last = m_lastSeen[size_t(m_rows[size_t(i)].code)];
            m_next[size_t(i)] = last;
            last = i;
        }
        // Resets just the entries this session touched, so the cost follows the events and not the
        // codes.
        for (const Row &row : m_rows)
            m_lastSeen[size_t(row.code)] = -1;
        return m_next;
    }
    // At least twice as many slots as rows, so 1000 rows get 2048; an empty slot always remains to
    // end the probing below.
    int bits = 4;
    while ((size_t(1) << bits) < 2 * m_rows.size())
        ++bits;
    m_lastOfCode.assign(size_t(1) << bits, {-1, -1});
    const size_t mask = m_lastOfCode.size() - 1;
    for (qsizetype i = count() - 1; i >= 0; --i) {
        const qint32 code = m_rows[size_t(i)].code;
        // The top bits of the product pick the slot, which keeps it inside the table.
        size_t slot = size_t((quint64(quint32(code)) * 0x9E3779B97F4A7C15ULL) >> (64 - bits));
        while (m_lastOfCode[slot].code != -1 && m_lastOfCode[slot].code != code)
            slot = (slot + 1) & mask;
        LastOfCode &seen = m_lastOfCode[slot];
        m_next[size_t(i)] = seen.code == -1 ? -1 : seen.last;
        seen = {code, i};
    }
    return m_next;
}
