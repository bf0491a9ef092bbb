// SPDX-License-Identifier: GPL-3.0-or-later
// Measures the validation pass alone over export files, in MB/s of input
// and lines per second, the best of a few runs.
//
//   bench_validate <file>... [--repeat <n>]
//
// Synthetic exports come from the conversion benchmark's generator.

#include "BenchPrompter.h"
#include "core/app/ConversionState.h"
#include "core/app/Log.h"
#include "core/app/Prompter.h"
#include "core/roles/Validation.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>

#include <cstdio>
#include <limits>

namespace {

// Keeps only the problem lines, to print them once.
class ProblemLog : public Log
{
public:
    void append(const QString &line) override
    {
        // The first twenty are kept and the rest dropped, so a file full of problems fills neither
        // the memory nor the screen.
        if (line.startsWith(QLatin1String("***")) && problems.size() < 20)
            problems.append(line);
    }
    QStringList problems;
};

// Adds up the totals announced by begin() and ignores the steps of the progress itself. A pass
// that calls begin() more than once gives the sum of its totals.
class LineCounter : public Progress
{
public:
    void begin(const QString &, qint64 total, int, int) override { lines += total; }
    void advance(qint64) override {}
    void finish() override {}
    qint64 lines = 0;
};

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList files;
    int repeat = 3;
    const QStringList args = app.arguments().mid(1);
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--repeat") && i + 1 < args.size())
            repeat = qMax(1, args.at(++i).toInt());
        else
            files.append(args.at(i));
    }
    if (files.isEmpty()) {
        std::fprintf(stderr, "usage: bench_validate <file>... [--repeat <n>]\n");
        return 2;
    }
    qint64 bytes = 0;
    for (const QString &file : files)
        bytes += QFileInfo(file).size();

    qint64 best = std::numeric_limits<qint64>::max();
    ConversionState state;
    for (int run = 0; run < repeat; ++run) {
        // Each run starts from a new state, so none profits from what an earlier one left in it.
        state = ConversionState();
        state.setDefaultWords();
        state.DataFiles = files;
        ProblemLog log;
        BenchPrompter prompter;
        LineCounter progress;
        QElapsedTimer timer;
        timer.start();
        const CheckResult checked = ValidateFiles(state, log, prompter, progress);
        const bool ok = checked.allOk;
        const Inventories &found = checked.inventories;
        // The clock is read before the report is printed, so writing it is not timed. The least
        // time counts, since other work on the machine can lengthen a run but hardly shorten it.
        best = qMin(best, timer.nsecsElapsed());
        // Reported from the first run alone, as the later ones read the same files. A result that
        // is not OK is printed as such, and the benchmark still goes on and returns 0.
        if (run == 0) {
            for (const QString &line : log.problems)
                std::fprintf(stderr, "%s\n", qPrintable(line));
            std::printf("%s: %lld lines, %lld sessions, %lld actors, %lld behaviors, %lld modifiers\n",
                        ok ? "OK" : "not OK", progress.lines, qint64(found.sessionCount()),
                        qint64(found.ActorCodes.size()), qint64(found.BehaviorCodes.size()),
                        qint64(found.ModifierCodes.size()));
        }
    }
    const double seconds = double(best) / 1e9;
    std::printf("best of %d: %.3f s, %.1f MB/s\n", repeat, seconds, double(bytes) / 1e6 / seconds);
    return 0;
}
