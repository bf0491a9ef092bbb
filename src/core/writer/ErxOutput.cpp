// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/writer/ErxOutput.h"

#include "core/app/SafeSave.h"
#include "core/platform/HugePages.h"
#include "core/reading/AnsiCodePage.h"
#include "core/writer/TargetFile.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>

#include <cstring>
#include <utility>

// Builds the output file from finished lines and saves it. Lines are gathered with their CR LF
// into a chunk, and full chunks go to the current sink: the held body, a file being written
// directly, or a sink given from outside. A held output keeps its declaration apart and joins it
// on at the save, while a directly written file gets it first, through the same path as the
// session lines. A sink must be chosen before the first line, and finish() must come before a held
// output is read or saved; commitFile() calls it itself.
QString SaveErrorText(const QString &path, const QString &reason)
{
    return QCoreApplication::translate("SaveErxFile", "Cannot save %1: %2").arg(QDir::toNativeSeparators(path), reason);
}

QByteArray EncodeOutputText(QStringView text)
{
    return EncodeAnsi(text);
}

ErxOutput::ErxOutput()
    : m_held(std::make_unique<HeldBody>())
    , m_sink(m_held.get())
{
}

// Defined here because destroying the members needs the full TargetFile type, which the header
// only declares.
ErxOutput::~ErxOutput() = default;
// m_sink stays right after a move, since the sinks live on the heap and only their owners change.
// The object moved from still points at a sink it no longer owns, so it may only be assigned to or
// destroyed.
ErxOutput::ErxOutput(ErxOutput &&other) noexcept = default;
ErxOutput &ErxOutput::operator=(ErxOutput &&other) noexcept = default;

void ErxOutput::appendLine(QByteArrayView line)
{
    const qsizetype chunkBytes = m_sink->chunkBytes();
    // Fewer than chunkBytes are pending when a line comes in, so with 256 bytes to spare a line of
    // up to 255 bytes and its CR LF fit without growing.
    const qsizetype room = chunkBytes + 256;
    if (m_pending.size() < room) {
        // A buffer is taken from the sink only when nothing is gathered, or the pending bytes
        // would be lost.
        if (m_pendingSize == 0)
            m_pending = m_sink->spareBuffer();
        if (m_pending.capacity() < room)
            ReserveLargeBuffer(m_pending, room);
        m_pending.resize(room);
    }
    // A line longer than the room left (the chunk is handed on once it
    // passes chunkBytes, so lines are seldom this long) grows it.
    const qsizetype at = m_pendingSize;
    // The 2 is for CR LF: a line of 5 bytes put at 10 moves the end to 17.
    m_pendingSize = at + line.size() + 2;
    if (m_pendingSize > m_pending.size())
        m_pending.resize(m_pendingSize + room);
    // One copy into the room made for it, not two appends.
    char *out = m_pending.data() + at;
    if (!line.isEmpty()) // an empty line may have no bytes at all
        std::memcpy(out, line.data(), size_t(line.size()));
    out[line.size()] = '\r';
    out[line.size() + 1] = '\n';
    ++m_bodyCount;
    if (m_pendingSize >= chunkBytes)
        handOnPending();
}

void ErxOutput::handOnPending()
{
    // Makes a second finish() harmless and keeps empty chunks from the sink.
    if (m_pendingSize == 0)
        return;
    // The sink goes by the array's size, so the unused room is cut off first.
    m_pending.resize(m_pendingSize);
    m_pendingSize = 0;
    // Counted before the call, as the sink may take the buffer over.
    m_bodyBytes += m_pending.size();
    m_sink->take(m_pending);
    m_pending.resize(0);
}

void ErxOutput::finish()
{
    handOnPending();
}

void ErxOutput::handOnTo(std::unique_ptr<OutputSink> sink)
{
    // The sink given before, if there was one, is destroyed here, so m_sink is set anew at once.
    m_handedOn = std::move(sink);
    m_sink = m_handedOn.get();
}

void ErxOutput::appendBodyBytes(QByteArray &chunk)
{
    // Lines gathered here came before the chunk and must reach the sink first to keep the order.
    handOnPending();
    m_bodyBytes += chunk.size();
    m_sink->take(chunk);
}

namespace {

// Lines joined into one block as they come, each followed by CR LF.
class JoinedLines : public LineTarget
{
public:
    explicit JoinedLines(QByteArray &block)
        : m_block(block)
    {
    }
    void appendLine(QByteArrayView line) override
    {
        m_block += line;
        m_block += "\r\n";
        ++count;
    }
    qsizetype count = 0;

private:
    QByteArray &m_block;
};

} // namespace

void ErxOutput::setDeclaration(const LineMaker &makeDeclaration)
{
    m_declaration.clear();
    JoinedLines lines(m_declaration);
    makeDeclaration(lines);
    m_declarationBytes = m_declaration.size();
    m_declarationCount = lines.count;
}

void ErxOutput::setDeclaration(const QByteArrayList &lines)
{
    setDeclaration([&lines](LineTarget &target) {
        for (const QByteArray &line : lines)
            target.appendLine(line);
    });
}

bool ErxOutput::beginFile(const QString &path, const LineMaker &makeDeclaration)
{
    // m_bodyCount includes lines still pending, so even one line not yet handed on refuses the
    // file.
    if (m_bodyCount > 0 || m_target)
        return false;
    auto target = std::make_unique<TargetFile>();
    if (!target->open(path))
        return false;
    m_target = std::move(target);
    m_sink = m_target.get();
    m_declaration.clear();
    // The declaration's lines go into the file the way session lines do, a
    // chunk at a time; then they are counted as the declaration's.
    makeDeclaration(*this);
    // The last piece must be counted before the counters move. A declaration of 4 lines and 120
    // bytes then leaves the body counters at 0, while lineCount() and byteCount() still include
    // it.
    handOnPending();
    m_declarationCount = std::exchange(m_bodyCount, 0);
    m_declarationBytes = std::exchange(m_bodyBytes, 0);
    if (m_target->hasFailed()) {
        clear(); // drops the file unwritten
        return false;
    }
    return true;
}

bool ErxOutput::isWritingTo(const QString &path) const
{
    return m_target && m_target->path() == path;
}

bool ErxOutput::commitFile(QString *errorText)
{
    if (!m_target)
        return false;
    // The last partial chunk has to be in the file before it is put in place.
    finish();
    const bool committed = m_target->commit(errorText);
    m_target.reset();
    // Done whether or not the commit worked, since m_sink would otherwise point at the target just
    // destroyed.
    m_sink = m_held.get();
    return committed;
}

bool ErxOutput::writeBody(const std::function<bool(QByteArrayView)> &write, QString *error) const
{
    Q_ASSERT(m_pendingSize == 0); // finished
    return m_sink == m_held.get() && m_held->writeTo(write, error);
}

QByteArray ErxOutput::bytes() const
{
    QByteArray all;
    all.reserve(byteCount());
    all += m_declaration;
    if (!writeBody([&all](QByteArrayView piece) {
            all += piece;
            return true;
        }))
        all.truncate(m_declaration.size());
    return all;
}

void ErxOutput::clear()
{
    // Read before the assignment below, which replaces the held body that keeps both settings.
    const QString folder = spillFolder();
    const qsizetype limit = memoryLimit();
    *this = ErxOutput();
    setSpillFolder(folder);
    setMemoryLimit(limit);
}

namespace {

bool writeParts(const QString &path, const QByteArray &head, const ErxOutput *output, QString *errorText,
                const SaveProgressFunction &progress = {})
{
    QString reason;
    QString bodyError;
    // The head is counted once: with a head of 100 bytes and a byteCount() of 1100, the total is
    // 100 + 1000.
    const qint64 total = head.size() + (output ? output->byteCount() - output->declarationBytes().size() : 0);
    qint64 written = 0;
    bool stopped = false;
    const auto goOn = [&](qint64 more) {
        written += more;
        stopped = progress && !progress(written, total);
        return !stopped;
    };
    const bool ok = SaveFileSafely(
        path,
        [&](QSaveFile &file) {
            // The first call reports 0 bytes, so a save can be stopped before anything is written.
            if (!goOn(0) || file.write(head) != head.size() || !goOn(head.size()))
                return false;
            if (!output)
                return true;
            QString readError;
            const bool done = output->writeBody(
                [&](QByteArrayView part) {
                    return file.write(part.data(), part.size()) == part.size() && goOn(part.size());
                },
                &readError);
            // A temporary file that failed says why.
            bodyError = readError.isEmpty() ? output->errorString() : readError;
            return done;
        },
        reason);
    // An empty text tells a stopped save from a failed one. The body's own error goes before the
    // general reason.
    if (!ok && errorText)
        *errorText = stopped ? QString() : SaveErrorText(path, bodyError.isEmpty() ? reason : bodyError);
    return ok;
}

} // namespace

bool SaveErxFile(const QString &path, const ErxOutput &output, QString *errorText, const SaveProgressFunction &progress)
{
    return writeParts(path, output.declarationBytes(), &output, errorText, progress);
}
