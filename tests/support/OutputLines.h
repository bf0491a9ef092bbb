// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// The lines of an .erx output as text, for tests: read back from its bytes,
// and written into one as the conversion writes them.

#include "core/reading/AnsiCodePage.h"
#include "core/writer/ErxOutput.h"

#include <QByteArrayList>
#include <QStringList>

// The lines of a finished output, as the file holds them (the declaration's
// closing empty line among them), read in the output code page.
inline QStringList LinesOf(const ErxOutput &output)
{
    QStringList lines = CodePage::ansi().decode(output.bytes()).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast(); // after the last line's break
    return lines;
}

// The same lines in the output code page.
inline QByteArrayList EncodedLines(const QStringList &lines)
{
    QByteArrayList encoded;
    for (const QString &line : lines)
        encoded.append(EncodeOutputText(line));
    return encoded;
}

// Appends `lines` to the session lines of `output`, which is then finished.
inline void AppendLines(ErxOutput &output, const QStringList &lines)
{
    for (const QString &line : lines)
        output.appendLine(EncodeOutputText(line));
    output.finish();
}
