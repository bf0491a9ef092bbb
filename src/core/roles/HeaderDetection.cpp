/*
 * Searches an export file from the top for its header line and turns the headings into column
 * numbers. FindHeader lower-cases and splits one line after another, and the first that
 * isHeaderLine accepts ends the search, even if some roles then find no column. readColumns
 * matches that line's headings, still lower-cased, against the role words.
 */
#include "core/roles/HeaderDetection.h"

#include "core/app/ConversionState.h"
#include "core/app/Text.h"
#include "core/reading/FieldSplitter.h"
#include "core/reading/SourceText.h"

namespace {

bool isHeaderLine(const QString &lowerLine, int fieldCount, const ConversionState &state)
{
    return fieldCount >= 3 && ContainsWord(lowerLine, state.HeaderWords[HeaderTime]) &&
        ContainsWord(lowerLine, state.HeaderWords[HeaderBehavior]) &&
        ContainsWord(lowerLine, state.HeaderWords[HeaderType]);
}

// Whether heading `field` serves `role`. A time word ending in "hms" asks for
// a heading that ends in "hms" too, so that Time_Relative_hms does not take
// Time_Relative_hmsf.
bool qualifies(QStringView field, int role, const ConversionState &state)
{
    const QString &word = state.RoleWords[size_t(role)];
    if (!ContainsWord(field, word))
        return false;
    if (role == RoleTime && word.endsWith(QLatin1String("hms")))
        return field.endsWith(QLatin1String("hms"));
    return true;
}

ColumnLayout readColumns(const Fields &fields, int storedCount, const ConversionState &state)
{
    ColumnLayout layout;
    // Roles are matched independently and the leftmost heading wins, so one heading may serve
    // several roles; a role that no heading serves keeps the layout's default.
    for (int role = RoleTime; role <= RoleComment; ++role) {
        for (int k = 1; k <= storedCount; ++k) {
            if (qualifies(fields[k], role, state)) {
                layout.RoleColumns[size_t(role)] = k;
                break;
            }
        }
    }
    // Every heading from the first modifier column on that holds the
    // modifier word carries a modifier; the first ten are used.
    if (const int first = layout.column(RoleModifier); first > 0) {
        for (int k = first; k <= storedCount; ++k) {
            if (k != first && !ContainsWord(fields[k], state.RoleWords[RoleModifier]))
                continue;
            // Counts past the limit too: with twelve headings and ten places, ModifierHeadings
            // reaches 12 while ModifierColumnCount stops at 10. Columns are stored from index 1,
            // hence the increment before indexing.
            ++layout.ModifierHeadings;
            if (layout.ModifierColumnCount < MaxModifierColumns)
                layout.ModifierColumns[size_t(++layout.ModifierColumnCount)] = k;
        }
    }
    return layout;
}

} // namespace

HeaderSearch FindHeader(const SourceText &lines, const ConversionState &state, Log &log)
{
    HeaderSearch search;
    Fields fields;
    for (qsizetype number = 1; number <= lines.count(); ++number) {
        const QString lower = LowerAscii(lines.line(number));
        const int count = SplitFields(lower, fields, log, state.CsvSeparator);
        if (!isHeaderLine(lower, count, state))
            continue;
        search.headerLine = int(number);
        // headerLine is set for this outcome too, but `layout` keeps its defaults.
        if (number == lines.count()) {
            search.outcome = HeaderSearch::Outcome::NoDataLine;
            return search;
        }
        search.outcome = HeaderSearch::Outcome::Found;
        // The count is capped at MaxFields so that readColumns stays within the fields stored.
        search.layout = readColumns(fields, qMin(count, MaxFields), state);
        search.layout.FirstDataLine = int(number) + 1;
        return search;
    }
    return search;
}
