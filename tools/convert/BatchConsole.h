// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/app/Log.h"
#include "core/app/Prompter.h"

#include <QElapsedTimer>

// The command-line tool's side of the core's interfaces: log lines and the
// texts of message boxes go to standard error; questions are never asked.

class TerminalProgress;

class StderrLog : public Log
{
public:
    // A progress line that is showing is cleared before each log line, so
    // that the line starts at the left margin.
    void setProgress(TerminalProgress *progress) { m_progress = progress; }
    void append(const QString &line) override;

private:
    TerminalProgress *m_progress = nullptr;
};

// Answers every question without asking: a file without the edited-codes
// header is used, dropped characters are dropped, and duplicate edited codes
// stop the run unless they are allowed. The text of every message box is
// printed as a log line, whatever the answer.
class BatchPrompter : public Prompter
{
public:
    explicit BatchPrompter(Log &log, bool allowDuplicates)
        : m_log(log)
        , m_allowDuplicates(allowDuplicates)
    {
    }
    Answer confirm(const QString &text) override;
    Answer warn(const QString &text) override;
    Answer askYesAllAbort(const QString &text) override;
    void error(const QString &text) override { m_log.append(text); }
    void inform(const QString &text) override { m_log.append(text); }

private:
    Log &m_log;
    bool m_allowDuplicates;
};

// A progress line on standard error, only when it is a terminal and the
// work has taken more than a second.
class TerminalProgress : public Progress
{
public:
    TerminalProgress();
    void begin(const QString &label, qint64 total, int file, int fileCount) override;
    void advance(qint64 done) override;
    void finish() override;
    // Takes the progress line off the terminal; the next advance shows it again.
    void clearLine();

private:
    void show(qint64 done);

    bool m_enabled;
    bool m_shown = false;
    QElapsedTimer m_clock;
    QString m_label; // the file, and which of how many
    qint64 m_total = 0;
    qint64 m_lastShownMs = -1;
};
