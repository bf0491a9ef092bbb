// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringView>

#include <array>
#include <memory>

// A single-byte code page: the character of each of its 256 bytes, and the
// byte of each character it holds.
class CodePage
{
public:
    using Table = std::array<char16_t, 256>;

    explicit CodePage(const Table &chars);
    ~CodePage();
    CodePage(const CodePage &) = delete;
    CodePage &operator=(const CodePage &) = delete;

    // The identity page U+0000..U+00FF, in which UTF-16 files are kept.
    static const CodePage &latin1();
    // The "ANSI" page: the system's on Windows, Windows-1252 elsewhere.
    static const CodePage &ansi();

    const Table &table() const { return m_chars; }
    char16_t toUnicode(unsigned char byte) const { return m_chars[byte]; }
    // The byte that stands for `c`, or -1 when the page lacks it.
    int byteOf(char16_t c) const { return (*m_bytes)[c]; }
    bool holds(char16_t c) const { return (*m_bytes)[c] >= 0; }
    // True when bytes 0..127 are the ASCII characters.
    bool isAsciiCompatible() const { return m_asciiCompatible; }
    // True for the identity page, whose bytes decode with QString::fromLatin1.
    bool isLatin1() const { return m_latin1; }
    // True when no two bytes decode alike: texts are then equal exactly when
    // their bytes are.
    bool isOneToOne() const { return m_oneToOne; }

    QString decode(QByteArrayView bytes) const;
    // Decodes into `into`, reusing its buffer.
    void decodeInto(QByteArrayView bytes, QString &into) const;

private:
    Table m_chars;
    std::unique_ptr<std::array<short, 65536>> m_bytes;
    bool m_asciiCompatible = true;
    bool m_latin1 = true;
    bool m_oneToOne = true;
};

// The 256 characters of the ANSI page, by byte.
const CodePage::Table &AnsiDecodeTable();

// Text in the ANSI page to Unicode.
QString DecodeAnsi(QByteArrayView bytes);

// Any Unicode text reduced to characters of the ANSI page: a character the
// page lacks loses its accents (compatibility decomposition, combining marks
// dropped) and becomes what remains when that is exactly one character of the
// page, and "?" otherwise: "ő" gives "o", "ł" gives "?". Decomposed accents
// are composed first, so "e" + U+0301 gives "é".
QString ReduceToAnsi(QStringView text);

// Any Unicode text in the ANSI page's bytes, reduced as ReduceToAnsi does.
// The result never has more bytes than `text` has UTF-16 units.
QByteArray EncodeAnsi(QStringView text);
