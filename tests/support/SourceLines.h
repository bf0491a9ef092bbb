// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// A source text from plain lines and back, for tests.

#include "core/reading/SourceText.h"

#include <QStringList>

// A text of `lines`, appended one by one as the loader appends lines it
// cannot keep as read.
inline SourceText TextOfLines(const QStringList &lines)
{
    SourceText text;
    for (const QString &line : lines)
        text.append(line);
    return text;
}

// Every line of `text`, in order.
inline QStringList LinesOfText(const SourceText &text)
{
    QStringList lines;
    lines.reserve(text.count());
    for (qsizetype number = 1; number <= text.count(); ++number)
        lines.append(text.line(number));
    return lines;
}
