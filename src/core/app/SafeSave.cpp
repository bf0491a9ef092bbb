#include "core/app/SafeSave.h"

#include "core/app/FileChecks.h"

#include <QSaveFile>

#include <cerrno>
#include <system_error>
#ifdef Q_OS_UNIX
#include <fcntl.h>
#include <unistd.h>
#endif

bool SaveFileSafely(const QString &path, const std::function<bool(QSaveFile &)> &write, QString &reason)
{
    QSaveFile file(path);
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        reason = WriteFailureReason(file, errno);
        return false;
    }
    errno = 0;
    if (!write(file) || !file.flush()) {
        reason = WriteFailureReason(file, errno);
        file.cancelWriting();
        return false;
    }
    errno = 0;
    if (!file.commit()) {
        reason = WriteFailureReason(file, errno);
        return false;
    }
    return true;
}

SyncBehind::SyncBehind(int fileHandle)
{
#ifdef Q_OS_UNIX
    // Not handed on to programs started meanwhile.
    m_handle = fileHandle >= 0 ? ::fcntl(fileHandle, F_DUPFD_CLOEXEC, 0) : -1;
#else
    Q_UNUSED(fileHandle);
#endif
}

SyncBehind::~SyncBehind()
{
    stop();
#ifdef Q_OS_UNIX
    if (m_handle >= 0)
        ::close(m_handle);
#endif
}

void SyncBehind::stop()
{
    if (!m_thread.joinable())
        return;
    {
        const std::lock_guard<std::mutex> lock(m_lock);
        m_stop = true;
    }
    m_wake.notify_one();
    m_thread.join();
}

void SyncBehind::written()
{
    if (m_handle < 0 || m_stop)
        return;
    {
        const std::lock_guard<std::mutex> lock(m_lock);
        m_pending = true;
    }
    if (m_thread.joinable()) {
        m_wake.notify_one();
        return;
    }
    try {
        m_thread = std::thread([this] { run(); });
    } catch (const std::system_error &) {
        // No thread to be had: the commit's sync does all the waiting.
        m_stop = true;
    }
}

void SyncBehind::run()
{
#ifdef Q_OS_UNIX
    std::unique_lock<std::mutex> lock(m_lock);
    for (;;) {
        m_wake.wait(lock, [this] { return m_pending || m_stop; });
        // Bytes written before the stop are synced all the same, so that
        // their failure is known.
        if (!m_pending)
            return;
        m_pending = false;
        lock.unlock();
#ifdef Q_OS_LINUX
        const int synced = ::fdatasync(m_handle);
#else
        const int synced = ::fsync(m_handle);
#endif
        const int error = synced == 0 ? 0 : errno;
        lock.lock();
        if (m_error == 0)
            m_error = error;
    }
#endif
}
