// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app/ScreenFit.h"

#include <QDataStream>
#include <QGuiApplication>
#include <QMargins>
#include <QRect>
#include <QScreen>
#include <QWidget>

#include <algorithm>

namespace {

QScreen *screenOf(const QWidget *window)
{
    // A child window is measured against its parent's screen, even when it is visible itself.
    if (const QWidget *parent = window->parentWidget())
        return parent->window()->screen();
    if (window->isVisible())
        return window->screen();
    return QGuiApplication::primaryScreen();
}

QRect availableArea(const QWidget *window)
{
    const QScreen *screen = screenOf(window);
    // Without any screen a fixed area stands in, so callers need no null check.
    return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

// The window manager's frame around the window: known once the window is
// shown; before that, room for a title bar and thin borders.
QMargins frameMargins(const QWidget *window)
{
    if (window->isVisible()) {
        const QRect frame = window->frameGeometry();
        const QRect inner = window->geometry();
        if (frame != inner)
            return {inner.left() - frame.left(), inner.top() - frame.top(), frame.right() - inner.right(),
                    frame.bottom() - inner.bottom()};
    }
    // Also used for a visible window whose frame equals its inner area.
    return {4, 32, 4, 4};
}

} // namespace

QSize SizeOnScreen(const QWidget *window, QSize wanted)
{
    const QRect area = availableArea(window);
    const QMargins frame = frameMargins(window);
    // On a 1024 x 768 area with the estimated margins, the room is 1016 x 732.
    const QSize room(area.width() - frame.left() - frame.right(), area.height() - frame.top() - frame.bottom());
    // The minimum size is applied last and so wins over the room.
    return wanted.boundedTo(room).expandedTo(window->minimumSize());
}

void ResizeToScreen(QWidget *window, QSize wanted)
{
    window->resize(SizeOnScreen(window, wanted));
}

void MoveOnScreen(QWidget *window, QPoint topLeft)
{
    const QRect area = availableArea(window);
    const QMargins frame = frameMargins(window);
    const QSize outer = window->size().grownBy(frame);
    // QRect::right() is left + width - 1, hence the + 1. The outer max lets the left edge win when
    // the frame is wider than the area.
    const int x = std::max(area.left(), std::min(topLeft.x(), area.right() + 1 - outer.width()));
    const int y = std::max(area.top(), std::min(topLeft.y(), area.bottom() + 1 - outer.height()));
    window->move(x, y);
}

void CentreOnScreen(QWidget *window)
{
    const QRect area = availableArea(window);
    const QSize outer = window->size().grownBy(frameMargins(window));
    // QRect::center() rounds down, which the added point makes up for: in a width of 1024 the
    // centre is 511, and a frame 658 wide starts at 511 - 329 + 1 = 183, leaving 183 on both
    // sides.
    MoveOnScreen(window, area.center() - QPoint(outer.width() / 2, outer.height() / 2) + QPoint(1, 1));
}

namespace {

// The frame's rectangle in a geometry from QWidget::saveGeometry, whose
// stream starts with a magic number, a version and that rectangle; invalid
// for anything else.
QRect keptFrame(const QByteArray &geometry)
{
    QDataStream stream(geometry);
    stream.setVersion(QDataStream::Qt_4_0);
    quint32 magic = 0;
    quint16 major = 0;
    quint16 minor = 0;
    QRect frame;
    stream >> magic >> major >> minor >> frame;
    return stream.status() == QDataStream::Ok && magic == 0x1D9D0CB ? frame : QRect();
}

// Whether the frame lies on one of this session's screens, at least in part.
bool isOnSomeScreen(const QRect &frame)
{
    const QList<QScreen *> screens = QGuiApplication::screens();
    return frame.isValid() && std::any_of(screens.begin(), screens.end(), [&](const QScreen *screen) {
               return screen->availableGeometry().intersects(frame);
           });
}

} // namespace

bool RestoreKeptGeometry(QWidget *window, const QByteArray &geometry)
{
    const QRect frame = keptFrame(geometry);
    if (!isOnSomeScreen(frame) || !window->restoreGeometry(geometry))
        return false;
    ResizeToScreen(window, window->size());
    // The frame where it was: a window not shown yet has no frame, and its
    // restored position is that of its inside, which the window manager
    // would take for the frame's and put the window lower by a title bar.
    MoveOnScreen(window, window->isVisible() ? window->pos() : frame.topLeft());
    return true;
}
