// SPDX-License-Identifier: GPL-3.0-or-later
// Measures how a code set grows with many distinct codes: a million behavior
// codes added in sorted order and in random order, then read once, as a pass
// over a huge export with that many behaviors does.
//
//   bench_codeset [--count <n>]

#include "core/app/CodeSet.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRandomGenerator>
#include <QStringList>

#include <algorithm>
#include <cstdio>

namespace {

double secondsToAdd(const QStringList &codes)
{
    QElapsedTimer clock;
    clock.start();
    CodeSet set;
    for (const QString &code : codes)
        set.add(code);
    const qsizetype size = set.texts().size(); // the pass ends: the set is read
    const double seconds = double(clock.nsecsElapsed()) / 1e9;
    if (size != codes.size())
        std::fprintf(stderr, "lost codes: %lld of %lld\n", qlonglong(size), qlonglong(codes.size()));
    return seconds;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    int count = 1000000;
    const QStringList arguments = QCoreApplication::arguments();
    const qsizetype at = arguments.indexOf(QStringLiteral("--count"));
    if (at > 0 && at + 1 < arguments.size())
        count = arguments.at(at + 1).toInt();

    QStringList codes;
    codes.reserve(count);
    for (int i = 0; i < count; ++i)
        codes.append(QStringLiteral("Behavior %1 look").arg(i, 7, 10, QLatin1Char('0')));
    CodeSet order;
    std::sort(codes.begin(), codes.end(),
              [&order](const QString &a, const QString &b) { return order.compare(a, b) < 0; });
    const double sorted = secondsToAdd(codes);
    std::shuffle(codes.begin(), codes.end(), *QRandomGenerator::global());
    const double random = secondsToAdd(codes);
    std::printf("%d distinct codes: sorted order %.2f s, random order %.2f s (%.1f times)\n", count, sorted, random,
                random / sorted);
    return 0;
}
