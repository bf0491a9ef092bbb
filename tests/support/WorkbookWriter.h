// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

// Small workbooks for tests, written from a readable description:
//
//   sheet NAME [PART]   a sheet, in the workbook's order; its part defaults
//                       to xl/worksheets/sheetK.xml for the K-th sheet
//   date1904            the workbook counts days from 1 January 1904
//   omit PART           leave a part out (one the writer would make)
//   blanks PART SIZE    a part of SIZE blanks
//   --- PART            the lines up to the next "---" are that part
//
// In a sheet's part, a line "row: C1 | C2 | ..." is a row (numbered on from
// the row before) whose cells are "text" (an inline string), a number, a
// number with a style "45077.5@1", or nothing (no cell); other lines are
// the sheet's XML as it is, and a part that does not begin with "<?xml" or
// "<worksheet" gets the worksheet and sheetData around it. The workbook, its
// relationships (the sheets, sharedStrings and styles when given) and the
// content types are made unless given. Lines beginning with # are comments.
namespace WorkbookWriter {

using Parts = QList<QPair<QString, QByteArray>>;

// The parts a description gives, in the order they are written.
[[nodiscard]] bool PartsOf(const QString &description, Parts &parts, QString &error);
// The parts zipped, with a fixed date, deflated.
[[nodiscard]] QByteArray Zip(const Parts &parts);
// The workbook a description gives; empty with `error` on a fault.
QByteArray Workbook(const QString &description, QString *error = nullptr);
// Reads every part of a ZIP archive, in its order.
[[nodiscard]] bool Unzip(const QByteArray &zip, Parts &parts);

} // namespace WorkbookWriter
