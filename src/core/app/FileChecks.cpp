// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app/FileChecks.h"

#include "core/platform/FileIdentity.h"

#include <QFileDevice>
#include <QFileInfo>

// Answers questions about paths from the disk's state at the moment of the call, and words a
// failed write. SameFileAmong rests on IsSameFile, so a target that does not exist yet matches no
// input.
bool IsSameFile(const QString &first, const QString &second)
{
    const QFileInfo a(first);
    const QFileInfo b(second);
    // canonicalFilePath() is empty for a missing file, so two missing paths would otherwise
    // compare equal.
    if (!a.exists() || !b.exists())
        return false;
    return a.canonicalFilePath() == b.canonicalFilePath() || SameFileOnDisk(first, second);
}

QString SameFileAmong(const QString &target, const QStringList &inputs)
{
    for (const QString &input : inputs) {
        if (!input.isEmpty() && IsSameFile(target, input))
            return input;
    }
    return {};
}

bool IsExistingNonRegular(const QString &path)
{
    const QFileInfo info(path);
    return info.exists() && !info.isFile();
}

QString WriteFailureReason(const QFileDevice &file, int systemError)
{
    QString reason = file.errorString();
    // A zero errno has nothing to add, so Qt's text stands, even when empty.
    if (systemError != 0 && (reason.isEmpty() || reason == QLatin1String("Unknown error")))
        return qt_error_string(systemError);
    return reason;
}
