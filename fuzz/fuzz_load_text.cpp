// Arbitrary bytes through the export-file loader. The first byte of the input
// chooses whether dropped UTF-16 characters are asked about (bit 0) and how
// the questions are answered (bits 1..7 in turn: set = Yes, clear = Abort);
// the rest is the file.

#include "core/app/Prompter.h"
#include "core/reading/TextLoader.h"

#include <QBuffer>

#include <cstdint>
#include <cstdlib>

namespace {

class BytePrompter : public Prompter
{
public:
    explicit BytePrompter(unsigned char bits)
        : m_bits(bits)
    {
    }
    Answer confirm(const QString &) override { return Answer::No; }
    Answer warn(const QString &) override { return Answer::No; }
    Answer askYesAbort(const QString &text) override
    {
        if (!text.startsWith(QLatin1String("U-")))
            std::abort();
        const bool yes = (m_bits >> (1 + m_asked++ % 7)) & 1;
        return yes ? Answer::Yes : Answer::Abort;
    }
    void error(const QString &) override { ++errors; }
    void inform(const QString &) override { std::abort(); } // a buffer never fails to read

    int errors = 0;

private:
    unsigned char m_bits;
    int m_asked = 0;
};

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    if (size == 0)
        return 0;
    BytePrompter prompter(data[0]);
    QByteArray bytes(reinterpret_cast<const char *>(data + 1), qsizetype(size - 1));
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::ReadOnly);

    SourceText lines;
    qint64 dropped = -1;
    const bool ok = LoadTextDevice(lines, buffer, QStringLiteral("fuzz.txt"), data[0] & 1, prompter, &dropped);
    Check(dropped >= 0);
    Check(prompter.errors <= 1);
    if (prompter.errors == 1)
        Check(!ok && lines.isEmpty());

    const QStringList list = lines.toStringList();
    Check(list.size() == lines.count());
    qsizetype characters = 0;
    for (qsizetype n = 1; n <= lines.count(); ++n) {
        const QString line = lines.line(n);
        Check(line == list[n - 1]);
        Check(!line.contains(u'\n') && !line.contains(u'\r'));
        characters += line.size();
    }
    Check(characters <= bytes.size());
    return 0;
}
