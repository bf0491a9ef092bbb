// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QtGlobal>

// What tells one state of a file from another without reading it: which
// file it is (device and inode, where the system has them), its size, and
// the times its contents and its status last changed, as finely as the
// file system keeps them. A file rewritten in place (even to the same size
// with its time of change put back), replaced, cut or extended shows
// another identity.
struct FileIdentity
{
    quint64 device = 0;
    quint64 inode = 0;
    qint64 size = -1;         // -1: no regular file there
    qint64 modified = 0;      // nanoseconds since 1970
    qint64 statusChanged = 0; // likewise

    bool exists() const { return size >= 0; }
    friend bool operator==(const FileIdentity &, const FileIdentity &) = default;
};

// The identity of the file at `path` now; one that does not exist for a
// path that names no regular file.
[[nodiscard]] FileIdentity IdentityOf(const QString &path);

// Whether the two paths name one file of the disk (device and inode, where
// the system has them), whatever kind of file it is and by whatever names
// or links; false where the system does not say.
[[nodiscard]] bool SameFileOnDisk(const QString &first, const QString &second);
