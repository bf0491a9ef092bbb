// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app/Paths.h"

namespace {
// Cuts path texts by scanning back from the end, without looking at the disk.
bool isFolderSeparator(QChar c)
{
    return c == u'\\' || c == u'/';
}
} // namespace

QString StripExt(QStringView path)
{
    for (qsizetype i = path.size() - 1; i >= 0; --i) {
        const QChar c = path[i];
        if (c == u'.')
            return path.left(i).toString();
        // A dot further left belongs to a folder: "a.b/c" stays whole.
        if (isFolderSeparator(c) || c == u':')
            break;
    }
    return path.toString();
}

QString FileNameOnly(QStringView path)
{
    // A path ending in a separator gives an empty name.
    qsizetype start = path.size();
    while (start > 0 && !isFolderSeparator(path[start - 1]))
        --start;
    return path.mid(start).toString();
}
