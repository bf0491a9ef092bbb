// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

class QFileDevice;

// Checks made before a file is read or replaced.

// True when both names lead to one existing file: the same canonical path,
// or (where the system has them) the same device and inode, as for a hard
// link or a symbolic link.
bool IsSameFile(const QString &first, const QString &second);

// The first of `inputs` that is the same file as `target`; empty when none.
QString SameFileAmong(const QString &target, const QStringList &inputs);

// True when `path` names something that exists and is not a regular file
// (a folder, a device, a pipe): such a target is never replaced.
bool IsExistingNonRegular(const QString &path);

// The largest a small table (an edited-codes file, a session table) may be.
inline constexpr qint64 MaxTableFileSize = 64LL * 1024 * 1024;

// Why a write or flush of `file` failed: Qt's text, or, where Qt knows no
// reason ("Unknown error"), the system's text for `systemError` (the errno
// taken right after the failing call), such as "No space left on device".
QString WriteFailureReason(const QFileDevice &file, int systemError);
