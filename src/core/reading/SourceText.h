// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/platform/HugePageAllocator.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class CodePage;
class MappedFile;

// The lines of one export file, as the loader read them: Unicode texts
// without their line breaks. Lines are numbered from 1, as the header search
// and FirstDataLine number them.
//
// A loaded file is kept compactly: one byte a character in a single-byte code
// page (every character the loader keeps is in one), all lines end to end,
// plus where each line ends. A file read in its own page keeps its bytes as
// they were read, the line breaks between the lines, so that no byte moves.
// Texts that no single page holds (appended by hand) fall back to one
// QString a line.
// Far less memory than a QString a line (bench/README.md); tst_sourcetext
// roundTrip and fuzz_load_text compare it with plain lists of lines.
class SourceText
{
public:
    SourceText();
    // Hands its store to the next text filled (SpareStore).
    ~SourceText();
    SourceText(const SourceText &) = default;
    SourceText &operator=(const SourceText &) = default;
    SourceText(SourceText &&) noexcept = default;
    SourceText &operator=(SourceText &&) noexcept = default;

    qsizetype count() const { return m_wide ? m_wideLines.size() : qsizetype(m_ends.size() + m_laterEnds.size()); }
    bool isEmpty() const { return count() == 0; }
    // Line `number`, 1 <= number <= count().
    QString line(qsizetype number) const;
    // The same into `into`, reusing its buffer (for walks over every line).
    void readLine(qsizetype number, QString &into) const;
    // Whether the lines are kept as bytes of page(), which lineBytesOf()
    // then hands out without a copy; false when every line is its own
    // QString.
    bool keepsBytes() const { return !m_wide; }
    const CodePage &page() const { return *m_page; }
    QByteArrayView lineBytesOf(qsizetype number) const { return lineBytes(number - 1); }
    // The number an editor shows for line `number`, where every CR LF, LF
    // and lone CR of the file counts as one break: the loader may pass over
    // empty lines, or keep a break inside a line (a line is numbered where it
    // begins).
    qsizetype fileLineNumber(qsizetype number) const;
    // For the loader: line `firstLine` and every later one stand `extra`
    // more lines down the file than their numbers say.
    void shiftLinesFrom(qsizetype firstLine, qsizetype extra);

    // Whether every line is a workbook's row, its cells joined by tabs: its
    // fields are then cut at its tabs alone, never by comma rules (a line
    // without a tab is one field).
    bool cellsJoinedByTabs() const { return m_cells; }
    void setCellsJoinedByTabs(bool cells) { m_cells = cells; }

    void clear();
    void append(const QString &line);

    // --- Filling by bytes, for the loader ---
    // Empties the text; the lines that follow are bytes of `page`. The
    // store keeps its memory from an earlier filling and is made ready for
    // `expectedBytes`: with the store that the last text cleared or
    // destroyed left behind, when that is large enough, so that a file read
    // again (the conversion reads every file the check read) or the next
    // file of a run lands in memory that is ready, not in fresh pages that
    // the system must clear first.
    void startBytes(const CodePage &page, qsizetype expectedBytes = 0);
    // Like startBytes, for bytes that stay as they are read: the loader
    // appends what it read into room() with appendRead() and ends each line
    // with endLineAt() at the position of its line break (or of the end). A
    // break is CR LF, LF or CR; the next line begins after it. Appending or
    // rewriting lines afterwards first packs the lines end to end.
    void startRead(const CodePage &page, qsizetype expectedBytes = 0);
    void appendRead(qsizetype count) { m_size += count; }
    // Like startRead, for a file whose bytes are all in `file` already: the
    // loader ends each line with endLineAt() as it finds the breaks. The
    // lines are then read from the mapping, until appending or rewriting
    // lines first copies them into a store of their own.
    void startMapped(const CodePage &page, std::shared_ptr<const MappedFile> file);
    // Whether another program cut the mapped file short since it was
    // mapped: lines past the cut read as zero bytes, and a pass that walked
    // them must not trust what it found.
    bool wasCut() const;
    // A mapped text's pages may be taken back by the system, to be mapped
    // again as lines are read (MappedFile::releasePages); nothing otherwise.
    void releaseMappedPages() const;
    // The same, at once, for the pages that hold only lines `first` to
    // `last` (numbered from 1): for a pass that is done with them.
    void releaseMappedLines(qsizetype first, qsizetype last) const;
    void endLineAt(qsizetype end)
    {
        joinEnds();
        m_ends.push_back(end);
    }
    // The same for many lines at once, found apart (on a second thread):
    // the text takes them over as they are, without a copy.
    void endLinesAt(LargeVector<qsizetype> &&ends);
    // The stored bytes, for the loader to find the breaks in.
    const char *storeData() const { return bytes(); }
    qsizetype storeSize() const { return m_size; }
    // Room for `count` bytes after the stored ones, for the loader to read a
    // block into directly; appendBytes then keeps the parts it wants of it.
    // Valid until the next room() or append.
    char *room(qsizetype count);
    // Appends bytes to the line being read (not yet counted); they may lie
    // in room().
    void appendBytes(QByteArrayView bytes);
    void appendByte(char byte) { appendBytes(QByteArrayView(&byte, 1)); }
    // Size of the line being read.
    qsizetype openLineSize() const { return m_size - (count() == 0 ? 0 : endOf(count() - 1)); }
    // Ends the line being read: it becomes the last line.
    void endLine() { endLineAt(m_size); }
    // Rewrites every stored line in place. `recode` gets a line's bytes and
    // either returns false (the line stays) or appends its new bytes, never
    // more than it was given, to its second argument and returns true.
    void rewriteLines(const std::function<bool(QByteArrayView, QByteArray &)> &recode);

private:
    const char *bytes() const;
    // A mapped text copied into a store of its own, before it is changed.
    void ownStore();
    QByteArrayView lineBytes(qsizetype index) const;
    // Where line `index` (0-based) ends.
    qsizetype endOf(qsizetype index) const
    {
        const qsizetype first = qsizetype(m_ends.size());
        return index < first ? m_ends[size_t(index)] : m_laterEnds[size_t(index - first)];
    }
    // Appends the later ends to m_ends, before the ends are changed.
    void joinEnds()
    {
        if (m_laterEnds.empty())
            return;
        m_ends.insert(m_ends.end(), m_laterEnds.begin(), m_laterEnds.end());
        m_laterEnds = LargeVector<qsizetype>();
    }
    // Where the line after the break at `at` begins (a CR LF is one break).
    qsizetype afterBreak(qsizetype at) const;
    // Moves lines kept with their breaks together, end to end.
    void packLines();
    void becomeWide();
    void growStore(qsizetype capacity);

    const CodePage *m_page;
    // The store: m_bytes is allocated ahead (its size is the capacity) and
    // its first m_size bytes are the lines.
    QByteArray m_bytes;
    qsizetype m_size = 0;
    // Or the lines stand in a mapped file, where m_bytes is not used.
    std::shared_ptr<const MappedFile> m_mapped;
    LargeVector<qsizetype> m_ends; // where line k (0-based) ends in m_bytes
    // The ends of the lines after those of m_ends, when a second thread
    // found them (endLinesAt): kept apart, not copied into fresh memory.
    LargeVector<qsizetype> m_laterEnds;
    bool m_breaks = false; // the lines stand with their breaks between them
    bool m_wide = false;
    bool m_cells = false;
    QStringList m_wideLines;
    // Where the file's numbering runs ahead of the lines' own: from line
    // `first` on, by `extra` (both ascending). Empty for most files.
    struct Shift
    {
        qsizetype first;
        qsizetype extra;
    };
    QList<Shift> m_shifts;
};
