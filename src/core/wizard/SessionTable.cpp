// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/wizard/SessionTable.h"

#include "core/app/Log.h"
#include "core/reading/FieldSplitter.h"
#include "core/reading/SourceText.h"
#include "core/wizard/NameCleaning.h"
#include "core/wizard/SessionsPage.h"
#include "core/wizard/WizardTables.h"

#include <QCoreApplication>
#include <QHash>

namespace {

// Turns the sessions grid into tab-delimited lines, takes such lines back into it, and finds
// sessions whose labels collide. Taking a table in checks the headings, the factor count, the row
// count and the file names before the first write, so a refused table leaves the grid as it was.
// Only then are the factor columns stepped to the header's count and the names, labels and levels
// copied. The search for duplicates compares cleaned labels and returns row numbers, from which
// the message text is built with the labels as typed.
const QStringList FixedHeadings{QStringLiteral("File name"), QStringLiteral("Session name"), QStringLiteral("# lines")};
constexpr int FixedColumns = 3;

// Fields are numbered from 1 and the list from 0, so the list can be indexed with the column
// numbers of GridUnit. The cap keeps the loop from asking for a field past MaxFields.
QStringList splitRow(const QString &line)
{
    Fields fields;
    const int count = qMin(SplitTabFields(line, fields), MaxFields);
    QStringList row;
    for (int k = 1; k <= count; ++k)
        row.append(fields.text(k));
    return row;
}

} // namespace

QStringList SessionTableLines(const WizardTables &tables)
{
    const TextTable &unit = tables.GridUnit;
    // The fixed headings do not come from row 0 of the grid, where they are translated:
    // ApplySessionTable compares against these exact words.
    QStringList header = FixedHeadings;
    for (int k = 1; k <= tables.FactorCount; ++k)
        header.append(tables.factorName(k));
    QStringList lines{header.join(u'\t')};
    for (int row = 1; row < unit.rowCount(); ++row) {
        QStringList cells;
        // The bound is the factor count, so levels kept in columns hidden by a step down are not
        // written.
        for (int column = 0; column < FixedColumns + tables.FactorCount; ++column)
            cells.append(unit.cell(column, row));
        lines.append(cells.join(u'\t'));
    }
    return lines;
}

// The sessions must already be in `tables`: rows are matched against them and none is added. The
// "# lines" cells are neither compared nor stored, and `error` is set only on failure.
bool ApplySessionTable(const SourceText &lines, WizardTables &tables, QString &error)
{
    // Spreadsheets may leave empty lines at the end; they hold no session.
    qsizetype last = lines.count();
    while (last > 0 && lines.line(last).isEmpty())
        --last;
    if (last < 1) {
        error = QCoreApplication::translate("SessionTable", "the session table is empty");
        return false;
    }
    const QStringList header = splitRow(lines.line(1));
    // A header of fewer than three fields gives a shorter list and fails here too, so the
    // subtraction below cannot go negative.
    if (header.mid(0, FixedColumns) != FixedHeadings) {
        error = QCoreApplication::translate(
            "SessionTable", "the session table does not begin with the headings File name, Session name, # lines");
        return false;
    }
    const int factorCount = int(header.size()) - FixedColumns;
    if (factorCount > MaxFactors) {
        error = QCoreApplication::translate("SessionTable",
                                            "the session table has %1 factor columns; at most %2 are allowed")
                    .arg(factorCount)
                    .arg(MaxFactors);
        return false;
    }
    const int sessions = tables.GridUnit.rowCount() - 1;
    // The header is one of the lines: ten sessions need last to be 11.
    if (last - 1 != sessions) {
        error = QCoreApplication::translate("SessionTable",
                                            "the session table has %1 session rows, but %2 sessions were found")
                    .arg(last - 1)
                    .arg(sessions);
        return false;
    }
    // The split rows are held back until the last one has passed, because a later mismatch must
    // leave `tables` unchanged.
    QList<QStringList> rows;
    for (int row = 1; row <= sessions; ++row) {
        QStringList cells = splitRow(lines.line(row + 1));
        if (cells.value(0) != tables.GridUnit.cell(0, row)) {
            error =
                QCoreApplication::translate(
                    "SessionTable", "row %1 of the session table names the file '%2', but session %1 was found in '%3'")
                    .arg(row)
                    .arg(cells.value(0), tables.GridUnit.cell(0, row));
            return false;
        }
        rows.append(cells);
    }

    // The factor columns come and go a step at a time, as on the sessions
    // page, so that headings and the name strip are the wizard's.
    while (tables.FactorCount > factorCount && StepFactorCount(tables, StepDirection::Down)) {
    }
    // At most one of the two loops does any work. Going from 1 factor to 3 passes through 2, and
    // each step writes its own heading. The limit checked above keeps the target within what
    // StepFactorCount accepts.
    while (tables.FactorCount < factorCount && StepFactorCount(tables, StepDirection::Up)) {
    }
    // Names go in after the steps, since a step writes the default "Factor#n" into the strip and
    // would overwrite them.
    for (int k = 1; k <= factorCount; ++k)
        tables.setFactorName(k, header.at(WizardTables::factorColumn(k)));
    for (int row = 1; row <= sessions; ++row) {
        const QStringList &cells = rows.at(row - 1);
        // value() gives an empty text for a cell that a short row lacks, so the label or level
        // held before is cleared. NormaliseFactors later fills an empty level from the row above.
        tables.GridUnit.setCell(WizardTables::LabelColumn, row, cells.value(WizardTables::LabelColumn));
        for (int k = 1; k <= factorCount; ++k)
            tables.setFactorLevel(k, row, cells.value(WizardTables::factorColumn(k)));
    }
    return true;
}

QList<QList<int>> DuplicateSessionLabels(const WizardTables &tables, const ConversionState &state)
{
    QList<QList<int>> groups;
    // Maps a cleaned label to the index of its list in `groups`; an index stays valid while
    // `groups` grows.
    QHash<QString, qsizetype> groupOf;
    for (int row = 1; row < tables.GridUnit.rowCount(); ++row) {
        // With a blank separator of "_", "Pair 1" and "Pair_1" count as the same label.
        const QString label = CleanName(tables.sessionLabel(row), state);
        const auto found = groupOf.constFind(label);
        if (found == groupOf.constEnd()) {
            groupOf.insert(label, groups.size());
            groups.append(QList<int>{row});
        } else {
            groups[*found].append(row);
        }
    }
    // Lists of one row are dropped only now, as removing them earlier would shift the indexes in
    // groupOf.
    groups.removeIf([](const QList<int> &rows) { return rows.size() < 2; });
    return groups;
}

QString DuplicateSessionLabelsText(const WizardTables &tables, const QList<QList<int>> &duplicates)
{
    // A box the size of the screen at most: the first few sessions of a
    // label, and the first few labels, where a study of interleaved sessions
    // may share a dozen labels among thousands of sessions.
    constexpr qsizetype ShownSessions = 5;
    constexpr qsizetype ShownLabels = 8;
    QStringList lines;
    for (const QList<int> &rows : duplicates.first(qMin(duplicates.size(), ShownLabels))) {
        QStringList numbers;
        for (const int row : rows.first(qMin(rows.size(), ShownSessions)))
            numbers.append(QString::number(row));
        const QString label = tables.sessionLabel(rows.first());
        if (rows.size() > ShownSessions) {
            // Seven sessions read "Sessions 1, 2, 3, 4, 5 and 2 more". The texts go into a single
            // arg() call, so a "%1" typed in a label is not taken for a placeholder.
            lines.append(
                QCoreApplication::translate("SessionTable", "Sessions %1 and %2 more are all labelled %3.")
                    .arg(numbers.join(QStringLiteral(", ")), QString::number(rows.size() - ShownSessions), label));
            continue;
        }
        // The last number moves behind the "and": 3, 5, 7 becomes "3, 5" and "7". This needs a
        // list that is not empty, which DuplicateSessionLabels ensures by keeping lists of two or
        // more.
        const QString last = numbers.takeLast();
        lines.append(rows.size() == 2
                         ? QCoreApplication::translate("SessionTable", "Sessions %1 and %2 are both labelled %3.")
                               .arg(numbers.join(QStringLiteral(", ")), last, label)
                         : QCoreApplication::translate("SessionTable", "Sessions %1 and %2 are all labelled %3.")
                               .arg(numbers.join(QStringLiteral(", ")), last, label));
    }
    // Ten duplicate labels give eight lines and then "2 more labels".
    if (const qsizetype more = duplicates.size() - ShownLabels; more > 0)
        lines.append(
            more == 1
                ? QCoreApplication::translate("SessionTable", "1 more label is given to several sessions.")
                : QCoreApplication::translate("SessionTable", "%1 more labels are each given to several sessions.")
                      .arg(more));
    return lines.join(u'\n');
}
