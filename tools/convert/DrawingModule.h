// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

class QCoreApplication;
struct Timeline;

// --timeline draws with Qt Gui, whose forty libraries would take half the
// start of every run of the tool: the drawing lives in a module of its own
// (tallowick-drawing), which the tool opens only for a run that asks for a
// picture. These are the module's two functions, looked up by name.

// The application of a run that draws: a QGuiApplication, on the offscreen
// platform when there is no display to connect to and no platform is asked
// for.
using MakeDrawingApplication = QCoreApplication *(*)(int &argc, char **argv);
inline constexpr char MakeDrawingApplicationName[] = "tallowick_drawing_application";

// Draws every session of `timeline`, one panel under another and their
// times lined up, into `fileName` (.png or .svg); false, with `error` set,
// when it cannot be saved.
using SaveTimelineFunction = bool (*)(const QString &fileName, const Timeline &timeline, QString &error);
inline constexpr char SaveTimelineName[] = "tallowick_save_timeline";
