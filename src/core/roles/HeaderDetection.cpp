// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/roles/HeaderDetection.h"

#include "core/app/ConversionState.h"
#include "core/app/Text.h"
#include "core/reading/AnsiCodePage.h"
#include "core/reading/CellFields.h"
#include "core/reading/FieldSplitter.h"
#include "core/reading/SourceText.h"

#include <algorithm>
#include <array>

namespace {

char lowerByte(char byte)
{
    return byte >= 'A' && byte <= 'Z' ? char(byte + ('a' - 'A')) : byte;
}

// A word, as found in lower-cased text, in the bytes of `page`; empty when
// the page lacks one of its characters (no line kept in the page holds it).
QByteArray wordBytes(QStringView word, const CodePage &page)
{
    QByteArray bytes(word.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < word.size(); ++i) {
        const int byte = page.byteOf(word[i].unicode());
        if (byte < 0)
            return QByteArray();
        bytes[i] = char(byte);
    }
    return bytes;
}

// Whether `bytes`, lower-cased as text is (A to Z only), hold `word` (of
// wordBytes); never an empty word, as ContainsWord.
bool containsLowered(QByteArrayView bytes, QByteArrayView word)
{
    if (word.isEmpty() || word.size() > bytes.size())
        return false;
    const auto same = [](char a, char b) { return lowerByte(a) == b; };
    return std::search(bytes.begin(), bytes.end(), word.begin(), word.end(), same) != bytes.end();
}

// Whether a line's lower-cased text holds the three header words.
bool hasHeaderWords(QStringView lowerLine, const ConversionState &state)
{
    return ContainsWord(lowerLine, state.HeaderWords[HeaderTime]) &&
        ContainsWord(lowerLine, state.HeaderWords[HeaderBehavior]) &&
        ContainsWord(lowerLine, state.HeaderWords[HeaderType]);
}

bool isHeaderLine(const QString &lowerLine, int fieldCount, const ConversionState &state)
{
    return fieldCount >= 3 && hasHeaderWords(lowerLine, state);
}

// The three header words in a page's bytes, made once for a whole search:
// whether a line's bytes hold them all, told without decoding or copying
// the line, so that a long line that is no header costs no text.
class HeaderWordBytes
{
public:
    HeaderWordBytes(const ConversionState &state, const CodePage &page)
        : m_words{wordBytes(state.HeaderWords[HeaderTime], page), wordBytes(state.HeaderWords[HeaderBehavior], page),
                  wordBytes(state.HeaderWords[HeaderType], page)}
    {
    }
    bool heldBy(QByteArrayView line) const
    {
        return std::all_of(m_words.begin(), m_words.end(),
                           [line](const QByteArray &word) { return containsLowered(line, word); });
    }

private:
    std::array<QByteArray, 3> m_words;
};

// The headings of a header line as the rules look at them, lower-cased:
// whether heading k holds a word, and whether it ends in "hms". Of the
// line's text, or of its bytes in a page that holds them.
struct TextHeadings
{
    const Fields &fields;
    bool holds(int k, QStringView word) const { return ContainsWord(fields[k], word); }
    bool endsInHms(int k) const { return fields[k].endsWith(QLatin1String("hms")); }
};

struct ByteHeadings
{
    const ByteFields &fields;
    const CodePage &page;
    bool holds(int k, QStringView word) const { return containsLowered(fields[k], wordBytes(word, page)); }
    bool endsInHms(int k) const
    {
        const QByteArrayView field = fields[k];
        return field.size() >= 3 && lowerByte(field[field.size() - 3]) == 'h' &&
            lowerByte(field[field.size() - 2]) == 'm' && lowerByte(field[field.size() - 1]) == 's';
    }
};

// Whether heading k serves `role`. A time word ending in "hms" asks for a
// heading that ends in "hms" too, so that Time_Relative_hms does not take
// Time_Relative_hmsf.
template<typename Headings>
bool qualifies(const Headings &headings, int k, int role, const ConversionState &state)
{
    const QString &word = state.RoleWords[size_t(role)];
    if (!headings.holds(k, word))
        return false;
    if (role == RoleTime && word.endsWith(QLatin1String("hms")))
        return headings.endsInHms(k);
    return true;
}

template<typename Headings>
ColumnLayout readColumns(const Headings &headings, int storedCount, const ConversionState &state)
{
    ColumnLayout layout;
    for (int role = RoleTime; role <= RoleComment; ++role) {
        for (int k = 1; k <= storedCount; ++k) {
            if (qualifies(headings, k, role, state)) {
                layout.RoleColumns[size_t(role)] = k;
                break;
            }
        }
    }
    // Every heading from the first modifier column on that holds the
    // modifier word carries a modifier; the first ten are used.
    if (const int first = layout.column(RoleModifier); first > 0) {
        for (int k = first; k <= storedCount; ++k) {
            if (k != first && !headings.holds(k, state.RoleWords[RoleModifier]))
                continue;
            ++layout.ModifierHeadings;
            if (layout.ModifierColumnCount < MaxModifierColumns)
                layout.ModifierColumns[size_t(++layout.ModifierColumnCount)] = k;
        }
    }
    return layout;
}

// The search's end at header line `number` of `lines` lines, whose headings
// give `layout`.
HeaderSearch found(HeaderSearch &search, qsizetype number, qsizetype lines, const ColumnLayout &layout)
{
    search.headerLine = int(number);
    if (number == lines) {
        search.outcome = HeaderSearch::Outcome::NoDataLine;
        return search;
    }
    search.outcome = HeaderSearch::Outcome::Found;
    search.layout = layout;
    search.layout.FirstDataLine = int(number) + 1;
    return search;
}

} // namespace

HeaderSearch FindHeader(const SourceText &lines, const ConversionState &state, Log &log)
{
    HeaderSearch search;
    Fields fields;
    // Lines kept as bytes are looked at as they are, with no text made of
    // them: only a line whose split logs a problem (the log shows it
    // lower-cased, as the header search read it) is made into lower-cased
    // text and split so.
    const bool byBytes = lines.keepsBytes() && lines.page().isAsciiCompatible() && lines.page().isOneToOne() &&
        state.CsvSeparator < 0x80;
    const HeaderWordBytes headerWords(state, lines.page());
    // A workbook's rows are cut at their tabs alone.
    const bool cells = lines.cellsJoinedByTabs();
    ByteFields byteFields;
    QString lower;
    for (qsizetype number = 1; number <= lines.count(); ++number) {
        if (byBytes) {
            const QByteArrayView bytes = lines.lineBytesOf(number);
            const int count = cells ? SplitCellFieldsSilently(bytes, byteFields)
                                    : SplitFieldsSilently(bytes, byteFields, char(state.CsvSeparator));
            // A split that logs nothing: the line is read from its bytes.
            if (count >= 0 && count <= MaxFields) {
                if (count < 3 || !headerWords.heldBy(bytes))
                    continue;
                return found(search, number, lines.count(),
                             readColumns(ByteHeadings{byteFields, lines.page()}, count, state));
            }
        }
        lines.readLine(number, lower);
        LowerAsciiInPlace(lower);
        const int count =
            cells ? SplitCellFields(lower, fields, log) : SplitFields(lower, fields, log, state.CsvSeparator);
        if (!isHeaderLine(lower, count, state))
            continue;
        return found(search, number, lines.count(), readColumns(TextHeadings{fields}, qMin(count, MaxFields), state));
    }
    return search;
}
