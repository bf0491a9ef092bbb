// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/platform/FileIdentity.h"
#include "core/platform/HugePageAllocator.h"
#include "core/reading/SourceText.h"
#include "core/roles/ColumnLayout.h"
#include "core/roles/LineKinds.h"
#include "core/roles/TimeValues.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QtGlobal>

#include <algorithm>
#include <vector>

// What the check found of the last export file it read, handed to a
// conversion that follows at once on the same check: the very text it read,
// taken instead of reading the file again while the file keeps the identity
// it had when the check began to read it, and a record of each data line.
// Lines with the same tag have the same deciding fields (actor, behavior,
// event type, modifiers), and the check notes the combination of codes and
// the event type's start and stop of each tag, so the conversion knows the
// kind of every tagged line without looking at its fields; and a record holds the line's time, or where its time field lies in
// its bytes, so that such a line need not be split or read again. A line
// without a tag (0) is read and decided as ever.
class ScannedFile
{
public:
    // What the check found of a line, in 64 bits: its tag (0: none), where
    // its time field begins in the line's bytes and how long it is (length
    // 0: not known; a field that begins further in or is longer is not
    // noted), whether the line has no comment text, and its time in
    // milliseconds (CheckTimeMilliseconds) when it was noted. All zero: a
    // line not tagged, so that the table starts as zeroed memory.
    struct LineRecord
    {
        quint32 tag : 18 = 0;
        quint32 timeAt : 7 = 0;
        quint32 timeLength : 6 = 0;
        quint32 noComment : 1 = 0;
        quint32 notedTime = 0; // the milliseconds plus one; 0: not noted

        bool hasMilliseconds() const { return notedTime != 0; }
        quint32 milliseconds() const { return notedTime - 1; }
        // Times of MaxMilliseconds or more are not noted.
        void noteMilliseconds(quint32 milliseconds) { notedTime = milliseconds + 1; }
    };
    static constexpr qsizetype MaxTimeAt = 127;
    static constexpr qsizetype MaxTimeLength = 63;

    // The comment fields of the lines that have one, as bytes, by line
    // number (ascending): so that the conversion need not read those lines
    // again either.
    struct CommentNotes
    {
        struct Noted
        {
            qsizetype line;
            qsizetype at; // in `bytes`
            qsizetype size;
        };
        std::vector<Noted> lines;
        QByteArray bytes;

        // Line `line` comes after every line noted so far.
        void add(qsizetype line, QByteArrayView comment)
        {
            lines.push_back({line, bytes.size(), comment.size()});
            bytes.append(comment);
        }
        // The notes of lines that all come after these.
        void append(const CommentNotes &later)
        {
            for (const Noted &noted : later.lines)
                lines.push_back({noted.line, bytes.size() + noted.at, noted.size});
            bytes.append(later.bytes);
        }
        // The comment of line `line`; a null view when none was noted.
        QByteArrayView of(qsizetype line) const
        {
            const auto found = std::lower_bound(lines.begin(), lines.end(), line,
                                                [](const Noted &noted, qsizetype l) { return noted.line < l; });
            if (found == lines.end() || found->line != line)
                return QByteArrayView();
            return QByteArrayView(bytes.constData() + found->at, found->size);
        }
    };

    int fileIndex = -1;              // the file's index in DataFiles; -1: none
    ColumnLayout layout;             // the header the check read its lines by
    char16_t csvSeparator = u',';    // and the separator it split them by
    ZeroedArray<LineRecord> records; // by line number, from 1
    CommentNotes comments;
    // What the check found of the lines of each tag: the index of their
    // codes' combination among the inventories' combinations, plus one (0:
    // not known, as for a tag whose event type is not recognised), and
    // whether their event type starts or stops (EventTypeFlags). The
    // conversion knows the kind of a tagged line from this alone.
    struct TagKind
    {
        quint32 combination = 0;
        quint8 flags = 0;
    };
    ZeroedArray<TagKind> tagKinds; // by tag, MaxTag + 1 of them
    TagKind kindOf(quint32 tag) const { return tag < tagKinds.size() ? tagKinds[tag] : TagKind(); }

    // A tag for the kind table entry `entry` of the thread `thread` (of
    // `threads`) that read the line: the threads' tables number their
    // entries each from 0. 0, no tag (the line is read as ever), where it
    // would not fit its 18 bits.
    static constexpr quint32 MaxTag = (1u << 18) - 1;
    static quint32 tagOf(int entry, int thread, int threads)
    {
        const quint64 tag = quint64(entry) * quint64(threads) + 1 + quint64(thread);
        return tag <= MaxTag ? quint32(tag) : 0;
    }
    // What the check found of line `number`; a line it did not tag has tag 0.
    LineRecord at(qsizetype number) const
    {
        return number >= 0 && size_t(number) < records.size() ? records[size_t(number)] : LineRecord();
    }
    // Whether the records hold for the text `text` of entry `index` of
    // DataFiles, read by this header and split by this separator.
    bool recordsHold(int index, const ColumnLayout &header, char16_t separator, const SourceText &text) const
    {
        return fileIndex == index && layout == header && csvSeparator == separator &&
            records.size() == size_t(text.count()) + 1;
    }

    // Notes the file at `path` and its identity, taken before the check reads
    // it; forgets any file noted before.
    void noteFile(int index, const QString &path, const FileIdentity &identity);
    // Starts the records of the file noted, of `lineCount` lines, read by
    // `header` and split by `separator`.
    void startRecords(const ColumnLayout &header, char16_t separator, qsizetype lineCount);
    // Keeps `text`, the text of the file noted. The conversion reads few of
    // its lines again: a mapped text's pages go back to the system until
    // then, so that the files converted before it do not find them held.
    void keepText(SourceText &&text)
    {
        m_text = std::move(text);
        m_text.releaseMappedPages();
    }
    // Moves the kept text into `text` when it is the text of `path` and the
    // file has not changed since it was noted; true then. Either way no
    // text is kept afterwards, until it is given back.
    [[nodiscard]] bool takeText(const QString &path, SourceText &text);
    // Keeps again the text takeText() gave for `path`, for a later
    // conversion of the same check (a preview, then the save); it is taken
    // only while the file still looks as it did when first noted.
    void giveBackText(const QString &path, SourceText &&text);
    // Forgets the file: its text, its records, and the memory the reading
    // of files kept ready for the next one (once no conversion follows).
    void release();

private:
    QString m_path;
    FileIdentity m_identity;
    SourceText m_text;
    bool m_lent = false; // the text was taken, and may be given back
};
