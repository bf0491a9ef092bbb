// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/writer/TargetFile.h"

#include "core/app/FileChecks.h"
#include "core/platform/FileSync.h"
#include "core/writer/ErxOutput.h"

#include <QSaveFile>

#include <cerrno>

namespace {

// Bytes written into the target before the system is asked to make them
// durable (on a second thread).
constexpr qint64 WriteBackStep = 4 << 20;

} // namespace

TargetFile::TargetFile() = default;
TargetFile::~TargetFile() = default;

bool TargetFile::open(const QString &path)
{
    auto file = std::make_unique<QSaveFile>(path);
    if (!file->open(QIODevice::WriteOnly))
        return false;
    m_file = std::move(file);
    m_path = path;
    m_written = 0;
    m_writtenBack = 0;
    return true;
}

void TargetFile::take(QByteArray &chunk)
{
    if (!m_error.isEmpty())
        return;
    errno = 0;
    if (m_file->write(chunk.constData(), chunk.size()) != chunk.size()) {
        m_error = WriteFailureReason(*m_file, errno);
        return;
    }
    m_written += chunk.size();
    startWriteBack();
}

void TargetFile::startWriteBack()
{
    if (m_written - m_writtenBack < WriteBackStep)
        return;
    if (!m_file->flush()) // the commit reports the error
        return;
    if (!m_syncBehind)
        m_syncBehind = std::make_unique<SyncBehind>(m_file->handle());
    m_syncBehind->written();
    m_writtenBack = m_written;
}

bool TargetFile::commit(QString *errorText)
{
    if (!m_file)
        return false;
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
        const ReplacedFileHold replaced(m_path);
        errno = 0;
        if (!m_file->commit())
            reason = WriteFailureReason(*m_file, errno);
    }
    m_file.reset();
    if (!reason.isEmpty() && errorText)
        *errorText = SaveErrorText(m_path, reason);
    return reason.isEmpty();
}
