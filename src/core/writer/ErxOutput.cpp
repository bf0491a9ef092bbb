// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/writer/ErxOutput.h"

#include "core/app/FileChecks.h"
#include "core/app/SafeSave.h"
#include "core/platform/FileSync.h"

#include "core/parallel/Tuning.h"
#include "core/platform/HugePages.h"
#include "core/reading/AnsiCodePage.h"

#include <QCoreApplication>
#include <QDir>
#include <QSaveFile>
#include <QTemporaryFile>

#include <cerrno>
#include <cstring>
#include <utility>

namespace {

// Characters collected before a chunk is encoded.
constexpr qsizetype ChunkSize = qsizetype(64) * 1024;
// Encoded chunks gather in blocks that double in size up to this one: a
// long output is held in few blocks, large enough for huge pages.
constexpr qsizetype MaxBlockSize = 8 << 20;
// Bytes written into the target before the system is asked to make them
// durable (on a second thread).
constexpr qint64 WriteBackStep = 4 << 20;

QString SaveErrorText(const QString &path, const QString &reason)
{
    return QCoreApplication::translate("SaveErxFile", "Cannot save %1: %2").arg(QDir::toNativeSeparators(path), reason);
}

} // namespace

QByteArray EncodeOutputText(QStringView text)
{
    return EncodeAnsi(text);
}

ErxOutput::ErxOutput() = default;

ErxOutput::~ErxOutput() = default;
ErxOutput::ErxOutput(ErxOutput &&other) noexcept = default;
ErxOutput &ErxOutput::operator=(ErxOutput &&other) noexcept = default;

void ErxOutput::appendLine(QByteArrayView line)
{
    const qsizetype chunkSize = m_sink ? PartChunkBytes : ChunkSize;
    const qsizetype room = chunkSize + 256;
    if (m_pending.size() < room) {
        if (m_spare && m_pendingSize == 0)
            m_pending = m_spare();
        if (m_pending.capacity() < room)
            ReserveLargeBuffer(m_pending, room);
        m_pending.resize(room);
    }
    // A line longer than the room left (the chunk is handed on once it
    // passes chunkSize, so lines are seldom this long) grows it.
    const qsizetype at = m_pendingSize;
    m_pendingSize = at + line.size() + 2;
    if (m_pendingSize > m_pending.size())
        m_pending.resize(m_pendingSize + room);
    // One copy into the room made for it (two appends cost four times as much).
    char *out = m_pending.data() + at;
    std::memcpy(out, line.data(), size_t(line.size()));
    out[line.size()] = '\r';
    out[line.size() + 1] = '\n';
    ++m_bodyCount;
    if (m_pendingSize >= chunkSize)
        encodePending();
}

void ErxOutput::encodePending() const
{
    if (m_pendingSize == 0)
        return;
    m_pending.resize(m_pendingSize);
    m_pendingSize = 0;
    if (m_sink) {
        m_bodyBytes += m_pending.size();
        m_sink(std::exchange(m_pending, QByteArray()));
        return;
    }
    storeBody(m_pending);
    m_pending.resize(0);
}

void ErxOutput::storeBody(QByteArrayView bytes) const
{
    if (m_file) {
        m_bodyBytes += bytes.size();
        if (m_error.isEmpty()) {
            errno = 0;
            if (m_file->write(bytes.data(), bytes.size()) != bytes.size())
                fail(WriteFailureReason(*m_file, errno));
            else
                startWriteBack();
        }
        return;
    }
    if (!m_spill && m_bodyBytes + bytes.size() > m_memoryLimit && !spill())
        return;
    m_bodyBytes += bytes.size();
    if (m_spill) {
        if (m_error.isEmpty()) {
            errno = 0;
            if (m_spill->write(bytes.data(), bytes.size()) != bytes.size())
                fail(WriteFailureReason(*m_spill, errno));
        }
        return;
    }
    if (m_body.isEmpty() || m_body.last().capacity() - m_body.last().size() < bytes.size()) {
        const qsizetype size = m_body.isEmpty() ? 4 * ChunkSize : qMin(MaxBlockSize, 2 * m_body.last().capacity());
        QByteArray block;
        ReserveLargeBuffer(block, qMax(size, bytes.size()));
        m_body.append(block);
    }
    m_body.last().append(bytes);
}

// Moves the blocks held so far to a new temporary file, where every later
// block goes too.
bool ErxOutput::spill() const
{
    const QString folder = m_spillFolder.isEmpty() ? QDir::tempPath() : m_spillFolder;
    auto file = std::make_unique<QTemporaryFile>(QDir(folder).filePath(QStringLiteral(".tallowick-XXXXXX.part")));
    errno = 0;
    if (!file->open()) {
        m_spill = std::move(file);
        fail(WriteFailureReason(*m_spill, errno));
        return true;
    }
    m_spill = std::move(file);
    for (const QByteArray &block : std::as_const(m_body)) {
        errno = 0;
        if (m_spill->write(block) != block.size()) {
            fail(WriteFailureReason(*m_spill, errno));
            break;
        }
    }
    m_body.clear();
    return true;
}

QString ErxOutput::spillFileName() const
{
    return m_spill ? m_spill->fileName() : QString();
}

void ErxOutput::fail(const QString &reason) const
{
    if (m_error.isEmpty())
        m_error = reason;
}

void ErxOutput::setDeclaration(const QByteArrayList &lines)
{
    m_declaration.clear();
    for (const QByteArray &line : lines) {
        m_declaration += line;
        m_declaration += "\r\n";
    }
    m_declarationCount = lines.size();
}

void ErxOutput::appendBodyBytes(QByteArrayView bytes)
{
    encodePending();
    storeBody(bytes);
}

bool ErxOutput::beginFile(const QString &path, const QByteArrayList &declaration)
{
    if (m_bodyCount > 0 || m_file)
        return false;
    auto file = std::make_unique<QSaveFile>(path);
    if (!file->open(QIODevice::WriteOnly))
        return false;
    setDeclaration(declaration);
    if (file->write(m_declaration) != m_declaration.size())
        return false;
    m_file = std::move(file);
    m_filePath = path;
    m_writtenBack = 0;
    return true;
}

void ErxOutput::startWriteBack() const
{
    const qint64 written = m_declaration.size() + m_bodyBytes;
    if (written - m_writtenBack < WriteBackStep)
        return;
    if (!m_file->flush()) // the commit reports the error
        return;
    if (!m_syncBehind)
        m_syncBehind = std::make_unique<SyncBehind>(m_file->handle());
    m_syncBehind->written();
    m_writtenBack = written;
}

bool ErxOutput::isWritingTo(const QString &path) const
{
    return m_file && m_filePath == path;
}

bool ErxOutput::commitFile(QString *errorText)
{
    if (!m_file)
        return false;
    encodePending();
    QString reason = m_error;
    if (reason.isEmpty()) {
        errno = 0;
        if (!m_file->flush())
            reason = WriteFailureReason(*m_file, errno);
    }
    if (m_syncBehind) {
        // A file that cannot be synced at all is saved as QSaveFile saves
        // it; a sync that failed otherwise lost bytes on their way to the
        // disk, and the system tells no later sync.
        m_syncBehind->stop();
        const int error = m_syncBehind->error();
        if (reason.isEmpty() && error != 0 && error != EINVAL && error != ENOTSUP && error != EOPNOTSUPP)
            reason = qt_error_string(error);
        m_syncBehind.reset();
    }
    if (!reason.isEmpty()) {
        m_file->cancelWriting();
    } else {
        const ReplacedFileHold replaced(m_filePath);
        errno = 0;
        if (!m_file->commit())
            reason = WriteFailureReason(*m_file, errno);
    }
    m_file.reset();
    if (!reason.isEmpty() && errorText)
        *errorText = SaveErrorText(m_filePath, reason);
    return reason.isEmpty();
}

bool ErxOutput::writeBody(const std::function<bool(QByteArrayView)> &write) const
{
    encodePending();
    if (!m_error.isEmpty() || m_file)
        return false;
    if (!m_spill) {
        for (const QByteArray &block : std::as_const(m_body))
            if (!write(block))
                return false;
        return true;
    }
    errno = 0;
    if (!m_spill->flush()) {
        fail(WriteFailureReason(*m_spill, errno));
        return false;
    }
    // Read back from the start in pieces of one reused buffer, then leave
    // the file where the next block would go.
    QByteArray piece(MaxBlockSize, Qt::Uninitialized);
    bool ok = m_spill->seek(0);
    while (ok) {
        const qint64 got = m_spill->read(piece.data(), piece.size());
        if (got < 0) {
            fail(m_spill->errorString());
            ok = false;
        }
        if (got <= 0)
            break;
        ok = write(QByteArrayView(piece.constData(), got));
    }
    m_spill->seek(m_spill->size());
    return ok;
}

bool ErxOutput::isSpilled() const
{
    encodePending();
    return m_spill != nullptr;
}

qsizetype ErxOutput::byteCount() const
{
    encodePending();
    return m_declaration.size() + m_bodyBytes;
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
    m_declaration.clear();
    m_declarationCount = 0;
    m_pending.clear();
    m_pendingSize = 0;
    m_body.clear();
    m_bodyBytes = 0;
    m_spill.reset();
    m_syncBehind.reset();
    m_file.reset();
    m_filePath.clear();
    m_error.clear();
    m_bodyCount = 0;
}

namespace {

bool writeParts(const QString &path, const QByteArray &head, const ErxOutput *output, QString *errorText,
                const SaveProgressFunction &progress = {})
{
    QString reason;
    QString bodyError;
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
            if (!goOn(0) || file.write(head) != head.size() || !goOn(head.size()))
                return false;
            if (!output)
                return true;
            const bool done = output->writeBody([&](QByteArrayView part) {
                return file.write(part.data(), part.size()) == part.size() && goOn(part.size());
            });
            bodyError = output->errorString(); // a temporary file that failed says why
            return done;
        },
        reason);
    if (!ok && errorText)
        *errorText = stopped ? QString() : SaveErrorText(path, bodyError.isEmpty() ? reason : bodyError);
    return ok;
}

} // namespace

bool SaveErxFile(const QString &path, const ErxOutput &output, QString *errorText, const SaveProgressFunction &progress)
{
    return writeParts(path, output.declarationBytes(), &output, errorText, progress);
}
