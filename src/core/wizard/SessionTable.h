// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class SourceText;
struct ConversionState;
struct WizardTables;

// The session table: the wizard's first page as a tab-delimited file, which
// the wizard opens and saves and the command-line tool reads and writes. A header row "File name", "Session name", "# lines"
// and one heading per factor (its name), then one row per session: file
// base name, label, line count, and the session's level of each factor.

// The lines of the table for the sessions and factors of `tables`.
QStringList SessionTableLines(const WizardTables &tables);

// Takes labels, factor names and levels from the table's lines into
// `tables`. The rows must match the sessions of `tables` one for one, by
// file name. False with a message in `error` otherwise; then nothing changed.
[[nodiscard]] bool ApplySessionTable(const SourceText &lines, WizardTables &tables, QString &error);

// The sessions that share a label, compared as CleanName with the separators
// of `state` makes them: one list of session rows (from 1) per label held
// more than once, in the order the labels are first met.
QList<QList<int>> DuplicateSessionLabels(const WizardTables &tables, const ConversionState &state);

// One line per list of `duplicates`, naming the label of its first session:
// "Sessions 3 and 7 are both labelled Pair 1." or, for three or more,
// "Sessions 3, 5 and 7 are all labelled Pair 1.".
QString DuplicateSessionLabelsText(const WizardTables &tables, const QList<QList<int>> &duplicates);
