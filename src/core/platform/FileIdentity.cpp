// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/platform/FileIdentity.h"

#ifdef Q_OS_UNIX
#include <QFile>

#include <sys/stat.h>
#else
#include <QFileInfo>
#endif

namespace {

#ifdef Q_OS_UNIX
// Builds a file's identity from its status alone, and compares two paths by the same means. On
// Unix both go through stat, which follows symbolic links, so a link counts as its target.
qint64 nanoseconds(const struct timespec &time)
{
    // Widened before multiplying, so that a 32-bit count of seconds cannot overflow; 2 s and 5 ns
    // give 2000000005.
    return qint64(time.tv_sec) * 1000000000 + qint64(time.tv_nsec);
}
#endif

} // namespace

FileIdentity IdentityOf(const QString &path)
{
    FileIdentity identity;
#ifdef Q_OS_UNIX
    struct stat status
    {
    };
    // A directory or a failed call returns the defaults, whose size of -1 makes exists() false.
    if (::stat(QFile::encodeName(path).constData(), &status) != 0 || !S_ISREG(status.st_mode))
        return identity;
    identity.device = quint64(status.st_dev);
    identity.inode = quint64(status.st_ino);
    identity.size = qint64(status.st_size);
#ifdef Q_OS_MACOS
    identity.modified = nanoseconds(status.st_mtimespec);
    identity.statusChanged = nanoseconds(status.st_ctimespec);
#else
    identity.modified = nanoseconds(status.st_mtim);
    identity.statusChanged = nanoseconds(status.st_ctim);
#endif
#else
    // Elsewhere the times come in milliseconds, without the file's index.
    const QFileInfo info(path);
    if (!info.isFile())
        return identity;
    identity.size = info.size();
    identity.modified = info.fileTime(QFileDevice::FileModificationTime).toMSecsSinceEpoch() * 1000000;
    identity.statusChanged = info.fileTime(QFileDevice::FileMetadataChangeTime).toMSecsSinceEpoch() * 1000000;
#endif
    return identity;
}

bool SameFileOnDisk(const QString &first, const QString &second)
{
#ifdef Q_OS_UNIX
    struct stat a
    {
    };
    struct stat b
    {
    };
    // An inode number is unique only within its device, so both must match. A path that cannot be
    // examined gives false, even against itself.
    return ::stat(QFile::encodeName(first).constData(), &a) == 0 &&
        ::stat(QFile::encodeName(second).constData(), &b) == 0 && a.st_dev == b.st_dev && a.st_ino == b.st_ino;
#else
    Q_UNUSED(first);
    Q_UNUSED(second);
    return false;
#endif
}
