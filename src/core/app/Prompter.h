// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

// The message boxes the core may need while it works. The windows answer
// them with real message boxes; tests and the command-line tool answer them
// in advance.
class Prompter
{
public:
    enum class Answer { Ok, Yes, YesToAll, No, Abort };

    virtual ~Prompter() = default;

    // A confirmation with the buttons Yes and No.
    virtual Answer confirm(const QString &text) = 0;
    // A warning with the buttons Yes and No.
    virtual Answer warn(const QString &text) = 0;
    // A question with the buttons Yes, Yes to All and Abort, for one of a
    // run of like cases: Yes to All answers Yes for the rest of the run.
    virtual Answer askYesAllAbort(const QString &text) = 0;
    // An error with the button OK.
    virtual void error(const QString &text) = 0;
    // An information box with the button OK.
    virtual void inform(const QString &text) = 0;
};

// Progress of a pass over the export files (the check, the conversion); the
// windows show a progress dialog, others ignore it or print a line.
class Progress
{
public:
    virtual ~Progress() = default;
    // File `file` (counted from 1) of the pass's `fileCount` begins: `label`
    // names it, and it has `total` units (lines).
    virtual void begin(const QString &label, qint64 total, int file, int fileCount) = 0;
    // `done` units of the current file are finished.
    virtual void advance(qint64 done) = 0;
    // The pass ended, however it ended.
    virtual void finish() = 0;
    // Whether the user asked to stop the pass. The core asks where it
    // reports progress, and then stops cleanly; until finish().
    virtual bool cancelled() const { return false; }
};

class NullProgress : public Progress
{
public:
    void begin(const QString &, qint64, int, int) override {}
    void advance(qint64) override {}
    void finish() override {}
};
