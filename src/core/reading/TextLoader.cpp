// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/reading/TextLoader.h"

#include "core/app/FileMessages.h"
#include "core/app/Paths.h"
#include "core/app/Prompter.h"
#include "core/kernels/Ascii.h"
#include "core/kernels/LineBreaks.h"
#include "core/parallel/OrderedParts.h"
#include "core/parallel/Threads.h"
#include "core/platform/HugePages.h"
#include "core/platform/MappedFile.h"
#include "core/reading/AnsiCodePage.h"
#include "core/reading/Utf8Check.h"
#include "core/workbook/WorkbookLoading.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringDecoder>

#include <algorithm>
#include <cstring>
#include <new>

namespace {

// Files are read in blocks of this size and never held twice.
constexpr qsizetype BlockSize = qsizetype(256) * 1024;

// The system's reason for a failure, without a trailing full stop or line
// break, then "; the file is " and the file's name.
QString FileFailureText(const QIODevice &device, const QString &fileName)
{
    QString reason = device.errorString();
    while (!reason.isEmpty() && (reason.back() == u'.' || reason.back() == u'\n' || reason.back() == u'\r'))
        reason.chop(1);
    return FileProblemText(reason, fileName);
}

// The size of the blocks read from `device`: a small file needs no more
// than its size (and one byte to see its end).
qsizetype ReadSize(const QIODevice &device)
{
    if (device.isSequential())
        return BlockSize;
    return qsizetype(qBound<qint64>(1, device.size() - device.pos() + 1, BlockSize));
}

// Hands the rest of `device` to `consume` block by block, each read into
// `buffer(size)`; `consume` returns false to stop early. False when the
// device reports a read error.
template<typename Buffer, typename Consume>
bool ForEachBlock(QIODevice &device, Buffer buffer, Consume consume)
{
    const qsizetype size = ReadSize(device);
    for (;;) {
        char *block = buffer(size);
        const qint64 got = device.read(block, size);
        if (got < 0)
            return false;
        if (got == 0)
            return true;
        if (!consume(QByteArrayView(block, got)))
            return true;
    }
}

// What remains of the device, as far as it can be known.
qsizetype RemainingBytes(const QIODevice &device)
{
    if (device.isSequential())
        return 0;
    return qsizetype(qMax<qint64>(0, device.size() - device.pos()));
}

// Text is read straight into the store of `lines`, which is made big enough
// for the whole file up front: the lines are then cut out of each block in
// place, with no second copy and no growing.
// Seen in bench_reading's load column; fuzz_load_text compares the lines with plain readings of whole texts.
qsizetype ExpectedBytes(const QIODevice &device)
{
    const qsizetype remaining = RemainingBytes(device);
    return remaining > 0 ? remaining + ReadSize(device) : 0;
}

void StartReading(QIODevice &device, SourceText &lines, const CodePage &page)
{
    lines.startBytes(page, ExpectedBytes(device));
}

// Hands `endAt` where each line of [from, end) ends, as an offset from
// `base`: at a break (CR LF, LF or CR), or at `end` for a last line without
// one. Whether a byte beyond ASCII is among them.
template<typename EndAt>
bool FindLineEnds(const char *base, const char *from, const char *end, EndAt endAt)
{
    bool beyondAscii = false;
    for (const char *p = from; p < end;) {
        const char *q = kernels::NextLineBreak(p, end, beyondAscii);
        endAt(q - base);
        if (q == end)
            break;
        if (q + 1 < end && q[0] == '\r' && q[1] == '\n')
            ++q;
        p = q + 1;
    }
    return beyondAscii;
}

// Unmarked text: a line ends at CR LF, at LF or at CR; a break at the very
// end starts no further line. Bytes are the ANSI page's, unless the whole
// file turns out to be UTF-8 with at least one character beyond ASCII (an
// export saved as UTF-8 without its mark), which is then read as UTF-8.
// The bytes stay where they are read, breaks and all: only where each line
// ends is noted.
// No byte of an export is moved after it is read (run-speed.sh); tst_textloader's load and blockBoundaries rows.
// The same, for a file whose bytes are mapped: only the line ends are noted,
// those of a long file's later half on a second thread, from the first line
// that begins after its middle (a line feed always ends a break). False when
// another program cut the file short meanwhile. Throws std::bad_alloc when
// memory runs out.
bool ReadMappedLines(std::shared_ptr<const MappedFile> file, SourceText &lines)
{
    const char *const base = file->data();
    const char *const end = base + file->size();
    lines.startMapped(CodePage::ansi(), std::move(file));
    const char *cut = end;
    if (end - base >= LineEndsWorthSplitting && PassThreads() >= 2) {
        const char *middle = base + (end - base) / 2;
        if (const void *lineFeed = std::memchr(middle, '\n', size_t(end - middle)))
            cut = static_cast<const char *>(lineFeed) + 1;
    }
    // The first half's ends go straight into the text, the later half's
    // into a list of their own, which the text then takes over.
    LargeVector<qsizetype> laterEnds;
    bool beyondAscii[2] = {false, false};
    OrderedParts halves({cut < end ? size_t(2) : size_t(1), 2});
    OrderedParts::Job job;
    job.work = [&](int, size_t half) {
        if (half == 0) {
            beyondAscii[0] = FindLineEnds(base, base, cut, [&lines](qsizetype at) { lines.endLineAt(at); });
        } else {
            laterEnds.reserve(size_t((end - cut) / 16));
            beyondAscii[1] = FindLineEnds(base, cut, end, [&laterEnds](qsizetype at) { laterEnds.push_back(at); });
        }
        return true;
    };
    job.takeIn = [&](size_t) {
        lines.endLinesAt(std::move(laterEnds));
        return true;
    };
    if (halves.run(job) == OrderedParts::Outcome::OutOfMemory)
        throw std::bad_alloc();
    if (beyondAscii[0] || beyondAscii[1]) {
        Utf8Check utf8;
        utf8.feed(QByteArrayView(base, end - base));
        if (utf8.isValidAtEnd() && utf8.sawMultiByte())
            lines.rewriteLines(RecodeUtf8Line);
    }
    return !lines.wasCut();
}

bool ReadUnmarkedLines(QIODevice &device, SourceText &lines)
{
    // A file read from its first byte needs no reading at all. One cut
    // short while its line ends were found is read as it is now.
    if (auto *file = qobject_cast<QFile *>(&device); file && device.pos() == 0)
        if (std::shared_ptr<const MappedFile> mapped = MappedFile::map(*file)) {
            if (ReadMappedLines(std::move(mapped), lines))
                return true;
            lines.clear();
            if (!device.seek(0))
                return false;
        }
    const qsizetype expected = ExpectedBytes(device);
    lines.startRead(CodePage::ansi(), expected);
    // The store's pages are given on a second thread while the first reads
    // into them; it stops before the store could grow (a file that grows as
    // it is read).
    PageFiller filler;
    filler.start(lines.room(expected), expected);
    Utf8Check utf8;
    bool skipLineFeed = false; // the last block ended in CR
    bool beyondAscii = false;  // the UTF-8 check says more
    qsizetype openFrom = 0;    // where the line not yet ended begins
    const auto room = [&lines, &filler, expected](qsizetype size) {
        if (lines.storeSize() + size > expected)
            filler.stop();
        return lines.room(size);
    };
    const bool readOk = ForEachBlock(device, room, [&](QByteArrayView block) {
        utf8.feed(block);
        lines.appendRead(block.size());
        filler.filledTo(lines.storeSize());
        const char *base = lines.storeData();
        const char *p = block.data();
        const char *end = p + block.size();
        if (skipLineFeed && p < end && *p == '\n')
            ++p;
        skipLineFeed = false;
        while (p < end) {
            const char *q = kernels::NextLineBreak(p, end, beyondAscii);
            if (q == end)
                break;
            lines.endLineAt(q - base);
            if (*q == '\r') {
                if (q + 1 == end)
                    skipLineFeed = true;
                else if (q[1] == '\n')
                    ++q;
            }
            p = q + 1;
        }
        openFrom = qMin(p, end) - base;
        return true;
    });
    filler.stop();
    if (lines.storeSize() > openFrom)
        lines.endLineAt(lines.storeSize());
    if (readOk && utf8.isValidAtEnd() && utf8.sawMultiByte())
        lines.rewriteLines(RecodeUtf8Line);
    return readOk;
}

// UTF-8 after its mark: a line ends at LF (or CR LF); every other CR is
// removed. The first line is always read, later ones only while bytes remain.
// A CR without an LF after it is a break to an editor, so the lines after
// it stand one further down the file.
bool ReadUtf8Lines(QIODevice &device, SourceText &lines)
{
    StartReading(device, lines, CodePage::ansi());
    bool lineOpen = true;
    bool crAtBlockEnd = false; // the last block ended in a CR
    const auto loneCr = [&lines] { lines.shiftLinesFrom(lines.count() + 2, 1); };
    const auto room = [&lines](qsizetype size) { return lines.room(size); };
    const bool readOk = ForEachBlock(device, room, [&](QByteArrayView block) {
        const char *p = block.data();
        const char *end = p + block.size();
        if (crAtBlockEnd && p < end && *p != '\n')
            loneCr();
        crAtBlockEnd = false;
        while (p < end) {
            const char *lineFeed = static_cast<const char *>(std::memchr(p, '\n', size_t(end - p)));
            const char *q = lineFeed ? lineFeed : end;
            if (q > p)
                lineOpen = true;
            while (p < q) {
                const char *cr = static_cast<const char *>(std::memchr(p, '\r', size_t(q - p)));
                const char *stop = cr ? cr : q;
                lines.appendBytes(QByteArrayView(p, stop - p));
                p = cr ? cr + 1 : q;
                if (cr && cr + 1 == end)
                    crAtBlockEnd = true;
                else if (cr && cr[1] != '\n')
                    loneCr();
            }
            if (lineFeed) {
                lines.endLine();
                lineOpen = false;
                p = lineFeed + 1;
            }
        }
        return true;
    });
    if (lineOpen)
        lines.endLine();
    lines.rewriteLines(RecodeUtf8Line);
    return readOk;
}

QString DroppedUnitQuestion(unsigned high, unsigned low)
{
    auto hex = [](unsigned byte) { return QString::number(byte, 16).rightJustified(2, u'0').toUpper(); };
    return QCoreApplication::translate("TextLoader",
                                       "U-%1%2 ignored in UTF-16. Try convert to UTF-8. Continue or Abort?")
        .arg(hex(high), hex(low));
}

bool GoesOn(Prompter::Answer answer)
{
    return answer == Prompter::Answer::Yes || answer == Prompter::Answer::YesToAll;
}

struct Utf16Result
{
    bool readOk = true;
    bool completed = true; // false when the user stopped the reading
};

// UTF-16 after its mark, two bytes a unit. Any run of CR and LF is one line
// break (the empty lines an editor shows in it are noted as passed over);
// units above U+00FF are dropped (after asking, when `warnUnicode`,
// until the user answers Yes to All). A single byte left over at the end is
// ignored.
Utf16Result ReadUtf16Units(QIODevice &device, SourceText &lines, bool bigEndian, bool warnUnicode, Prompter &prompter,
                           qint64 &dropped)
{
    lines.startBytes(CodePage::latin1(), RemainingBytes(device) / 2);
    Utf16Result result;
    bool ask = warnUnicode;
    bool pendingBreak = false;
    qsizetype breaks = 0; // in the pending run: CR LF, LF and lone CR each count one
    bool afterCr = false;
    int carried = -1; // the first byte of a unit split between blocks
    // Kept characters gather here and go to `lines` in runs.
    const qsizetype blockSize = ReadSize(device);
    QByteArray run(blockSize / 2 + 2, Qt::Uninitialized);
    qsizetype runLength = 0;
    auto flush = [&] {
        lines.appendBytes(QByteArrayView(run.constData(), runLength));
        runLength = 0;
    };
    auto unit = [&](unsigned first, unsigned second) {
        const unsigned high = bigEndian ? first : second;
        const unsigned low = bigEndian ? second : first;
        if (high == 0 && (low == 13 || low == 10)) {
            if (low == 13 || !afterCr)
                ++breaks;
            afterCr = low == 13;
            pendingBreak = true;
            return true;
        }
        afterCr = false;
        if (pendingBreak) {
            flush();
            lines.endLine();
            lines.shiftLinesFrom(lines.count() + 1, breaks - 1);
            pendingBreak = false;
            breaks = 0;
        }
        if (high == 0) {
            run.data()[runLength++] = char(low);
            return true;
        }
        ++dropped;
        if (!ask)
            return true;
        const Prompter::Answer answer = prompter.askYesAllAbort(DroppedUnitQuestion(high, low));
        if (!GoesOn(answer)) {
            result.completed = false;
            return false;
        }
        ask = answer != Prompter::Answer::YesToAll;
        return true;
    };
    QByteArray buffer(blockSize, Qt::Uninitialized);
    const auto intoBuffer = [&buffer](qsizetype) { return buffer.data(); };
    result.readOk = ForEachBlock(device, intoBuffer, [&](QByteArrayView block) {
        const auto *p = reinterpret_cast<const unsigned char *>(block.data());
        const auto *end = p + block.size();
        bool more = true;
        if (carried >= 0) {
            more = unit(unsigned(carried), *p++);
            carried = -1;
        }
        for (; more && end - p >= 2; p += 2)
            more = unit(p[0], p[1]);
        if (more && p < end)
            carried = *p;
        flush();
        return more;
    });
    if (lines.openLineSize() > 0)
        lines.endLine();
    return result;
}

bool StartsWith(const QByteArray &head, std::initializer_list<unsigned char> bytes)
{
    if (head.size() < qsizetype(bytes.size()))
        return false;
    qsizetype i = 0;
    for (unsigned char b : bytes)
        if (static_cast<unsigned char>(head[i++]) != b)
            return false;
    return true;
}

} // namespace

// A mark at the start of a line is a character like any other here.
// ASCII lines stay undecoded, which makes a UTF-8 export load much faster;
// fuzz_load_text decodes all.
bool RecodeUtf8Line(QByteArrayView line, QByteArray &recoded)
{
    if (kernels::IsAscii(line.data(), line.size()) && CodePage::ansi().isAsciiCompatible())
        return false;
    QStringDecoder decoder(QStringConverter::Utf8,
                           QStringConverter::Flag::ConvertInitialBom | QStringConverter::Flag::Stateless);
    const QString text = decoder.decode(line);
    recoded = EncodeAnsi(text);
    return true;
}

EncodingKind DetectEncoding(QIODevice &file)
{
    // Reads up to four bytes (a pipe may hand them out one by one), then puts
    // back those after the mark.
    QByteArray head;
    while (head.size() < 4) {
        char byte;
        if (file.read(&byte, 1) != 1)
            break;
        head.append(byte);
    }
    auto skipMark = [&file, &head](qsizetype length) {
        for (qsizetype i = head.size() - 1; i >= length; --i)
            file.ungetChar(head[i]);
    };
    EncodingKind kind = EncodingKind::None;
    qsizetype markLength = 0;
    if (StartsWith(head, {0xEF, 0xBB, 0xBF})) {
        kind = EncodingKind::Utf8;
        markLength = 3;
    } else if (StartsWith(head, {0xFF, 0xFE, 0x00, 0x00})) {
        kind = EncodingKind::Utf32LE;
    } else if (StartsWith(head, {0x00, 0x00, 0xFE, 0xFF})) {
        kind = EncodingKind::Utf32BE;
    } else if (StartsWith(head, {0xFF, 0xFE})) {
        kind = EncodingKind::Utf16LE;
        markLength = 2;
    } else if (StartsWith(head, {0xFE, 0xFF})) {
        kind = EncodingKind::Utf16BE;
        markLength = 2;
    } else if (StartsWith(head, {0x7B, 0x5C, 0x72})) {
        kind = EncodingKind::Rtf;
    }
    skipMark(markLength);
    return kind;
}

LoadResult LoadTextFile(SourceText &lines, const QString &fileName, bool WarnUnicode, Prompter &prompter)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        prompter.inform(FileFailureText(file, fileName));
        return {};
    }
    return LoadTextDevice(lines, file, fileName, WarnUnicode, prompter);
}

LoadResult LoadTextDevice(SourceText &lines, QIODevice &device, const QString &fileName, bool WarnUnicode,
                          Prompter &prompter)
{
    if (IsWorkbookFile(device.peek(8)))
        return LoadWorkbook(lines, device, fileName);
    LoadResult result;
    const EncodingKind kind = DetectEncoding(device);
    bool readOk = true;
    bool completed = true;
    switch (kind) {
    case EncodingKind::Utf32LE:
    case EncodingKind::Utf32BE:
    case EncodingKind::Rtf:
        lines.clear();
        prompter.error(QCoreApplication::translate("TextLoader", "UTF-32 and RTF not supported"));
        return result;
    case EncodingKind::None:
        readOk = ReadUnmarkedLines(device, lines);
        break;
    case EncodingKind::Utf8:
        readOk = ReadUtf8Lines(device, lines);
        break;
    case EncodingKind::Utf16LE:
    case EncodingKind::Utf16BE: {
        const Utf16Result read = ReadUtf16Units(device, lines, kind == EncodingKind::Utf16BE, WarnUnicode, prompter,
                                                result.droppedCharacters);
        readOk = read.readOk;
        completed = read.completed;
        break;
    }
    }
    if (!readOk) {
        // A read error after opening is reported as a failure to open is;
        // nothing half-read is passed on.
        lines.clear();
        prompter.inform(FileFailureText(device, fileName));
        return result;
    }
    result.status = completed ? LoadResult::Status::Loaded : LoadResult::Status::Stopped;
    return result;
}

QString DroppedCharactersText(const QString &fileName, qint64 count)
{
    return QCoreApplication::translate("ValidateFiles", "%1: %2 characters above U+00FF were dropped.")
        .arg(FileNameOnly(fileName), QString::number(count));
}

QString TooLargeText(const QString &fileName)
{
    return QCoreApplication::translate("ValidateFiles", "%1 is too large to convert with the memory available.")
        .arg(FileNameOnly(fileName));
}
