// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/app/Prompter.h"

#include <cstdio>

// The benchmarks' answers: every question gets its "go on" answer, and
// errors and information are printed.
class BenchPrompter : public Prompter
{
public:
    Answer confirm(const QString &) override { return Answer::Yes; }
    Answer warn(const QString &) override { return Answer::No; }
    Answer askYesAllAbort(const QString &) override { return Answer::YesToAll; }
    void error(const QString &text) override { std::fprintf(stderr, "error: %s\n", qPrintable(text)); }
    void inform(const QString &text) override { std::fprintf(stderr, "info: %s\n", qPrintable(text)); }
};
