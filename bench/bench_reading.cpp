// SPDX-License-Identifier: GPL-3.0-or-later
// Loads export files and splits every line into fields, and prints how fast.
//
//   bench_reading FILE...

#include "core/app/Log.h"
#include "core/app/Prompter.h"
#include "core/reading/FieldSplitter.h"
#include "core/reading/TextLoader.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>

#include <cstdio>
#include <ctime>

namespace {

// Answers at once, so no question can hold up a timed load. Errors and information go to stderr,
// apart from the table on stdout.
class SilentPrompter : public Prompter
{
public:
    Answer confirm(const QString &) override { return Answer::No; }
    Answer warn(const QString &) override { return Answer::No; }
    Answer askYesAllAbort(const QString &) override { return Answer::YesToAll; }
    void error(const QString &text) override { std::fprintf(stderr, "error: %s\n", qPrintable(text)); }
    void inform(const QString &text) override { std::fprintf(stderr, "inform: %s\n", qPrintable(text)); }
};

// Processor time of this process, which a busy machine does not stretch.
qint64 CpuNanoseconds()
{
    return qint64(double(std::clock()) * 1e9 / CLOCKS_PER_SEC);
}

double MegabytesPerSecond(qint64 bytes, qint64 nanoseconds)
{
    // A megabyte is 1024 x 1024 bytes here, not the 1e6 of bench_convert and bench_validate, so
    // the same speed shows as a number about 5% smaller. An interval too short for the clock gives
    // 0.
    return nanoseconds > 0 ? double(bytes) / (1024.0 * 1024.0) / (double(nanoseconds) / 1e9) : 0.0;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList files = app.arguments().mid(1);
    if (files.isEmpty()) {
        std::fprintf(stderr, "usage: bench_reading FILE...\n");
        return 2;
    }
    std::printf("MB/s by the clock on the wall, and [by processor time]\n");
    std::printf("%-30s %6s %9s %16s %16s %16s\n", "file", "MB", "lines", "load MB/s", "split MB/s", "both MB/s");
    for (const QString &path : files) {
        const qint64 bytes = QFileInfo(path).size();
        SilentPrompter prompter;
        SourceText lines;
        QElapsedTimer timer;
        timer.start();
        const qint64 cpuStart = CpuNanoseconds();
        // One file that cannot be loaded ends the run; the rows of the files before it are already
        // printed.
        if (!LoadTextFile(lines, path, false, prompter))
            return 1;
        const qint64 loadNs = timer.nsecsElapsed();
        const qint64 loadCpu = CpuNanoseconds() - cpuStart;

        timer.restart();
        const qint64 splitStart = CpuNanoseconds();
        Fields fields;
        NullLog log;
        QString line;
        qint64 fieldCount = 0;
        // Lines are numbered from 1, so the last one is count() itself.
        for (qsizetype n = 1; n <= lines.count(); ++n) {
            lines.readLine(n, line);
            fieldCount += SplitFields(line, fields, log);
        }
        const qint64 splitNs = timer.nsecsElapsed();
        const qint64 splitCpu = CpuNanoseconds() - splitStart;
        // Gives the wall rate and then the processor rate in brackets, each padded to five places,
        // which makes 13 characters for rates below 100000 and fits the columns of 16.
        auto both = [bytes](qint64 wall, qint64 cpu) {
            return QStringLiteral("%1 [%2]")
                .arg(MegabytesPerSecond(bytes, wall), 5, 'f', 0)
                .arg(MegabytesPerSecond(bytes, cpu), 5, 'f', 0);
        };

        std::printf("%-30s %6.1f %9lld %16s %16s %16s\n", qPrintable(QFileInfo(path).fileName()),
                    double(bytes) / (1024.0 * 1024.0), static_cast<long long>(lines.count()),
                    qPrintable(both(loadNs, loadCpu)), qPrintable(both(splitNs, splitCpu)),
                    qPrintable(both(loadNs + splitNs, loadCpu + splitCpu)));
        // Shows the row at once, even when stdout is a pipe and would otherwise hold it back until
        // its buffer fills or the program ends.
        std::fflush(stdout);
        if (fieldCount == 0)
            std::printf("(no fields)\n");
    }
    return 0;
}
