// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/roles/HeaderDetection.h"

#include "core/app/ConversionState.h"
#include "core/app/Text.h"
#include "core/reading/AnsiCodePage.h"
#include "core/reading/FieldSplitter.h"
#include "core/reading/SourceText.h"

#include <algorithm>

namespace {

// Lower-cases `text` in place, as LowerAscii does.
void lowerInPlace(QString &text)
{
    for (QChar &c : text) {
        const char16_t u = c.unicode();
        if (u >= u'A' && u <= u'Z')
            c = QChar(char16_t(u + (u'a' - u'A')));
    }
}

char lowerByte(char byte)
{
    return byte >= 'A' && byte <= 'Z' ? char(byte + ('a' - 'A')) : byte;
}

// Whether `bytes`, lower-cased as text is (A to Z only), hold `word`: a
// word, as found in lower-cased text, in the bytes of `page`. Never for an
// empty word, nor for one with a character the page lacks (no line kept in
// the page holds it).
bool containsLowered(QByteArrayView bytes, QStringView word, const CodePage &page)
{
    if (word.isEmpty() || word.size() > bytes.size())
        return false;
    QByteArray wanted(word.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < word.size(); ++i) {
        const int byte = page.byteOf(word[i].unicode());
        if (byte < 0)
            return false;
        wanted[i] = char(byte);
    }
    const auto same = [](char a, char b) { return lowerByte(a) == b; };
    return std::search(bytes.begin(), bytes.end(), wanted.cbegin(), wanted.cend(), same) != bytes.end();
}

bool isHeaderLine(const QString &lowerLine, int fieldCount, const ConversionState &state)
{
    return fieldCount >= 3 && HasHeaderWords(lowerLine, state);
}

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
    bool holds(int k, QStringView word) const { return containsLowered(fields[k], word, page); }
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

bool HasHeaderWords(QStringView lowerLine, const ConversionState &state)
{
    return ContainsWord(lowerLine, state.HeaderWords[HeaderTime]) &&
        ContainsWord(lowerLine, state.HeaderWords[HeaderBehavior]) &&
        ContainsWord(lowerLine, state.HeaderWords[HeaderType]);
}

bool HasHeaderWords(QByteArrayView line, const CodePage &page, const ConversionState &state)
{
    return containsLowered(line, state.HeaderWords[HeaderTime], page) &&
        containsLowered(line, state.HeaderWords[HeaderBehavior], page) &&
        containsLowered(line, state.HeaderWords[HeaderType], page);
}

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
    ByteFields byteFields;
    QString lower;
    for (qsizetype number = 1; number <= lines.count(); ++number) {
        if (byBytes) {
            const QByteArrayView bytes = lines.lineBytesOf(number);
            const int count = SplitFieldsSilently(bytes, byteFields, char(state.CsvSeparator));
            // A split that logs nothing: the line is read from its bytes.
            if (count >= 0 && count <= MaxFields) {
                if (count < 3 || !HasHeaderWords(bytes, lines.page(), state))
                    continue;
                return found(search, number, lines.count(),
                             readColumns(ByteHeadings{byteFields, lines.page()}, count, state));
            }
        }
        lines.readLine(number, lower);
        lowerInPlace(lower);
        const int count = SplitFields(lower, fields, log, state.CsvSeparator);
        if (!isHeaderLine(lower, count, state))
            continue;
        return found(search, number, lines.count(), readColumns(TextHeadings{fields}, qMin(count, MaxFields), state));
    }
    return search;
}
