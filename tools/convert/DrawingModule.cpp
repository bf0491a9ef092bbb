// SPDX-License-Identifier: GPL-3.0-or-later
#include "DrawingModule.h"

#include "picture/TimelinePicture.h"

#include <QGuiApplication>

#include <numeric>
#include <type_traits>

namespace {

// The width of the longest session in a picture; the others are drawn at
// its scale.
constexpr int TimelinePlotWidth = 1200;

} // namespace

extern "C" Q_DECL_EXPORT QCoreApplication *tallowick_drawing_application(int &argc, char **argv)
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_DARWIN)
    // This has to come before the constructor below, which reads the variable and aborts the
    // process when no platform plugin can start. A variable set to an empty string counts as
    // unset.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") && qEnvironmentVariableIsEmpty("DISPLAY") &&
        qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    // The caller owns the result, and argc and argv must outlive it.
    return new QGuiApplication(argc, argv);
}

extern "C" Q_DECL_EXPORT bool tallowick_save_timeline(const QString &fileName, const Timeline &timeline, QString &error)
{
    const TimelinePicture picture(timeline, QFont(), TimelinePicture::Start::Common);
    // Picks all the sessions in order: three of them give 0, 1, 2.
    QList<int> sessions(timeline.sessions.size());
    std::iota(sessions.begin(), sessions.end(), 0);
    return SaveTimelinePicture(fileName, TimelineSheet(picture, sessions, TimelinePlotWidth), &error);
}

// The tool casts the addresses it looks up by unmangled name, so a changed signature would go
// unnoticed there; here it stops the build.
static_assert(std::is_same_v<decltype(&tallowick_drawing_application), MakeDrawingApplication>);
static_assert(std::is_same_v<decltype(&tallowick_save_timeline), SaveTimelineFunction>);
