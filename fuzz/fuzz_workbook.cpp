// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary workbooks through the workbook reader. An input that begins as
// a ZIP archive is read as it is; any other is a description of a workbook
// (the tests' readable form: sheets, then parts after "--- NAME" lines),
// zipped first, so that the fuzzer reaches the XML of every part and not
// only the archive's checksums. Whatever the reader makes of it, every row
// it hands out is one line (no CR or LF), ends in a non-empty cell (no
// trailing tab), and the count it reports is the count handed out. The
// number texts of the cells are checked too: a number written once is
// written the same way again. An input that begins with "sheet:" is the
// first sheet's XML as it is, bytes that need not be UTF-8, in a workbook
// made around it. Every workbook is read twice, by the sheet scanner and by
// QXmlStreamReader alone, in the same blocks: the two must give the same
// result and, for a workbook read, the same rows.

#include "core/workbook/CellNumbers.h"
#include "core/workbook/WorkbookReader.h"

#include "support/WorkbookWriter.h"

#include <QBuffer>
#include <QHash>

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void checkNumbers(QByteArrayView text)
{
    const QByteArray once = PlainNumberText(text);
    if (once != text.toByteArray() && PlainNumberText(once) != once)
        std::abort();
    static const NumberFormat formats[] = {ClassifyNumberFormat(u"[hh]:mm:ss.000"),
                                           ClassifyNumberFormat(u"dd-mm-yyyy hh:mm:ss.000"),
                                           ClassifyNumberFormat(u"yyyy")};
    for (const NumberFormat &format : formats)
        (void)DateTimeText(text, format, text.size() % 2 == 1);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));
    if (size <= 64)
        checkNumbers(input);
    QByteArray workbook = input;
    if (input.startsWith("sheet:")) {
        WorkbookWriter::Parts parts;
        QString error;
        if (!WorkbookWriter::PartsOf(QStringLiteral("sheet S\n--- xl/sharedStrings.xml\n<sst><si><t>a</t></si></sst>\n"
                                                    "--- xl/worksheets/sheet1.xml\nrow: 1\n"),
                                     parts, error))
            std::abort();
        for (auto &part : parts)
            if (part.first == QLatin1String("xl/worksheets/sheet1.xml"))
                part.second = input.mid(6);
        workbook = WorkbookWriter::Zip(parts);
    } else if (!LooksLikeZip(input)) {
        WorkbookWriter::Parts parts;
        QString error;
        if (!WorkbookWriter::PartsOf(QString::fromUtf8(input), parts, error))
            return 0;
        workbook = WorkbookWriter::Zip(parts);
    }
    // Blocks of one size, or of sizes drawn from the input.
    const quint32 blockSeed = input.size() % 2 == 0 ? 0 : quint32(qHash(input)) | 1U;
    const auto read = [&workbook, blockSeed](SheetReading sheet, QList<QByteArray> &rows) {
        QBuffer buffer(&workbook);
        buffer.open(QIODevice::ReadOnly);
        return ReadWorkbook(
            buffer, workbook.size(),
            [&rows](QByteArrayView row) {
                rows.append(row.toByteArray());
                if (row.contains('\r') || row.contains('\n') || row.endsWith('\t'))
                    std::abort();
            },
            [&rows] { rows.clear(); }, {sheet, blockSeed});
    };
    QList<QByteArray> rows;
    const WorkbookResult result = read(SheetReading::Scanner, rows);
    if (result.status == WorkbookResult::Status::Read && result.rows != rows.size())
        std::abort();
    if (result.status == WorkbookResult::Status::Unreadable && result.reason.isEmpty())
        std::abort();
    QList<QByteArray> plainRows;
    const WorkbookResult plain = read(SheetReading::Plain, plainRows);
    if (plain.scanned || plain.status != result.status || plain.reason != result.reason ||
        plain.sheetName != result.sheetName || plain.otherSheetsWithValues != result.otherSheetsWithValues ||
        plain.rows != result.rows || (plain.status == WorkbookResult::Status::Read && plainRows != rows))
        std::abort();
    return 0;
}
