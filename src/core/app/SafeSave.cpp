#include "core/app/SafeSave.h"

#include "core/app/FileChecks.h"

#include <QSaveFile>

#include <cerrno>
#ifdef Q_OS_UNIX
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
    m_handle = fileHandle >= 0 ? ::dup(fileHandle) : -1;
#else
    Q_UNUSED(fileHandle);
#endif
}

SyncBehind::~SyncBehind()
{
    if (m_thread.joinable()) {
        {
            const std::lock_guard<std::mutex> lock(m_lock);
            m_stop = true;
        }
        m_wake.notify_one();
        m_thread.join();
    }
#ifdef Q_OS_UNIX
    if (m_handle >= 0)
        ::close(m_handle);
#endif
}

void SyncBehind::written()
{
    if (m_handle < 0)
        return;
    {
        const std::lock_guard<std::mutex> lock(m_lock);
        m_pending = true;
    }
    if (!m_thread.joinable())
        m_thread = std::thread([this] { run(); });
    else
        m_wake.notify_one();
}

void SyncBehind::run()
{
#ifdef Q_OS_UNIX
    std::unique_lock<std::mutex> lock(m_lock);
    for (;;) {
        m_wake.wait(lock, [this] { return m_pending || m_stop; });
        if (m_stop)
            return;
        m_pending = false;
        lock.unlock();
        // A failure shows again in the commit's own sync, which reports it.
#ifdef Q_OS_LINUX
        ::fdatasync(m_handle);
#else
        ::fsync(m_handle);
#endif
        lock.lock();
    }
#endif
}
