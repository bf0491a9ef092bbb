// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app/SafeSave.h"

#include "core/app/FileChecks.h"
#include "core/platform/FileSync.h"

#include <QSaveFile>

#include <cerrno>

// Writes through a QSaveFile, which replaces the file at the path only on commit; each step that
// can fail turns its error into the reason.
bool SaveFileSafely(const QString &path, const std::function<bool(QSaveFile &)> &write, QString &reason)
{
    QSaveFile file(path);
    // A stale errno from earlier work would otherwise pass for this step's cause.
    errno = 0;
    if (!file.open(QIODevice::WriteOnly)) {
        reason = WriteFailureReason(file, errno);
        return false;
    }
    errno = 0;
    if (!write(file) || !file.flush()) {
        reason = WriteFailureReason(file, errno);
        // Comes after the reason is taken, since cleaning up may change errno.
        file.cancelWriting();
        return false;
    }
    const ReplacedFileHold replaced(path);
    errno = 0;
    if (!file.commit()) {
        reason = WriteFailureReason(file, errno);
        return false;
    }
    return true;
}
