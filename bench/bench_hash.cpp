// SPDX-License-Identifier: GPL-3.0-or-later
// Times HashText, the hash of the core's own tables, against Qt's qHash on
// the fields of export files: every field of the first lines, hashed again
// and again, the best of a few runs, in nanoseconds a field.
//
//   bench_hash <file>... [--lines <n>] [--repeat <n>]

#include "BenchPrompter.h"
#include "core/app/Log.h"
#include "core/app/Text.h"
#include "core/reading/FieldSplitter.h"
#include "core/reading/TextLoader.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>

#include <cstdio>
#include <limits>
#include <utility>
#include <vector>

namespace {

// The fields end to end in one text, as they lie in the lines they come from.
struct FieldTexts
{
    QString text;
    std::vector<std::pair<qsizetype, qsizetype>> spans; // start and length
};

bool CollectFields(const QString &path, qsizetype maxLines, FieldTexts &into)
{
    BenchPrompter prompter;
    SourceText lines;
    if (!LoadTextFile(lines, path, false, prompter))
        return false;
    Fields fields;
    NullLog log;
    QString line;
    for (qsizetype n = 1; n <= qMin(maxLines, lines.count()); ++n) {
        lines.readLine(n, line);
        const int count = qMin(SplitFields(line, fields, log), MaxFields);
        for (int i = 1; i <= count; ++i) {
            into.spans.emplace_back(into.text.size(), fields[i].size());
            into.text.append(fields[i]);
        }
    }
    return true;
}

// The best time of `repeat` runs of `hash` over every field, in nanoseconds.
template<typename Hash>
qint64 BestTime(const FieldTexts &fields, int repeat, Hash hash, size_t &sum)
{
    qint64 best = std::numeric_limits<qint64>::max();
    for (int run = 0; run < repeat; ++run) {
        QElapsedTimer timer;
        timer.start();
        for (int round = 0; round < 10; ++round)
            for (const auto &[start, length] : fields.spans)
                sum += hash(QStringView(fields.text.constData() + start, length));
        best = qMin(best, timer.nsecsElapsed() / 10);
    }
    return best;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    QStringList files;
    qsizetype maxLines = 200000;
    int repeat = 5;
    const QStringList args = app.arguments().mid(1);
    for (qsizetype i = 0; i < args.size(); ++i) {
        if (args.at(i) == QLatin1String("--lines") && i + 1 < args.size())
            maxLines = qMax(1, args.at(++i).toInt());
        else if (args.at(i) == QLatin1String("--repeat") && i + 1 < args.size())
            repeat = qMax(1, args.at(++i).toInt());
        else
            files.append(args.at(i));
    }
    if (files.isEmpty()) {
        std::fprintf(stderr, "usage: bench_hash <file>... [--lines <n>] [--repeat <n>]\n");
        return 2;
    }
    for (const QString &path : files) {
        FieldTexts fields;
        if (!CollectFields(path, maxLines, fields))
            return 1;
        const double count = double(qMax<size_t>(1, fields.spans.size()));
        size_t sum = 0;
        const qint64 ours = BestTime(
            fields, repeat, [](QStringView s) { return size_t(HashText(s)); }, sum);
        const qint64 qts = BestTime(
            fields, repeat, [](QStringView s) { return size_t(qHash(s)); }, sum);
        std::printf("%s: %zu fields of %.1f characters on average\n", qPrintable(path), fields.spans.size(),
                    double(fields.text.size()) / count);
        std::printf("HashText %.2f ns a field, qHash %.2f ns a field (checksum %zx)\n", double(ours) / count,
                    double(qts) / count, sum & 0xFFFF);
    }
    return 0;
}
