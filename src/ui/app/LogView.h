// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/app/Log.h"

#include <QString>

class QPlainTextEdit;

// The main window's log as a listener of the core's log lines. It keeps the
// last lines only: once more come, the oldest go, and the first line says so.
class LogView : public Log
{
public:
    static constexpr int DefaultMaxLines = 100000;

    // `maxLines` counts the line that says older lines were dropped.
    explicit LogView(QPlainTextEdit *memo, int maxLines = DefaultMaxLines);
    void append(const QString &line) override;
    // Many lines in one edit of the text: each append costs the widget a
    // pass over its layout, which made a long echo of the conversion slow.
    void appendLines(const QStringList &lines) override;

    // The first line once older lines were dropped.
    QString droppedLinesNote() const;

    // The log as plain text, each line ended by a LF.
    QString text() const;

private:
    void dropOldestLines();

    QPlainTextEdit *m_memo;
    int m_maxLines;
};
