// SPDX-License-Identifier: GPL-3.0-or-later
// Measures the conversion with its output echoed into the main window's log
// (the "Display" option): the log is a real QPlainTextEdit on screen (the
// offscreen platform when none is set), fed through LogView as in the
// program. Without --display the same conversion runs without the echo.
//
//   bench_display [--display] <file>...
//
// Peak memory: run each mode in its own process under /usr/bin/time -v.

#include "BenchPrompter.h"
#include "core/app/ConversionState.h"
#include "core/roles/Validation.h"
#include "core/wizard/TableFilling.h"
#include "core/wizard/WizardTables.h"
#include "core/writer/Convert.h"
#include "ui/app/LogView.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QPlainTextEdit>

#include <cstdio>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QStringList files = app.arguments().mid(1);
    const bool display = files.removeAll(QStringLiteral("--display")) > 0;
    if (files.isEmpty()) {
        std::fprintf(stderr, "usage: bench_display [--display] <file>...\n");
        return 2;
    }
    qint64 inputBytes = 0;
    for (const QString &file : files)
        inputBytes += QFileInfo(file).size();

    // The main window's log, as the program sets it up.
    QPlainTextEdit memo;
    memo.setLineWrapMode(QPlainTextEdit::WidgetWidth);
    memo.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    memo.resize(900, 600);
    memo.show();
    QApplication::processEvents();
    LogView log(&memo);

    ConversionState state;
    state.setDefaultWords();
    // The program's defaults: seconds, one item a line.
    state.RoundIndex = 0;
    state.MaxLineIndex = 0;
    state.ShowConvert = display;
    state.DataFiles = files;
    BenchPrompter prompter;
    NullProgress progress;
    const CheckResult checked = ValidateFiles(state, log, prompter, progress);
    if (!checked) {
        std::fprintf(stderr, "validation failed\n");
        return 1;
    }
    WizardTables tables;
    FillWizardTables(tables, checked.inventories, state);

    QElapsedTimer timer;
    timer.start();
    const ConversionResult result = RunConversion(state, checked.inventories, tables, log, prompter);
    const qint64 converted = timer.nsecsElapsed();
    // The window catches up: layout and painting of what was appended.
    QApplication::processEvents();
    memo.repaint();
    const qint64 shown = timer.nsecsElapsed();
    if (!result.ok)
        return 1;

    std::printf("input %.1f MB, output %lld lines, log %d blocks\n", double(inputBytes) / 1e6,
                qint64(result.output.lineCount()), memo.blockCount());
    std::printf("display %s: conversion %.3f s, with the window updated %.3f s\n", display ? "on" : "off",
                double(converted) / 1e9, double(shown) / 1e9);
    return 0;
}
