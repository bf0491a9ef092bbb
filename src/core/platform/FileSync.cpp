// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/platform/FileSync.h"

#include <cerrno>
#include <system_error>
#ifdef Q_OS_UNIX
#include <QFile>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

ReplacedFileHold::ReplacedFileHold(const QString &path)
{
#ifdef Q_OS_UNIX
    // Without waiting for a writer, should the name be a pipe's.
    const int handle = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    struct stat status;
    if (handle >= 0 && ::fstat(handle, &status) == 0 && S_ISREG(status.st_mode))
        m_handle = handle;
    else if (handle >= 0)
        ::close(handle);
#else
    Q_UNUSED(path);
#endif
}

ReplacedFileHold::~ReplacedFileHold()
{
#ifdef Q_OS_UNIX
    if (m_handle < 0)
        return;
    // The thread only closes the handle: should the program end first, the
    // system closes it all the same, and frees the old file then.
    try {
        std::thread([handle = m_handle] { ::close(handle); }).detach();
    } catch (const std::system_error &) {
        ::close(m_handle);
    }
#endif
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
