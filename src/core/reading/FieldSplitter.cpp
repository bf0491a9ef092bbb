// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/reading/FieldSplitter.h"

#include "core/app/Log.h"
#include "core/kernels/SeparatorScan.h"
#include "core/reading/AnsiCodePage.h"

#include <QCoreApplication>
#include <QtAlgorithms>

#include <algorithm>
#include <type_traits>

// The rules are written once, for a line of UTF-16 units (Fields) and for a
// line of bytes in a single-byte page (ByteFields): `Char` is the unit.
namespace {

template<typename Char>
using ViewOf = std::conditional_t<std::is_same_v<Char, char16_t>, QStringView, QByteArrayView>;
template<typename Char>
using OwnedOf = std::conditional_t<std::is_same_v<Char, char16_t>, QString, QByteArray>;
template<typename Char>
using FieldsOf = BasicFields<ViewOf<Char>, OwnedOf<Char>>;

template<typename Char>
const Char *unitsOf(ViewOf<Char> view)
{
    if constexpr (std::is_same_v<Char, char16_t>)
        return view.utf16();
    else
        return view.data();
}

// A unit of a view, as a number.
inline char16_t unitOf(QChar c)
{
    return c.unicode();
}
inline char unitOf(char c)
{
    return c;
}

// A line that is empty or ends in its separator has one more, empty, field
// after the last separator: the working text gets that separator appended.
template<typename Char>
bool endsInEmptyField(ViewOf<Char> line, Char separator)
{
    return line.isEmpty() || unitOf(line.back()) == separator;
}

template<typename Char>
int splitTabs(ViewOf<Char> line, FieldsOf<Char> &fields)
{
    int count = 0;
    qsizetype pos = 0;
    while (pos < line.size()) {
        qsizetype tab = line.indexOf(Char('\t'), pos);
        if (tab < 0)
            tab = line.size();
        if (++count > MaxFields)
            return count;
        fields.set(count, line.sliced(pos, tab - pos));
        pos = tab + 1;
    }
    if (endsInEmptyField<Char>(line, Char('\t'))) {
        if (++count > MaxFields)
            return count;
        fields.set(count, ViewOf<Char>());
    }
    return count;
}

// The working text of one comma split (the unread rest of the line), the
// separator that stands for the comma, and the running field count, shared by
// the two steps below. A count of -1 or above MaxFields ends the split.
template<typename Char>
struct CsvCursor
{
    ViewOf<Char> rest;
    Char separator = Char(',');
    int count = 0;
};

// Takes the field up to the next comma (or the end); quotes and blanks in it stay.
template<typename Char>
void takeUnquotedField(CsvCursor<Char> &cursor, FieldsOf<Char> &fields)
{
    qsizetype comma = cursor.rest.indexOf(cursor.separator);
    if (comma < 0)
        comma = cursor.rest.size();
    if (++cursor.count > MaxFields) {
        cursor.rest = {};
        return;
    }
    fields.set(cursor.count, cursor.rest.first(comma));
    cursor.rest = cursor.rest.sliced(qMin(comma + 1, cursor.rest.size()));
}

// Takes a field enclosed in double quotes, in which a doubled quote stands
// for one quote; only a comma or the end of the line may follow it.
template<typename Char>
void takeQuotedField(CsvCursor<Char> &cursor, FieldsOf<Char> &fields)
{
    const ViewOf<Char> body = cursor.rest.sliced(1);
    // The closing quote is the first quote that does not start a pair.
    qsizetype closing = -1;
    bool doubled = false;
    for (qsizetype pos = 0; pos < body.size();) {
        const qsizetype quote = body.indexOf(Char('"'), pos);
        if (quote < 0)
            break;
        if (quote + 1 < body.size() && unitOf(body[quote + 1]) == Char('"')) {
            doubled = true;
            pos = quote + 2;
            continue;
        }
        closing = quote;
        break;
    }
    cursor.rest = {};
    if (closing < 0) {
        cursor.count = -1;
        return;
    }
    if (++cursor.count > MaxFields)
        return;

    const ViewOf<Char> field = body.first(closing);
    if (doubled) {
        OwnedOf<Char> unquoted;
        unquoted.reserve(field.size());
        for (qsizetype i = 0; i < field.size(); ++i) {
            unquoted.append(field[i]);
            if (unitOf(field[i]) == Char('"'))
                ++i; // skips the second quote of the pair
        }
        fields.setOwned(cursor.count, std::move(unquoted));
    } else {
        fields.set(cursor.count, field);
    }

    const ViewOf<Char> after = body.sliced(closing + 1);
    if (after.isEmpty())
        return;
    if (unitOf(after.front()) == cursor.separator)
        cursor.rest = after.sliced(1);
    else
        cursor.count = -1;
}

template<typename Char>
int splitCsv(ViewOf<Char> line, FieldsOf<Char> &fields, Char separator)
{
    CsvCursor<Char> cursor{line, separator, 0};
    while (!cursor.rest.isEmpty()) {
        if (unitOf(cursor.rest.front()) == Char('"'))
            takeQuotedField(cursor, fields);
        else
            takeUnquotedField(cursor, fields);
        if (cursor.count < 0 || cursor.count > MaxFields)
            return cursor.count;
    }
    if (endsInEmptyField<Char>(line, separator)) {
        if (++cursor.count > MaxFields)
            return cursor.count;
        fields.set(cursor.count, ViewOf<Char>());
    }
    return cursor.count;
}

// Where the commas and the tabs of a line are (the first MaxFields of each),
// and whether it holds a quote. The commas of a line with a tab are not
// wanted, and not all of them are noted (see finish()).
struct CommaScan
{
    // A block of sixteen units may add sixteen after the last wanted.
    static constexpr int Slack = 16;
    std::array<qsizetype, MaxFields + Slack> commas;
    std::array<qsizetype, MaxFields + Slack> tabs;
    int count = 0;
    int tabCount = 0;
    bool quote = false;

    // The separators of a block of at most sixteen units from `base`, as
    // the scan hands them (kernels/SeparatorScan.h): noted with no test per
    // separator, the counts cut back to MaxFields by finish().
    void block(qsizetype base, quint64 commaBits, quint64 tabBits, int unitBits)
    {
        if (tabCount == 0 && count < MaxFields)
            for (; commaBits != 0; commaBits &= commaBits - 1)
                commas[size_t(count++)] = base + qCountTrailingZeroBits(commaBits) / unitBits;
        if (tabCount < MaxFields)
            for (; tabBits != 0; tabBits &= tabBits - 1)
                tabs[size_t(tabCount++)] = base + qCountTrailingZeroBits(tabBits) / unitBits;
    }
    void finish()
    {
        count = qMin(count, MaxFields);
        tabCount = qMin(tabCount, MaxFields);
    }
};

// Where the separators of a line are, and whether it holds a quote; the
// scan looks at many units at a time. `separator` is the comma or what
// stands for it.
// fuzz_split_fields compares the split with a plain rendering of the rules (replay_fuzz_split_fields).
template<typename Char>
void scanLine(const Char *text, qsizetype size, Char separator, CommaScan &scan)
{
    scan.quote = kernels::ScanSeparators(text, size, separator, scan);
    scan.finish();
}

// The fields between the separators found by the scan: n separators make
// n + 1 fields, and past MaxFields only the first are kept.
template<typename Char>
int splitAt(ViewOf<Char> line, const std::array<qsizetype, MaxFields + CommaScan::Slack> &at, int count,
            FieldsOf<Char> &fields)
{
    const Char *text = unitsOf<Char>(line);
    qsizetype start = 0;
    for (int k = 0; k < count; ++k) {
        fields.put(k + 1, ViewOf<Char>(text + start, at[size_t(k)] - start));
        start = at[size_t(k)] + 1;
    }
    if (count == MaxFields) {
        fields.putUpTo(count);
        return MaxFields + 1;
    }
    fields.put(count + 1, ViewOf<Char>(text + start, line.size() - start));
    fields.putUpTo(count + 1);
    return count + 1;
}

// Both usual lines, those with tabs and those with commas but no quote, are
// split where one scan found their separators, with no search call per
// field; only lines with quotes and no tab go through the comma rules step
// by step.
// Much faster than the full rules on comma and tab exports (bench_reading); tst_fieldsplitter scanMatchesRules compares them.
template<typename Char>
int split(ViewOf<Char> line, FieldsOf<Char> &fields, Char separator)
{
    CommaScan scan;
    scanLine(unitsOf<Char>(line), line.size(), separator, scan);
    if (scan.tabCount > 0 || !scan.quote) {
        // Every entry up to the count is set: only those after it are emptied.
        const int count = scan.tabCount > 0 ? splitAt<Char>(line, scan.tabs, scan.tabCount, fields)
                                            : splitAt<Char>(line, scan.commas, scan.count, fields);
        fields.clearFrom(count + 1);
        fields.setEndToEnd(line.size() > 0);
        return count;
    }
    fields.clear();
    return splitCsv<Char>(line, fields, separator);
}

// Logs what went wrong with a line: more than 50 fields, or a broken quote.
void logProblem(int count, bool semicolons, const QString &line, Log &log)
{
    if (count > MaxFields) {
        log.problem(QCoreApplication::translate("FieldSplitter", "More than %1items; excess ignored.").arg(MaxFields));
        log.append(line);
    } else if (count < 0) {
        log.problem(semicolons ? QCoreApplication::translate(
                                     "FieldSplitter", "No closing \" or no semicolon after closing \"; line ignored.")
                               : QCoreApplication::translate(
                                     "FieldSplitter", "No closing \" or no comma after closing \"; line ignored."));
        log.append(line);
    }
}

} // namespace

int SplitTabFields(QStringView line, Fields &fields)
{
    fields.setEndToEnd(false);
    return splitTabs<char16_t>(line, fields);
}

int SplitTabFields(QByteArrayView line, ByteFields &fields)
{
    fields.setEndToEnd(false);
    return splitTabs<char>(line, fields);
}

int SplitCsvFields(QStringView line, Fields &fields, char16_t separator)
{
    fields.setEndToEnd(false);
    return splitCsv<char16_t>(line, fields, separator);
}

int SplitCsvFields(QByteArrayView line, ByteFields &fields, char separator)
{
    fields.setEndToEnd(false);
    return splitCsv<char>(line, fields, separator);
}

int SplitFields(QStringView line, Fields &fields, Log &log, char16_t separator)
{
    const int count = split<char16_t>(line, fields, separator);
    if (count > MaxFields || count < 0)
        logProblem(count, separator == u';', line.toString(), log);
    return count;
}

int SplitFieldsSilently(QByteArrayView line, ByteFields &fields, char separator)
{
    return split<char>(line, fields, separator);
}

int SplitFields(QByteArrayView line, ByteFields &fields, Log &log, const CodePage &page, char separator)
{
    const int count = split<char>(line, fields, separator);
    if (count > MaxFields || count < 0)
        logProblem(count, separator == ';', page.decode(line), log);
    return count;
}
