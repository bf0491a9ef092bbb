// SPDX-License-Identifier: GPL-3.0-or-later
// Replays the inputs kept for a fuzz target (its seeds, and every input a
// fuzzer ever found) with the ordinary compiler, so that a plain build runs
// them as a test too. A target that finds a fault aborts, which fails the test.

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <cstddef>
#include <cstdint>
#include <cstdio>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size);

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    // The empty input and a few bytes every parser must take in its stride.
    for (const QByteArray &input : {QByteArray(), QByteArray("\r\n\t,\""), QByteArray(3, '\xff')})
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(input.constData()), size_t(input.size()));
    int replayed = 3;
    const QDir seeds(QStringLiteral(TALLOWICK_FUZZ_SEEDS));
    for (const QString &name : seeds.entryList(QDir::Files, QDir::Name)) {
        QFile file(seeds.filePath(name));
        if (!file.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(file.fileName()));
            return 1;
        }
        const QByteArray input = file.readAll();
        LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t *>(input.constData()), size_t(input.size()));
        ++replayed;
    }
    std::printf("%d inputs replayed\n", replayed);
    return 0;
}
