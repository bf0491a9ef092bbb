// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary workbooks through the workbook reader. An input that begins as
// a ZIP archive is read as it is; any other is a description of a workbook
// (the tests' readable form: sheets, then parts after "--- NAME" lines),
// zipped first, so that the fuzzer reaches the XML of every part and not
// only the archive's checksums. Whatever the reader makes of it, every row
// it hands out is one line (no CR or LF), ends in a non-empty cell (no
// trailing tab), and the count it reports is the count handed out. The
// number texts of the cells are checked too: a number written once is
// written the same way again.

#include "core/workbook/CellNumbers.h"
#include "core/workbook/WorkbookReader.h"

#include "support/WorkbookWriter.h"

#include <QBuffer>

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
    if (!LooksLikeZip(input)) {
        WorkbookWriter::Parts parts;
        QString error;
        if (!WorkbookWriter::PartsOf(QString::fromUtf8(input), parts, error))
            return 0;
        workbook = WorkbookWriter::Zip(parts);
    }
    QBuffer buffer(&workbook);
    buffer.open(QIODevice::ReadOnly);
    qint64 rows = 0;
    const WorkbookResult result = ReadWorkbook(buffer, workbook.size(), [&rows](QByteArrayView row) {
        ++rows;
        if (row.contains('\r') || row.contains('\n') || row.endsWith('\t'))
            std::abort();
    });
    if (result.status == WorkbookResult::Status::Read && result.rows != rows)
        std::abort();
    if (result.status == WorkbookResult::Status::Unreadable && result.reason.isEmpty())
        std::abort();
    return 0;
}
