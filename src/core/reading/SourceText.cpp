// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/reading/SourceText.h"

#include "core/platform/HugePages.h"
#include "core/platform/MappedFile.h"
#include "core/platform/SpareStore.h"
#include "core/reading/AnsiCodePage.h"

#include <algorithm>
#include <cstring>
#include <iterator>

// Stores lines as one run of page bytes, owned or in a mapped file, with the offset where each
// line ends. Once append() meets a character the page lacks, the text turns wide: one QString a
// line. Text that was read or mapped still has its line breaks among the bytes (m_breaks) until
// packLines() takes them out, which must happen before anything is appended. Whatever changes
// bytes calls ownStore() first. Line numbers in calls start at 1, indexes at 0.
SourceText::SourceText()
    : m_page(&CodePage::latin1())
{
}

SourceText::~SourceText()
{
    SpareStore::leave(m_bytes, m_ends);
}

const char *SourceText::bytes() const
{
    return m_mapped ? m_mapped->data() : m_bytes.constData();
}

void SourceText::releaseMappedPages() const
{
    if (m_mapped)
        m_mapped->releasePages();
}

void SourceText::releaseMappedLines(qsizetype first, qsizetype last) const
{
    if (m_mapped && first >= 1 && first <= last && last <= count())
        m_mapped->releasePages(first == 1 ? 0 : endOf(first - 2), endOf(last - 1));
}

bool SourceText::wasCut() const
{
    return m_mapped && m_mapped->wasCut();
}

void SourceText::ownStore()
{
    if (!m_mapped)
        return;
    // This pointer keeps the mapping alive until its bytes are copied. Offsets do not change, so
    // the line ends stay valid.
    const std::shared_ptr<const MappedFile> file = std::move(m_mapped);
    m_mapped.reset();
    growStore(m_size);
    std::memcpy(m_bytes.data(), file->data(), size_t(m_size));
}

// `at` is where a line ended: with "\r\n" at 7 the next line starts at 9, with a lone '\r' or '\n'
// at 8.
qsizetype SourceText::afterBreak(qsizetype at) const
{
    const char *data = bytes();
    return at + (data[at] == '\r' && at + 1 < m_size && data[at + 1] == '\n' ? 2 : 1);
}

QByteArrayView SourceText::lineBytes(qsizetype index) const
{
    if (m_breaks) {
        // The line begins after the break that ended the one before.
        const qsizetype start = index == 0 ? 0 : afterBreak(endOf(index - 1));
        return QByteArrayView(bytes() + start, endOf(index) - start);
    }
    // Without breaks one line's end is the next one's start: ends 3 and 5 make the second line
    // bytes 3 and 4.
    const qsizetype start = index == 0 ? 0 : endOf(index - 1);
    return QByteArrayView(bytes() + start, endOf(index) - start);
}

QString SourceText::line(qsizetype number) const
{
    if (m_wide)
        return m_wideLines.at(number - 1);
    return m_page->decode(lineBytes(number - 1));
}

void SourceText::readLine(qsizetype number, QString &into) const
{
    if (m_wide)
        into = m_wideLines.at(number - 1);
    else
        m_page->decodeInto(lineBytes(number - 1), into);
}

void SourceText::clear()
{
    SpareStore::leave(m_bytes, m_ends);
    m_laterEnds = LargeVector<qsizetype>();
    m_mapped.reset();
    m_size = 0;
    m_breaks = false;
    m_wideLines.clear();
    m_wide = false;
    m_cells = false;
    m_page = &CodePage::latin1();
    m_shifts = QList<Shift>();
}

void SourceText::startBytes(const CodePage &page, qsizetype expectedBytes)
{
    // The store and the line ends keep their memory: a pass over several
    // files fills them again without fresh pages.
    m_size = 0;
    m_mapped.reset();
    m_ends.resize(0);
    m_laterEnds = LargeVector<qsizetype>();
    m_breaks = false;
    m_wideLines.clear();
    m_wide = false;
    m_cells = false;
    // Only the address is kept, so the page must live as long as this text uses it.
    m_page = &page;
    m_shifts.clear();
    // A spare store is tried only when the own one is too small. Line ends that come with it are
    // emptied, or they would count as lines of this text.
    if (expectedBytes > m_bytes.size() && SpareStore::take(expectedBytes, m_bytes, m_ends))
        m_ends.resize(0);
    if (expectedBytes > m_bytes.size())
        growStore(expectedBytes);
}

void SourceText::startRead(const CodePage &page, qsizetype expectedBytes)
{
    startBytes(page, expectedBytes);
    // Set after startBytes(), which clears it.
    m_breaks = true;
    // Room for a line every 16 bytes, so that the ends are not copied as
    // they grow: the system gives memory only where it is written.
    m_ends.reserve(size_t(expectedBytes / 16));
}

// The ends are offsets in the whole text, stored as they come, so batches must arrive in order. A
// second batch is kept aside without copying; a third has the first two joined before it is added.
void SourceText::endLinesAt(LargeVector<qsizetype> &&ends)
{
    if (ends.empty())
        return;
    if (m_laterEnds.empty() && !m_ends.empty()) {
        m_laterEnds = std::move(ends);
        return;
    }
    joinEnds();
    m_ends.insert(m_ends.end(), ends.begin(), ends.end());
}

void SourceText::startMapped(const CodePage &page, std::shared_ptr<const MappedFile> file)
{
    // Comes first, as it resets the size and the mapping set below.
    startRead(page);
    m_size = file->size();
    m_ends.reserve(size_t(m_size / 16));
    m_mapped = std::move(file);
}

// Closes the gaps the breaks leave, in place: "ab\r\ncd\n" with ends 2 and 6 becomes "abcd" with
// ends 2 and 4. The loop sees m_ends alone, hence joinEnds() before it.
void SourceText::packLines()
{
    joinEnds();
    ownStore();
    char *data = m_bytes.data();
    qsizetype write = 0;
    qsizetype start = 0; // of line i, where it was read
    for (size_t i = 0; i < m_ends.size(); ++i) {
        const qsizetype end = m_ends[i];
        if (write != start)
            std::memmove(data + write, data + start, size_t(end - start));
        write += end - start;
        // The break at `end` lies above everything written so far.
        start = afterBreak(end);
        m_ends[i] = write;
    }
    // Set only after the loop, since afterBreak() tests against the size with breaks.
    m_size = write;
    m_breaks = false;
}

void SourceText::growStore(qsizetype capacity)
{
    // Huge pages, where granted, make a large export load much faster;
    // tst_sourcetext has a 6 MB row.
    ReserveLargeBuffer(m_bytes, capacity);
    // The array's size is the room there is, m_size the part in use.
    m_bytes.resize(capacity);
}

char *SourceText::room(qsizetype count)
{
    ownStore();
    // Growing by at least half spares a copy at every append: 990 of 1000 bytes used and 20 wanted
    // gives 1500, not 1010.
    if (m_bytes.size() - m_size < count)
        growStore(qMax(m_size + count, m_bytes.size() + m_bytes.size() / 2));
    return m_bytes.data() + m_size;
}

void SourceText::appendBytes(QByteArrayView bytes)
{
    ownStore();
    if (m_breaks)
        packLines();
    const qsizetype count = bytes.size();
    char *end = m_bytes.data() + m_size;
    // Bytes read into room() lie at or after the end of the stored ones:
    // they move down in place, the store need not grow.
    if (bytes.data() >= end && bytes.data() + count <= m_bytes.constData() + m_bytes.size()) {
        if (bytes.data() != end)
            std::memmove(end, bytes.data(), size_t(count));
    } else {
        std::memcpy(room(count), bytes.data(), size_t(count));
    }
    // No line end is noted here: the bytes stay an open line until the caller ends it.
    m_size += count;
}

void SourceText::append(const QString &line)
{
    ownStore();
    if (m_breaks)
        packLines();
    if (!m_wide) {
        char *out = room(line.size());
        for (qsizetype i = 0; i < line.size(); ++i) {
            const int byte = m_page->byteOf(line[i].unicode());
            if (byte < 0) {
                // This frees the store `out` points into, so the loop must stop. The bytes written
                // so far were never added to m_size; the whole line is appended as a QString
                // below.
                becomeWide();
                break;
            }
            out[i] = char(byte);
        }
        if (!m_wide) {
            m_size += line.size();
            endLine();
            return;
        }
    }
    m_wideLines.append(line);
}

// From now on every line is its own QString.
void SourceText::becomeWide()
{
    QStringList lines;
    lines.reserve(count() + 1);
    for (qsizetype i = 0; i < count(); ++i)
        lines.append(m_page->decode(lineBytes(i)));
    // Dropped only now, because lineBytes() needed the store, the ends and m_breaks for the
    // decoding above.
    m_bytes = QByteArray();
    m_mapped.reset();
    m_size = 0;
    m_ends = LargeVector<qsizetype>();
    m_laterEnds = LargeVector<qsizetype>();
    m_breaks = false;
    m_wideLines = std::move(lines);
    m_wide = true;
}

// `recode` returns true to replace a line by what it put in its second argument, which may not be
// longer than the line. With "abc" and "def", turning the first into "x" moves "def" down and
// makes the ends 1 and 4. Wide text is left as it is.
void SourceText::rewriteLines(const std::function<bool(QByteArrayView, QByteArray &)> &recode)
{
    if (m_wide)
        return;
    joinEnds();
    ownStore();
    if (m_breaks)
        packLines();
    QByteArray recoded;
    char *data = m_bytes.data();
    qsizetype write = 0;
    qsizetype start = 0;
    for (size_t i = 0; i < m_ends.size(); ++i) {
        const qsizetype end = m_ends[i];
        recoded.clear();
        if (recode(QByteArrayView(data + start, end - start), recoded)) {
            // The new bytes fit where the old ones were: write <= start.
            Q_ASSERT(recoded.size() <= end - start);
            // Where assertions are off, a longer result is cut here, as the next line's unread
            // bytes start at `end`.
            const qsizetype length = qMin(recoded.size(), end - write);
            std::memcpy(data + write, recoded.constData(), size_t(length));
            write += length;
        } else {
            if (write != start)
                std::memmove(data + write, data + start, size_t(end - start));
            write += end - start;
        }
        start = end;
        m_ends[i] = write;
    }
    m_size = write;
}

qsizetype SourceText::fileLineNumber(qsizetype number) const
{
    // Finds the first shift that begins after the line; the one before it applies, and its `extra`
    // already includes all earlier ones.
    const auto after = std::upper_bound(m_shifts.cbegin(), m_shifts.cend(), number,
                                        [](qsizetype n, const Shift &shift) { return n < shift.first; });
    return after == m_shifts.cbegin() ? number : number + std::prev(after)->extra;
}

void SourceText::shiftLinesFrom(qsizetype firstLine, qsizetype extra)
{
    if (extra <= 0)
        return;
    if (!m_shifts.isEmpty() && m_shifts.last().first == firstLine) {
        m_shifts.last().extra += extra;
        return;
    }
    m_shifts.append({firstLine, (m_shifts.isEmpty() ? 0 : m_shifts.last().extra) + extra});
}
