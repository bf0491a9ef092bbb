// SPDX-License-Identifier: GPL-3.0-or-later
// Measures both passes over export files: the validation pass and the
// conversion (and optionally the save), in MB/s of input.
//
//   bench_convert --make <megabytes> <file>   writes a synthetic export file
//   bench_convert <file>... [--save <out.erx>] [--repeat <n>]
//
// Peak memory: run under /usr/bin/time -v.

#include "BenchPrompter.h"
#include "core/app/ConversionState.h"
#include "core/app/Log.h"
#include "core/app/Prompter.h"
#include "core/roles/Validation.h"
#include "core/wizard/TableFilling.h"
#include "core/wizard/WizardTables.h"
#include "core/writer/Convert.h"
#include "core/writer/ErxOutput.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <cstdio>
#include <ctime>

namespace {

// Drops the text of each line and keeps a count, so that neither storing nor printing log lines
// adds to the timed passes.
class CountingLog : public Log
{
public:
    void append(const QString &) override { ++lines; }
    qint64 lines = 0;
};

// A file shaped like a real export: a preamble, the full heading line of
// seventeen columns, sessions of a few thousand events of six subjects, ten
// behaviors and a modifier, Start/Stop pairs, points and a few comments.
bool makeExport(qint64 megabytes, const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    QByteArray out;
    out += "Observation export\r\nProject: synthetic\r\n\r\n";
    out += "Date_Time_Absolute_dmy_hmsf,Date_dmy,Time_Absolute_hms,Time_Absolute_f,Time_Relative_hmsf,"
           "Time_Relative_hms,Time_Relative_f,Time_Relative_sf,Duration_sf,Result_Container,Observation,"
           "Event_Log,Subject,Behavior,Modifier_1,Event_Type,Comment\r\n";
    const char *behaviors[] = {"Desengagement", "Impatient behavior", "Play", "Look", "Cry", "Walk", "Sit",
                               "Talk",          "Point at",           "Rest"};
    const char *modifiers[] = {"", "Adult related", "Task(s) related", "Other(s) related"};
    // The fixed seed makes the same size give the same bytes each time, so the rates of different
    // runs are for the same input.
    QRandomGenerator random(42);
    // A megabyte is 1e6 bytes, as in megabytesPerSecond(). The preamble and the heading are not
    // counted in written, so the file ends a little above the target. A size that is no number
    // reads as 0 and leaves those opening lines alone.
    const qint64 target = megabytes * 1000 * 1000;
    qint64 written = 0;
    int session = 0;
    while (written < target) {
        ++session;
        qint64 ms = 0;
        const int events = 1000 + int(random.bounded(4000));
        for (int i = 0; i < events && written < target; ++i) {
            ms += 1 + random.bounded(3000);
            const int subject = 1 + int(random.bounded(6));
            const int behavior = int(random.bounded(10));
            const int modifier = int(random.bounded(4));
            const quint32 kind = random.bounded(5);
            // Of the five values two give a start, two a stop and one a point. Each line draws its
            // own, whatever the lines before it drew.
            const char *type = kind < 2 ? "State start" : kind < 4 ? "State stop" : "Point";
            const qint64 s = ms / 1000;
            char line[512];
            // For ms = 3723004, s is 3723: the relative time reads 01:02:03.004 and the seconds
            // column 3723.004. The absolute hour is fixed at 17, so that column shows 17:02:03.004
            // and starts over after an hour. snprintf returns the length of the full text and
            // append() below relies on it, so a longer format must still fit the 512 bytes.
            const int n = std::snprintf(
                line, sizeof line,
                "26-08-2019 17:%02lld:%02lld.%03lld,26-08-2019,17:%02lld:%02lld,%03lld,%02lld:%02lld:%02lld.%03lld,"
                "%02lld:%02lld:%02lld,%03lld,%lld.%03lld,0,Results,Obs%04d (Paper),Event log,e%d,%s,%s,%s,%s\r\n",
                (s / 60) % 60, s % 60, ms % 1000, (s / 60) % 60, s % 60, ms % 1000, s / 3600, (s / 60) % 60, s % 60,
                ms % 1000, s / 3600, (s / 60) % 60, s % 60, ms % 1000, s, ms % 1000, session, subject,
                behaviors[behavior], modifiers[modifier], type, random.bounded(40) == 0 ? "note" : "");
            out.append(line, n);
            written += n;
        }
        // Handing over the text in pieces of about 1 MiB keeps a large file from being built whole
        // in memory.
        if (out.size() > (1 << 20)) {
            file.write(out);
            out.clear();
        }
    }
    file.write(out);
    return file.flush();
}

// Processor time of this process, which a busy machine does not stretch.
qint64 cpuNanoseconds()
{
    // Multiplied as a double: at a million ticks a second, the product would pass the range of
    // qint64 after about two and a half hours.
    return qint64(double(std::clock()) * 1e9 / CLOCKS_PER_SEC);
}

// An interval too short for the clock to see gives 0 instead of a division by zero. 50000000 bytes
// in 250000000 ns give 200.
double megabytesPerSecond(qint64 bytes, qint64 nanoseconds)
{
    return nanoseconds > 0 ? double(bytes) / 1e6 / (double(nanoseconds) / 1e9) : 0.0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    // Writes a file only with exactly these three arguments; with any other count, --make is read
    // as a file name below.
    if (args.size() == 3 && args.at(0) == QLatin1String("--make"))
        return makeExport(args.at(1).toLongLong(), args.at(2)) ? 0 : 1;

    QString savePath;
    int repeat = 1;
    QStringList files;
    for (qsizetype i = 0; i < args.size(); ++i) {
        // An option that comes last, without a value, is taken as a file name. A repeat that is no
        // number reads as 0 and is raised to 1.
        if (args.at(i) == QLatin1String("--save") && i + 1 < args.size())
            savePath = args.at(++i);
        else if (args.at(i) == QLatin1String("--repeat") && i + 1 < args.size())
            repeat = qMax(1, args.at(++i).toInt());
        else
            files.append(args.at(i));
    }
    if (files.isEmpty()) {
        std::fprintf(stderr,
                     "usage: bench_convert --make <MB> <file> | bench_convert <file>... [--save <out>] "
                     "[--repeat <n>]\n");
        return 2;
    }
    qint64 inputBytes = 0;
    for (const QString &file : files)
        inputBytes += QFileInfo(file).size();

    for (int round = 1; round <= repeat; ++round) {
        // A new state for each round, so that nothing one round leaves in it reaches the next.
        ConversionState state;
        state.setDefaultWords();
        state.RoundIndex = 2;
        state.MaxLineIndex = 1;
        state.DataFiles = files;
        CountingLog log;
        BenchPrompter prompter;
        NullProgress progress;

        QElapsedTimer timer;
        timer.start();
        qint64 cpuStart = cpuNanoseconds();
        const CheckResult checked = ValidateFiles(state, log, prompter, progress);
        if (!checked) {
            std::fprintf(stderr, "validation failed\n");
            return 1;
        }
        const qint64 validated = timer.nsecsElapsed();
        const qint64 validatedCpu = cpuNanoseconds() - cpuStart;

        // Filled between the two timed passes and counted in neither: it needs the inventories of
        // the validation, and the conversion needs the tables.
        WizardTables tables;
        FillWizardTables(tables, checked.inventories, state);
        timer.restart();
        cpuStart = cpuNanoseconds();
        const ConversionResult result = RunConversion(state, checked.inventories, tables, log, prompter);
        const qint64 converted = timer.nsecsElapsed();
        const qint64 convertedCpu = cpuNanoseconds() - cpuStart;
        if (!result.ok)
            return 1;

        // Stays 0 without --save, and the report below then leaves the save time out.
        qint64 saved = 0;
        if (!savePath.isEmpty()) {
            timer.restart();
            QString error;
            if (!SaveErxFile(savePath, result.output, &error)) {
                std::fprintf(stderr, "%s\n", qPrintable(error));
                return 1;
            }
            saved = timer.nsecsElapsed();
        }
        std::printf("input %.1f MB, %lld sessions, output %.1f MB in %lld lines\n", double(inputBytes) / 1e6,
                    qint64(checked.inventories.sessionCount()), double(result.output.byteCount()) / 1e6,
                    qint64(result.output.lineCount()));
        // The combined rate comes from the summed times, not from the mean of the two rates: 100
        // MB validated in 1 s and converted in 0.5 s give 100, 200 and 67 MB/s.
        std::printf("validation %.3f s (%.0f MB/s), conversion %.3f s (%.0f MB/s), both %.3f s (%.0f MB/s)",
                    double(validated) / 1e9, megabytesPerSecond(inputBytes, validated), double(converted) / 1e9,
                    megabytesPerSecond(inputBytes, converted), double(validated + converted) / 1e9,
                    megabytesPerSecond(inputBytes, validated + converted));
        if (saved)
            std::printf(", save %.3f s", double(saved) / 1e9);
        std::printf("\nby processor time: validation %.0f MB/s, conversion %.0f MB/s, both %.0f MB/s\n",
                    megabytesPerSecond(inputBytes, validatedCpu), megabytesPerSecond(inputBytes, convertedCpu),
                    megabytesPerSecond(inputBytes, validatedCpu + convertedCpu));
    }
    return 0;
}
