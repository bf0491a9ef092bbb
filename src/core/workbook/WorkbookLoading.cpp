// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/workbook/WorkbookLoading.h"

#include "core/app/Paths.h"
#include "core/reading/AnsiCodePage.h"
#include "core/reading/SourceText.h"
#include "core/workbook/WorkbookReader.h"

#include <QCoreApplication>
#include <QIODevice>

namespace {

QString NotReadText(const WorkbookResult &read, const QString &name)
{
    // This status comes from the file's first eight bytes alone and carries no reason, so it needs
    // a text of its own.
    if (read.status == WorkbookResult::Status::OldFormat)
        return QCoreApplication::translate(
                   "ValidateFiles",
                   "%1 was not read: it is an Excel 97-2003 or password-protected workbook; save it as .xlsx or as text.")
            .arg(name);
    return QCoreApplication::translate("ValidateFiles", "%1 was not read: it is not a workbook that can be read (%2).")
        .arg(name, read.reason);
}

QString SheetsNote(const WorkbookResult &read, const QString &name)
{
    if (read.otherSheetsWithValues == 1)
        return QCoreApplication::translate("ValidateFiles",
                                           "%1: only its first sheet, \"%2\", was read; 1 more sheet was left out.")
            .arg(name, read.sheetName);
    // One arg() call fills all three places at once, so a sheet named "%3" stays as it is.
    return QCoreApplication::translate("ValidateFiles",
                                       "%1: only its first sheet, \"%2\", was read; %3 more sheets were left out.")
        .arg(name, read.sheetName, QString::number(read.otherSheetsWithValues));
}

} // namespace

bool IsWorkbookFile(QByteArrayView head)
{
    return LooksLikeZip(head) || LooksLikeCompoundFile(head);
}

LoadResult LoadWorkbook(SourceText &lines, QIODevice &device, const QString &fileName)
{
    LoadResult result;
    const QString name = FileNameOnly(fileName);
    lines.startBytes(CodePage::ansi());
    // The last callback starts `lines` over when the sheet scanner gives up: the sheet is then
    // read again from row 1, and rows already added would stand twice.
    const WorkbookResult read = ReadWorkbook(
        device, device.size(),
        [&lines](QByteArrayView row) {
            if (!row.isEmpty()) // a missing row has no bytes to copy
                lines.appendBytes(row);
            // Ended for a missing row too, which keeps line numbers equal to row numbers: values
            // in rows 1 and 4 alone give four lines, the second and third empty.
            lines.endLine();
        },
        [&lines] { lines.startBytes(CodePage::ansi()); });
    if (read.status != WorkbookResult::Status::Read) {
        // A fault in row 500 comes after earlier rows were added, so these must go.
        lines.clear();
        result.notReadText = NotReadText(read, name);
        return result;
    }
    // Cell strings arrive as UTF-8 although `lines` was started with the ANSI page, so they are
    // recoded once all rows are in.
    lines.rewriteLines(RecodeUtf8Line);
    lines.setCellsJoinedByTabs(true);
    if (read.otherSheetsWithValues > 0)
        result.sheetsNote = SheetsNote(read, name);
    result.status = LoadResult::Status::Loaded;
    return result;
}
