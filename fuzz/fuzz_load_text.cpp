// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes through the export-file loader. The first byte of the input
// chooses whether dropped UTF-16 characters are asked about (bit 0) and how
// the questions are answered (bits 1..7 in turn: set = Yes, clear = Abort);
// the rest is the file. The lines are checked against a plain rendering of
// the reading rules that works on whole texts.

#include "core/app/Prompter.h"
#include "core/reading/AnsiCodePage.h"
#include "core/reading/TextLoader.h"

#include <QBuffer>
#include <QStringDecoder>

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
    Answer askYesAllAbort(const QString &text) override
    {
        if (!text.startsWith(QLatin1String("U-")) || aborted)
            std::abort();
        const bool yes = (m_bits >> (1 + m_asked++ % 7)) & 1;
        aborted = !yes;
        return yes ? Answer::Yes : Answer::Abort;
    }
    void error(const QString &) override { ++errors; }
    void inform(const QString &) override { std::abort(); } // a buffer never fails to read

    int asked() const { return m_asked; }
    int errors = 0;
    bool aborted = false;

private:
    unsigned char m_bits;
    int m_asked = 0;
};

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

// A line's UTF-8 bytes; a mark at its start is a character like any other.
QString Utf8Text(const QByteArray &bytes, bool *valid = nullptr)
{
    QStringDecoder decoder(QStringConverter::Utf8,
                           QStringConverter::Flag::Stateless | QStringConverter::Flag::ConvertInitialBom);
    const QString text = decoder.decode(bytes);
    if (valid)
        *valid = !decoder.hasError();
    return text;
}

QString PlainUtf8Line(QByteArray bytes)
{
    return ReduceToAnsi(Utf8Text(bytes.replace('\r', QByteArray())));
}

// Unmarked text, split at CR LF, LF or CR.
QStringList PlainUnmarked(const QByteArray &bytes)
{
    bool valid = false;
    const QString asUtf8 = Utf8Text(bytes, &valid);
    const bool utf8 = valid && asUtf8.size() < bytes.size();
    QByteArray text = bytes;
    text.replace("\r\n", "\n").replace('\r', '\n');
    QList<QByteArray> parts = text.split('\n');
    if (parts.last().isEmpty())
        parts.removeLast();
    QStringList lines;
    for (const QByteArray &part : parts)
        lines.append(utf8 ? ReduceToAnsi(Utf8Text(part)) : DecodeAnsi(part));
    return lines;
}

// UTF-8 after its mark: the first line always, later ones while bytes remain.
QStringList PlainUtf8(const QByteArray &bytes)
{
    const QList<QByteArray> parts = bytes.split('\n');
    QStringList lines;
    for (qsizetype i = 0; i < parts.size(); ++i)
        if (i == 0 || i + 1 < parts.size() || !parts[i].isEmpty())
            lines.append(PlainUtf8Line(parts[i]));
    return lines;
}

// UTF-16 after its mark, with every question answered Yes.
QStringList PlainUtf16(const QByteArray &bytes, bool bigEndian)
{
    QStringList lines;
    QString current;
    bool pending = false;
    for (qsizetype i = 0; i + 1 < bytes.size(); i += 2) {
        const uchar high = uchar(bytes[bigEndian ? i : i + 1]);
        const uchar low = uchar(bytes[bigEndian ? i + 1 : i]);
        if (high == 0 && (low == 13 || low == 10)) {
            pending = true;
            continue;
        }
        if (pending) {
            lines.append(current);
            current.clear();
            pending = false;
        }
        if (high == 0)
            current.append(QChar(low));
    }
    if (!current.isEmpty())
        lines.append(current);
    return lines;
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
    const LoadResult loaded = LoadTextDevice(lines, buffer, QStringLiteral("fuzz.txt"), data[0] & 1, prompter);
    const bool ok = bool(loaded);
    Check(loaded.droppedCharacters >= prompter.asked());
    Check(prompter.errors <= 1);
    if (prompter.errors == 1)
        Check(loaded.status == LoadResult::Status::Failed && lines.isEmpty());
    Check((loaded.status == LoadResult::Status::Stopped) == prompter.aborted);

    QStringList list;
    qsizetype characters = 0;
    for (qsizetype n = 1; n <= lines.count(); ++n) {
        const QString line = lines.line(n);
        Check(!line.contains(u'\n') && !line.contains(u'\r'));
        characters += line.size();
        list.append(line);
    }
    Check(characters <= bytes.size());

    if (!ok || prompter.asked() > 0)
        return 0;
    QStringList plain;
    if (bytes.startsWith("\xEF\xBB\xBF"))
        plain = PlainUtf8(bytes.mid(3));
    else if (bytes.startsWith("\xFF\xFE"))
        plain = PlainUtf16(bytes.mid(2), false);
    else if (bytes.startsWith("\xFE\xFF"))
        plain = PlainUtf16(bytes.mid(2), true);
    else
        plain = PlainUnmarked(bytes);
    Check(list == plain);
    return 0;
}
