// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QChar>
#include <QRandomGenerator>
#include <QString>
#include <QStringList>

// A made-up line for tests that compare two ways of reading lines: `fields`
// fields, each of up to two of `pieces` (which may hold quotes and
// separators), joined by tabs one time in `tabsOneIn`, else by `separator`.
inline QString RandomLine(QRandomGenerator &random, const QStringList &pieces, int fields, QChar separator,
                          int tabsOneIn)
{
    const QChar joint = random.bounded(tabsOneIn) == 0 ? QChar(u'\t') : separator;
    QStringList texts;
    for (; fields > 0; --fields) {
        QString text;
        for (int length = random.bounded(3); length > 0; --length)
            text += pieces.at(random.bounded(int(pieces.size())));
        texts.append(text);
    }
    return texts.join(joint);
}
