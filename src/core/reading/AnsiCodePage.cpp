// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/reading/AnsiCodePage.h"

#include "core/platform/SystemDefaults.h"

#include <QChar>

namespace {

CodePage::Table Latin1Table()
{
    CodePage::Table table{};
    for (int byte = 0; byte < 256; ++byte)
        table[byte] = char16_t(byte);
    return table;
}

// Windows-1252: Latin-1 but for 0x80..0x9F, where the five bytes that name no
// character stand for the C1 controls of the same number, as Windows has them.
CodePage::Table Windows1252Table()
{
    CodePage::Table table = Latin1Table();
    static constexpr char16_t high[32] = {
        0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
        0x2039, 0x0152, 0x008D, 0x017D, 0x008F, 0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
        0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,
    };
    for (int i = 0; i < 32; ++i)
        table[0x80 + i] = high[i];
    return table;
}

bool IsMark(char32_t codePoint)
{
    switch (QChar::category(codePoint)) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return true;
    default:
        return false;
    }
}

// The page's stand-in for one code point it lacks: what is left of its
// compatibility decomposition without combining marks, when that is one
// character of the page; "?" otherwise.
char16_t StandIn(QStringView codePoint, const CodePage &page)
{
    const QString decomposed = codePoint.toString().normalized(QString::NormalizationForm_KD);
    char32_t kept = 0;
    int count = 0;
    for (qsizetype i = 0; i < decomposed.size(); ++i) {
        char32_t c = decomposed[i].unicode();
        if (QChar::isHighSurrogate(c) && i + 1 < decomposed.size() && decomposed[i + 1].isLowSurrogate()) {
            c = QChar::surrogateToUcs4(decomposed[i].unicode(), decomposed[i + 1].unicode());
            ++i;
        }
        if (IsMark(c))
            continue;
        kept = c;
        ++count;
    }
    if (count == 1 && kept < 0x10000 && page.holds(char16_t(kept)))
        return char16_t(kept);
    return u'?';
}

bool AllHeld(QStringView text, const CodePage &page)
{
    for (QChar c : text)
        if (!page.holds(c.unicode()))
            return false;
    return true;
}

} // namespace

CodePage::CodePage(const Table &chars)
    : m_chars(chars)
    , m_bytes(std::make_unique<std::array<short, 65536>>())
{
    m_bytes->fill(-1);
    // The first byte of a character wins, should two bytes decode alike.
    for (int byte = 255; byte >= 0; --byte) {
        if (chars[byte] == u'\uFFFD' || (*m_bytes)[chars[byte]] >= 0)
            m_oneToOne = false;
        if (chars[byte] != u'\uFFFD')
            (*m_bytes)[chars[byte]] = short(byte);
    }
    for (int byte = 0; byte < 256; ++byte) {
        if (chars[byte] != char16_t(byte)) {
            m_latin1 = false;
            if (byte < 128)
                m_asciiCompatible = false;
        }
    }
}

CodePage::~CodePage() = default;

const CodePage &CodePage::latin1()
{
    static const CodePage page(Latin1Table());
    return page;
}

const CodePage &CodePage::ansi()
{
    // The system's page where it has one, else Windows-1252.
    static const CodePage page = [] {
        CodePage::Table table{};
        return CodePage(SystemCodePage(table) ? table : Windows1252Table());
    }();
    return page;
}

QString CodePage::decode(QByteArrayView bytes) const
{
    QString text;
    decodeInto(bytes, text);
    return text;
}

void CodePage::decodeInto(QByteArrayView bytes, QString &into) const
{
    into.resize(bytes.size());
    char16_t *out = reinterpret_cast<char16_t *>(into.data());
    const auto *in = reinterpret_cast<const unsigned char *>(bytes.data());
    const qsizetype size = bytes.size();
    // Most lines are plain ASCII, which every page but the identity one
    // takes as it is: widen every byte at once (a loop the compiler turns
    // into vector code), and look up only lines that have a byte above 127.
    unsigned char seen = 0;
    for (qsizetype i = 0; i < size; ++i) {
        out[i] = in[i];
        seen |= in[i];
    }
    if (m_latin1 || (seen < 0x80 && m_asciiCompatible))
        return;
    for (qsizetype i = 0; i < size; ++i)
        out[i] = m_chars[in[i]];
}

const CodePage::Table &AnsiDecodeTable()
{
    return CodePage::ansi().table();
}

QString DecodeAnsi(QByteArrayView bytes)
{
    return CodePage::ansi().decode(bytes);
}

QString ReduceToAnsi(QStringView text)
{
    const CodePage &page = CodePage::ansi();
    if (AllHeld(text, page))
        return text.toString();
    // Composing first keeps "e" + U+0301 as "é"; a composition that would
    // lengthen the text (a few scripts) is not used, so that the result
    // never outgrows the text.
    QString composed = text.toString().normalized(QString::NormalizationForm_C);
    if (composed.size() > text.size())
        composed = text.toString();
    QString reduced;
    reduced.reserve(composed.size());
    for (qsizetype i = 0; i < composed.size(); ++i) {
        const QChar c = composed[i];
        if (page.holds(c.unicode())) {
            reduced.append(c);
            continue;
        }
        const qsizetype length =
            c.isHighSurrogate() && i + 1 < composed.size() && composed[i + 1].isLowSurrogate() ? 2 : 1;
        reduced.append(QChar(StandIn(QStringView(composed).mid(i, length), page)));
        i += length - 1;
    }
    return reduced;
}

QByteArray EncodeAnsi(QStringView text)
{
    const CodePage &page = CodePage::ansi();
    // Nearly all text is ASCII, which an ASCII-compatible page takes as it
    // is: narrow every unit at once (vector code), and take the careful way
    // only when a unit above 127 was seen.
    if (page.isAsciiCompatible()) {
        QByteArray bytes(text.size(), Qt::Uninitialized);
        char *out = bytes.data();
        const char16_t *in = text.utf16();
        char16_t seen = 0;
        for (qsizetype i = 0; i < text.size(); ++i) {
            out[i] = char(in[i]);
            seen |= in[i];
        }
        if (seen < 0x80)
            return bytes;
    }
    QString reduced;
    if (!AllHeld(text, page)) {
        reduced = ReduceToAnsi(text);
        text = reduced;
    }
    QByteArray bytes(text.size(), Qt::Uninitialized);
    char *out = bytes.data();
    for (qsizetype i = 0; i < text.size(); ++i)
        out[i] = char(page.byteOf(text[i].unicode()));
    return bytes;
}
