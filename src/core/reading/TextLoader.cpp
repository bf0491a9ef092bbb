#include "core/reading/TextLoader.h"

#include "core/app/Paths.h"
#include "core/app/Prompter.h"

#include <QFile>
#include <QStringDecoder>

// A first, simple loader: byte-order marks and line breaks as the export
// files need them. Code-page reduction is still to come.

EncodingKind DetectEncoding(QIODevice &file)
{
    const QByteArray head = file.peek(4);
    auto startsWith = [&head](std::initializer_list<unsigned char> bytes) {
        if (head.size() < qsizetype(bytes.size()))
            return false;
        qsizetype i = 0;
        for (unsigned char b : bytes)
            if (static_cast<unsigned char>(head[i++]) != b)
                return false;
        return true;
    };
    if (startsWith({0xEF, 0xBB, 0xBF})) {
        file.skip(3);
        return EncodingKind::Utf8;
    }
    if (startsWith({0xFF, 0xFE, 0x00, 0x00}))
        return EncodingKind::Utf32LE;
    if (startsWith({0x00, 0x00, 0xFE, 0xFF}))
        return EncodingKind::Utf32BE;
    if (startsWith({0xFF, 0xFE})) {
        file.skip(2);
        return EncodingKind::Utf16LE;
    }
    if (startsWith({0xFE, 0xFF})) {
        file.skip(2);
        return EncodingKind::Utf16BE;
    }
    if (startsWith({0x7B, 0x5C, 0x72}))
        return EncodingKind::Rtf;
    return EncodingKind::None;
}

bool LoadTextFile(SourceText &lines, const QString &fileName, bool WarnUnicode, Prompter &prompter,
                  qint64 *droppedCharacters)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        prompter.inform(file.errorString() + QStringLiteral("; the file is ") + FileNameOnly(fileName));
        return false;
    }
    return LoadTextDevice(lines, file, fileName, WarnUnicode, prompter, droppedCharacters);
}

bool LoadTextDevice(SourceText &lines, QIODevice &device, const QString &, bool, Prompter &prompter, qint64 *)
{
    const EncodingKind kind = DetectEncoding(device);
    lines.clear();
    if (kind == EncodingKind::Utf32LE || kind == EncodingKind::Utf32BE || kind == EncodingKind::Rtf) {
        prompter.error(QStringLiteral("UTF-32 and RTF not supported"));
        return false;
    }
    const QByteArray bytes = device.readAll();
    QString text = kind == EncodingKind::None ? QString::fromLatin1(bytes) : QString::fromUtf8(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    if (kind == EncodingKind::None)
        text.replace(u'\r', u'\n');
    else
        text.remove(u'\r');
    if (text.endsWith(u'\n'))
        text.chop(1);
    if (!text.isEmpty() || kind == EncodingKind::Utf8)
        for (const QString &line : text.split(u'\n'))
            lines.append(line);
    return true;
}
