// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/reading/CellFields.h"

#include "core/app/Log.h"
#include "core/reading/AnsiCodePage.h"

#include <QCoreApplication>

namespace {

// Splits a row with SplitTabFields(), which leaves it to its caller to empty the fields and to
// log. The logging byte version goes through the silent one and decodes the row only when it has
// too many fields.
void LogTooMany(const QString &line, Log &log)
{
    log.problem(QCoreApplication::translate("FieldSplitter", "More than %1items; excess ignored.").arg(MaxFields));
    log.append(line);
}

} // namespace

int SplitCellFields(QStringView line, Fields &fields, Log &log)
{
    fields.clear();
    const int count = SplitTabFields(line, fields);
    if (count > MaxFields)
        LogTooMany(line.toString(), log);
    return count;
}

int SplitCellFields(QByteArrayView line, ByteFields &fields, Log &log, const CodePage &page)
{
    const int count = SplitCellFieldsSilently(line, fields);
    // The tab rules know no broken line (-1), so this one test is enough.
    if (count > MaxFields)
        LogTooMany(page.decode(line), log);
    return count;
}

int SplitCellFieldsSilently(QByteArrayView line, ByteFields &fields)
{
    fields.clear();
    return SplitTabFields(line, fields);
}
