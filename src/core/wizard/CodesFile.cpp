// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/wizard/CodesFile.h"

#include "core/app/FileChecks.h"
#include "core/app/FileMessages.h"
#include "core/app/Log.h"
#include "core/app/Paths.h"
#include "core/app/Prompter.h"
#include "core/app/SafeSave.h"
#include "core/app/Text.h"
#include "core/reading/AnsiCodePage.h"
#include "core/reading/FieldSplitter.h"
#include "core/reading/SourceText.h"
#include "core/reading/TextLoader.h"
#include "core/wizard/NameCleaning.h"
#include "core/wizard/WizardTables.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <optional>
#include <unordered_map>

namespace {

// The texts of this file, translated in the context "CodesFile".
struct CodesFileTexts
{
    Q_DECLARE_TR_FUNCTIONS(CodesFile)
};

// The number of code rows below a table's heading row.
int codeRowCount(const TextTable &table)
{
    return qMax(0, table.rowCount() - 1);
}

// Where the parts of a file that passed every check lie: H header lines (0 or
// 1), then the counts line, then A, B and M row lines.
struct CodesLayout
{
    qsizetype headerLines = 0;
    qsizetype counts[3] = {0, 0, 0};
};

// A count of the counts line: one or more of the digits 0 to 9 and nothing
// else (no sign, no blanks), at most `limit`. A larger count can never match
// the file's length, so the limit also keeps the sums small.
std::optional<qsizetype> parseCount(QStringView field, qsizetype limit)
{
    if (field.isEmpty())
        return std::nullopt;
    qsizetype value = 0;
    for (QChar c : field) {
        if (c < u'0' || c > u'9')
            return std::nullopt;
        value = value * 10 + (c.unicode() - u'0');
        if (value > limit)
            return std::nullopt;
    }
    return value;
}

// Checks the form of the file and works out its layout; asks about a missing
// header line. Nothing is shown for a refused file: the caller does that.
std::optional<CodesLayout> checkLayout(const SourceText &lines, Prompter &prompter)
{
    if (lines.isEmpty())
        return std::nullopt;
    const QString first = lines.line(1);
    if (first.size() < 5)
        return std::nullopt;
    CodesLayout layout;
    layout.headerLines = 1;
    if (!first.startsWith(QStringView(CodesFileHeader).chopped(1))) {
        const QString question = CodesFileTexts::tr("Not Tallowick custom info file. Proceed anyway?");
        if (prompter.confirm(question) != Prompter::Answer::Yes)
            return std::nullopt;
        layout.headerLines = 0;
    }
    const qsizetype countsLine = layout.headerLines + 1;
    if (lines.count() < countsLine)
        return std::nullopt;
    const QString countsText = lines.line(countsLine);
    Fields fields;
    if (SplitTabFields(countsText, fields) != 3)
        return std::nullopt;
    qsizetype total = countsLine;
    for (int kind = 0; kind < 3; ++kind) {
        const std::optional<qsizetype> count = parseCount(fields[kind + 1], lines.count());
        if (!count)
            return std::nullopt;
        layout.counts[kind] = *count;
        total += *count;
    }
    if (total != lines.count())
        return std::nullopt;
    return layout;
}

} // namespace

QStringList CodesFileLines(const WizardTables &tables, const QString &savedAt)
{
    QStringList lines;
    lines.append(CodesFileHeader + savedAt);
    QStringList counts;
    for (const CodeKind kind : CodeKinds)
        counts.append(QString::number(codeRowCount(tables.ABMgrid(kind))));
    lines.append(counts.join(u'\t'));
    for (const CodeKind kind : CodeKinds) {
        const TextTable &table = tables.ABMgrid(kind);
        for (int row = 1; row <= codeRowCount(table); ++row)
            lines.append(table.cell(0, row) + u'\t' + table.cell(1, row));
    }
    return lines;
}

QByteArray CodesFileBytes(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines) {
        bytes += EncodeAnsi(line);
        bytes += "\r\n";
    }
    return bytes;
}

bool SaveCodesFile(const QStringList &lines, const QString &fileName, QString &errorString)
{
    const QByteArray bytes = CodesFileBytes(lines);
    return SaveFileSafely(
        fileName, [&bytes](QSaveFile &file) { return file.write(bytes) == bytes.size(); }, errorString);
}

bool WriteTableFile(const QStringList &lines, const QString &fileName, Prompter &prompter, Log &log)
{
    QString reason;
    if (!SaveCodesFile(lines, fileName, reason)) {
        prompter.error(FileProblemText(reason, fileName));
        return false;
    }
    log.note(SavedText(fileName));
    return true;
}

bool WriteCodesFile(WizardTables &tables, const ConversionState &state, const QString &fileName, Prompter &prompter,
                    Log &log, const QString &savedAt)
{
    CleanEditedCodes(tables, state);
    if (!CheckUniqueCodes(tables, prompter))
        return false;
    return WriteTableFile(CodesFileLines(tables, savedAt), fileName, prompter, log);
}

void ApplyCodeRows(TextTable &table, const SourceText &lines, qsizetype first, qsizetype last)
{
    // The first row of each code as found, so that each line finds its row
    // without a walk over the table.
    std::unordered_map<QString, int, TextHash, TextEqual> rowOfCode;
    for (int row = codeRowCount(table); row >= 1; --row)
        rowOfCode[table.cell(0, row)] = row;
    Fields fields;
    first = qMax<qsizetype>(first, 1);
    last = qMin(last, lines.count());
    for (qsizetype number = first; number <= last; ++number) {
        const QString line = lines.line(number);
        if (line.isEmpty())
            continue;
        if (SplitTabFields(line, fields) != 2)
            continue;
        const auto found = rowOfCode.find(fields[1]);
        if (found != rowOfCode.end())
            table.setCell(1, found->second, fields.text(2));
    }
}

bool RestoreCodesLines(WizardTables &tables, const SourceText &lines, Prompter &prompter)
{
    const std::optional<CodesLayout> layout = checkLayout(lines, prompter);
    if (!layout) {
        prompter.error(CodesFileTexts::tr("Edited codes not restored; file format is not right."));
        return false;
    }
    qsizetype next = layout->headerLines + 2;
    for (const CodeKind kind : CodeKinds) {
        const qsizetype count = layout->counts[size_t(kind) - 1];
        if (count > 0)
            ApplyCodeRows(tables.ABMgrid(kind), lines, next, next + count - 1);
        next += count;
    }
    return true;
}

bool RestoreCodesDevice(WizardTables &tables, QIODevice &device, const QString &fileName, Prompter &prompter, Log &log)
{
    SourceText lines;
    if (!LoadTextDevice(lines, device, fileName, false, prompter))
        return false;
    if (!RestoreCodesLines(tables, lines, prompter))
        return false;
    log.note(OpenedText(fileName));
    return true;
}

bool RestoreCodesFile(WizardTables &tables, const QString &fileName, Prompter &prompter, Log &log)
{
    // A codes file that cannot be opened stops the restore with an error
    // box (an export file that cannot be opened gets the loader's
    // information box instead). It is read whole: a device or a pipe could
    // never end or hang, and no codes file is ever as large as 64 MB.
    if (IsExistingNonRegular(fileName)) {
        prompter.error(CodesFileTexts::tr("%1 is not a regular file").arg(FileNameOnly(fileName)));
        return false;
    }
    if (QFileInfo(fileName).size() > MaxTableFileSize) {
        prompter.error(CodesFileTexts::tr("%1 is larger than 64 MB, too large for a table of codes or sessions")
                           .arg(FileNameOnly(fileName)));
        return false;
    }
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) {
        prompter.error(FileProblemText(file.errorString(), fileName));
        return false;
    }
    return RestoreCodesDevice(tables, file, fileName, prompter, log);
}
