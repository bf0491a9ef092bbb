// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app/ProgramIcon.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace {

// A rounded tile with a timeline of coded events: the same design as the
// installed data/tallowick.svg.
QPixmap paintIcon(int size)
{
    QPixmap pixmap(size, size);
    // A new pixmap starts with undefined contents; clearing it keeps the area outside the rounded
    // corners see-through.
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    // From here on coordinates are on a 64 by 64 grid: at size 16 the factor is 0.25, so a bar 7
    // units high covers 1.75 pixels.
    painter.scale(size / 64.0, size / 64.0);

    QPainterPath tile;
    tile.addRoundedRect(QRectF(2, 2, 60, 60), 12, 12);
    painter.fillPath(tile, QColor(0x2e, 0x5e, 0x8c));

    painter.setPen(Qt::NoPen);
    const struct
    {
        qreal x, y, w;
        QColor color;
    } bars[] = {
        {10, 14, 30, QColor(0xf2, 0xb1, 0x34)},
        {22, 26, 32, QColor(0xe9, 0xed, 0xf1)},
        {14, 38, 22, QColor(0x8f, 0xd1, 0x9e)},
    };
    for (const auto &bar : bars) {
        painter.setBrush(bar.color);
        painter.drawRoundedRect(QRectF(bar.x, bar.y, bar.w, 7), 3, 3);
    }
    // Set after the bars, which are drawn without an outline.
    painter.setPen(QPen(QColor(0xe9, 0xed, 0xf1), 2.5, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(10, 52), QPointF(54, 52));
    return pixmap;
}

} // namespace

QIcon TallowickIcon()
{
    QIcon icon;
    // Each size is painted afresh from the shapes, not scaled from one bitmap.
    for (int size : {16, 24, 32, 48, 64, 128})
        icon.addPixmap(paintIcon(size));
    return icon;
}
