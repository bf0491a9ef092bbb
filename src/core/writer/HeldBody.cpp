// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/writer/HeldBody.h"

#include "core/app/FileChecks.h"
#include "core/platform/HugePages.h"

#include <QDir>
#include <QTemporaryFile>

#include <cerrno>

namespace {

// Chunks gather in blocks that double in size, from this size up to the
// next: a long output is held in few blocks, large enough for huge pages.
constexpr qsizetype FirstBlockSize = qsizetype(256) * 1024;
constexpr qsizetype MaxBlockSize = 8 << 20;

} // namespace

// Defined here, where QTemporaryFile is a complete type, as the unique_ptr needs to delete it.
HeldBody::HeldBody() = default;
HeldBody::~HeldBody() = default;

// Keeps the first reason; later failures do not replace it.
void HeldBody::fail(const QString &reason)
{
    if (m_error.isEmpty())
        m_error = reason;
}

void HeldBody::take(QByteArray &chunk)
{
    // Checked before the chunk is stored: a total of exactly the limit stays in memory, one byte
    // more moves everything to the file.
    if (!m_spill && m_size + chunk.size() > m_memoryLimit)
        spill();
    m_size += chunk.size();
    if (m_spill) {
        // After a failure chunks are dropped, though m_size still counts them; writeTo() then
        // returns false.
        if (m_error.isEmpty()) {
            errno = 0;
            if (m_spill->write(chunk.constData(), chunk.size()) != chunk.size())
                fail(WriteFailureReason(*m_spill, errno));
        }
        return;
    }
    // A chunk goes into the last block only if it fits whole, so a block does not reallocate. A
    // chunk larger than the planned block gets one of its own size.
    if (m_blocks.isEmpty() || m_blocks.last().capacity() - m_blocks.last().size() < chunk.size()) {
        const qsizetype size = m_blocks.isEmpty() ? FirstBlockSize : qMin(MaxBlockSize, 2 * m_blocks.last().capacity());
        QByteArray block;
        ReserveLargeBuffer(block, qMax(size, chunk.size()));
        m_blocks.append(block);
    }
    m_blocks.last().append(chunk);
}

void HeldBody::spill()
{
    const QString folder = m_spillFolder.isEmpty() ? QDir::tempPath() : m_spillFolder;
    // Set before opening, so that even after a failed open take() sees a spill and does not try
    // again.
    m_spill = std::make_unique<QTemporaryFile>(QDir(folder).filePath(QStringLiteral(".tallowick-XXXXXX.part")));
    errno = 0;
    if (!m_spill->open()) {
        fail(WriteFailureReason(*m_spill, errno));
        return;
    }
    for (const QByteArray &block : std::as_const(m_blocks)) {
        errno = 0;
        if (m_spill->write(block) != block.size()) {
            fail(WriteFailureReason(*m_spill, errno));
            break;
        }
    }
    m_blocks.clear();
}

QString HeldBody::spillFileName() const
{
    return m_spill ? m_spill->fileName() : QString();
}

bool HeldBody::writeTo(const std::function<bool(QByteArrayView)> &write, QString *error) const
{
    if (!m_error.isEmpty())
        return false;
    if (!m_spill) {
        for (const QByteArray &block : m_blocks)
            if (!write(block))
                return false;
        return true;
    }
    const auto failed = [error](const QString &reason) {
        if (error)
            *error = reason;
        return false;
    };
    // Cleared so that a failure is not explained by an error left from an earlier call.
    errno = 0;
    if (!m_spill->flush())
        return failed(WriteFailureReason(*m_spill, errno));
    // Read back from the start in pieces of one reused buffer, then leave
    // the file where the next chunk would go.
    QByteArray piece(MaxBlockSize, Qt::Uninitialized);
    bool ok = m_spill->seek(0);
    QString reason;
    while (ok) {
        const qint64 got = m_spill->read(piece.data(), piece.size());
        if (got < 0) {
            reason = m_spill->errorString();
            ok = false;
        }
        // Zero bytes means the end was reached and leaves ok true; a negative count has already
        // set it to false.
        if (got <= 0)
            break;
        ok = write(QByteArrayView(piece.constData(), got));
    }
    m_spill->seek(m_spill->size());
    // When `write` stops the loop, reason is empty and `error` stays untouched; a read error is
    // passed on through failed().
    return ok || reason.isEmpty() ? ok : failed(reason);
}
