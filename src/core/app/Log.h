#pragma once

#include <QString>
#include <QStringList>

// Where the core reports progress and problems: one line at a time.
// Lines that report a problem begin with "*** ", progress lines with "* ".
// The main window's log is one listener, a test's recorder another, the
// command-line tool's standard error a third.
class Log
{
public:
    virtual ~Log() = default;
    // Appends one line; an empty text appends an empty line.
    virtual void append(const QString &line) = 0;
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
