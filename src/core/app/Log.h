// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>

// Where the core reports progress and problems: one line at a time.
// Lines that report a problem begin with "*** ", progress lines with "* ";
// problem() and note() add those marks, so that a message's text is a
// whole sentence of its own. The main window's log is one listener, a
// test's recorder another, the command-line tool's standard error a third.
class Log
{
public:
    virtual ~Log() = default;
    // Appends one line; an empty text appends an empty line.
    virtual void append(const QString &line) = 0;
    // Appends a problem: "*** " and the text.
    void problem(const QString &text) { append(QStringLiteral("*** ") + text); }
    // Appends a line of progress: "* " and the text.
    void note(const QString &text) { append(QStringLiteral("* ") + text); }
    // Appends several lines in order, as append() would one by one. A
    // listener that pays for each call (a window) takes them in one go.
    virtual void appendLines(const QStringList &lines);
};

// Keeps every line it is given; for tests and for callers that collect lines.
class RecordingLog : public Log
{
public:
    void append(const QString &line) override { lines.append(line); }
    QStringList lines;
};

// Swallows every line.
class NullLog : public Log
{
public:
    void append(const QString &) override {}
};

// Hands the lines it is given on to another log in blocks, in order: for a
// run that logs a great many lines. What it holds goes on when a block is
// full, at flush() and when it is destroyed; flush before anything else
// reports to the user (a message box), so that the log is complete by then.
class BlockLog : public Log
{
public:
    static constexpr qsizetype DefaultBlockLines = 4096;

    explicit BlockLog(Log &target, qsizetype blockLines = DefaultBlockLines);
    ~BlockLog() override;
    BlockLog(const BlockLog &) = delete;
    BlockLog &operator=(const BlockLog &) = delete;

    void append(const QString &line) override;
    void flush();

private:
    Log &m_target;
    qsizetype m_blockLines;
    QStringList m_held;
};
