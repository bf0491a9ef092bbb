// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app/FileChecks.h"

#include <QFileDevice>
#include <QFileInfo>

#if defined(Q_OS_UNIX)
#include <sys/stat.h>
#endif

bool IsSameFile(const QString &first, const QString &second)
{
    const QFileInfo a(first);
    const QFileInfo b(second);
    if (!a.exists() || !b.exists())
        return false;
    if (a.canonicalFilePath() == b.canonicalFilePath())
        return true;
#if defined(Q_OS_UNIX)
    struct stat sa
    {
    };
    struct stat sb
    {
    };
    if (::stat(QFile::encodeName(first).constData(), &sa) == 0 &&
        ::stat(QFile::encodeName(second).constData(), &sb) == 0)
        return sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino;
#endif
    return false;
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
    if (systemError != 0 && (reason.isEmpty() || reason == QLatin1String("Unknown error")))
        return qt_error_string(systemError);
    return reason;
}
