// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <functional>

// Runs `action` on the next modal dialog (of that object name, when one is
// given) once it is shown, so a test can
// drive a dialog that the code under test opens with exec(). The watch ends
// with `context` (give the window under test), and a dialog the action left
// open (a failed check inside it) is closed so the test cannot hang.
inline void whenModalShown(QObject *context, std::function<void(QWidget *)> action, int timeoutMs = 5000,
                           const QString &objectName = QString())
{
    auto *timer = new QTimer(context);
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, timer, [timer, clock, action, timeoutMs, objectName]() {
        QWidget *modal = QApplication::activeModalWidget();
        if (modal && modal->isVisible() && (objectName.isEmpty() || modal->objectName() == objectName)) {
            timer->stop();
            timer->deleteLater();
            QPointer<QWidget> guard(modal);
            action(modal);
            if (guard && guard->isVisible() && QApplication::activeModalWidget() == guard)
                guard->close();
        } else if (clock->elapsed() > timeoutMs) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start();
}

// The same for the next modal dialog of the given object name.
inline void whenDialogShown(QObject *context, const QString &objectName, std::function<void(QWidget *)> action)
{
    whenModalShown(context, std::move(action), 5000, objectName);
}
