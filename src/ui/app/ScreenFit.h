// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QPoint>
#include <QSize>

class QWidget;

// Every window opens at the size it was laid out for, in logical pixels,
// unless its screen is smaller: then it shrinks (its tables and text areas
// take the loss and scroll) so that the window with its frame lies within
// the screen's available area, never under a panel or off the edge.

// The window's own area (without the frame) that fits on its screen,
// at most `wanted`.
QSize SizeOnScreen(const QWidget *window, QSize wanted);

// Resizes the window to `wanted`, shrunk to fit its screen.
void ResizeToScreen(QWidget *window, QSize wanted);

// Moves the window so that its frame's top left is at `topLeft`, or as near
// to it as keeps the whole frame on the screen.
void MoveOnScreen(QWidget *window, QPoint topLeft);

// Centres the window's frame on its screen's available area.
void CentreOnScreen(QWidget *window);

// Gives the window the size and place kept from QWidget::saveGeometry,
// unless they put its frame on no screen of this session (a monitor since
// unplugged): then it keeps what it has and the result is false. A window
// partly off its screen, or larger than it, comes back whole on it.
bool RestoreKeptGeometry(QWidget *window, const QByteArray &geometry);
