// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QFont>
#include <QFontMetrics>
#include <QString>

// The least width a window needs for its title bar to show `title` whole:
// the text in the application's font, bold as many title bars have it, and
// the frame's buttons, three squares about twice the font's height.
inline int TitleBarNeeds(const QString &title)
{
    QFont font = QApplication::font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(title) + 3 * 2 * metrics.height();
}
