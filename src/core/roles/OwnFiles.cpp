// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/roles/OwnFiles.h"

OwnFile RecogniseOwnFile(QStringView firstLine)
{
    // The headings of the session table's fixed columns; the factors' own
    // headings may follow.
    if (firstLine == u"File name\tSession name\t# lines" || firstLine.startsWith(u"File name\tSession name\t# lines\t"))
        return OwnFile::SessionTable;
    if (firstLine.startsWith(u"Tallowick editted codes saved "))
        return OwnFile::CodesFile;
    if (firstLine.startsWith(u"% File converted by Tallowick "))
        return OwnFile::ConvertedErx;
    return OwnFile::None;
}
