// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/roles/Validation.h"

#include "core/app/ConversionState.h"
#include "core/app/Log.h"
#include "core/app/Paths.h"
#include "core/app/Prompter.h"
#include "core/reading/AnsiCodePage.h"
#include "core/reading/SourceText.h"
#include "core/reading/TextLoader.h"
#include "core/roles/HeaderDetection.h"
#include "core/roles/OwnFiles.h"
#include "core/roles/ScannedFile.h"

#include <QCoreApplication>

#include <new>

namespace {

// The texts of this file, translated in the context "ValidateFiles".
struct CheckTexts
{
    Q_DECLARE_TR_FUNCTIONS(ValidateFiles)
};

// The roles a data line cannot do without, by the words dialog's labels.
// Empty when the header gave every one of them a column.
QStringList MissingRequiredColumns(const ColumnLayout &layout)
{
    struct Required
    {
        Role role;
        const char *label;
    };
    static const Required required[] = {
        {RoleTime, QT_TRANSLATE_NOOP("ValidateFiles", "Time")},
        {RoleSession, QT_TRANSLATE_NOOP("ValidateFiles", "Session")},
        {RoleBehavior, QT_TRANSLATE_NOOP("ValidateFiles", "Behavior")},
        {RoleEventType, QT_TRANSLATE_NOOP("ValidateFiles", "Event type")},
    };
    QStringList missing;
    for (const Required &r : required)
        if (!layout.has(r.role))
            missing.append(CheckTexts::tr(r.label));
    return missing;
}

// Lists where the first bad values of one kind are, under the line that
// counts them: "    line 12: time "12,5x"" each, then "    and 3 more".
// `format` takes the line number and the field.
void logBadValues(Log &log, const QList<FileReport::BadValue> &shown, qint64 count, const QString &format)
{
    constexpr qsizetype LongestField = 40;
    const QString indent = QStringLiteral("    ");
    for (const FileReport::BadValue &bad : shown) {
        const QString field =
            bad.field.size() > LongestField ? bad.field.left(LongestField) + QStringLiteral("...") : bad.field;
        log.append(indent + format.arg(QString::number(bad.line), field));
    }
    if (const qint64 more = count - shown.size(); more > 0)
        log.append(indent + CheckTexts::tr("and %1 more").arg(more));
}

// What the check of one file came to.
enum class FileVerdict { Ok, Failed, Stopped };

// The start of a file's first line, as much as tells the program's own
// files: not the whole of a line that may be the whole of a huge file.
QString firstLineStart(const SourceText &lines)
{
    constexpr qsizetype Enough = 256;
    if (lines.isEmpty())
        return QString();
    if (lines.keepsBytes()) {
        const QByteArrayView bytes = lines.lineBytesOf(1);
        return lines.page().decode(bytes.first(qMin(bytes.size(), Enough)));
    }
    return lines.line(1).left(Enough);
}

// Why a file has no header line: it is one of the program's own files,
// chosen among the exports, or an export without one.
QString NoHeaderText(const SourceText &lines, const QString &name)
{
    switch (RecogniseOwnFile(firstLineStart(lines))) {
    case OwnFile::SessionTable:
        return CheckTexts::tr(
                   "%1 is a session table, not an export; open it in the wizard with File > Open sessions...")
            .arg(name);
    case OwnFile::CodesFile:
        return CheckTexts::tr("%1 is an edited-codes file, not an export; open it in the wizard with File > Open...")
            .arg(name);
    case OwnFile::ConvertedErx:
        return CheckTexts::tr("%1 is a converted .erx file, not an export.").arg(name);
    case OwnFile::None:
        break;
    }
    return CheckTexts::tr("%1 does not have a header line.").arg(name);
}

// A file for which memory ran out is not OK: its lines are dropped so that
// the next file has room.
FileVerdict tooLarge(SourceText &lines, int fileIndex, const ConversionState &state, Log &log, ScannedFile *scanned)
{
    lines.clear();
    if (scanned)
        *scanned = ScannedFile();
    log.problem(TooLargeText(state.DataFiles.at(fileIndex)));
    return FileVerdict::Failed;
}

// Checks one file and logs what it found, unless the user stopped the check.
FileVerdict ValidateFile(SourceText &lines, int fileIndex, const ConversionState &state, Log &log, Prompter &prompter,
                         Progress &progress, const CheckOptions &options, FileReport &report, Inventories &found,
                         ScannedFile *scanned)
{
    const QString &path = state.DataFiles.at(fileIndex);
    const QString name = FileNameOnly(path);

    const LoadResult loaded = LoadTextFile(lines, path, options.questions == ValidationQuestions::Ask, prompter);
    if (loaded.status == LoadResult::Status::Stopped) {
        log.problem(CheckTexts::tr("%1 was not read: the conversion of UTF-16 characters was stopped.").arg(name));
        return FileVerdict::Failed;
    }
    if (!loaded) {
        log.problem(loaded.notReadText.isEmpty() ? CheckTexts::tr("%1 is corrupted.").arg(name) : loaded.notReadText);
        return FileVerdict::Failed;
    }
    if (!loaded.sheetsNote.isEmpty())
        log.note(loaded.sheetsNote);
    report.droppedCharacters = loaded.droppedCharacters;
    if (loaded.droppedCharacters > 0)
        log.problem(DroppedCharactersText(path, loaded.droppedCharacters));
    progress.begin(name, lines.count(), fileIndex + 1, int(state.DataFiles.size()));

    const HeaderSearch header = FindHeader(lines, state, log);
    switch (header.outcome) {
    case HeaderSearch::Outcome::NoHeader:
        log.problem(NoHeaderText(lines, name));
        return FileVerdict::Failed;
    case HeaderSearch::Outcome::NoDataLine:
        log.problem(CheckTexts::tr("%1 has no data line after the header.").arg(name));
        return FileVerdict::Failed;
    case HeaderSearch::Outcome::Found:
        break;
    }
    report.layout = header.layout;
    if (report.layout.ModifierHeadings > MaxModifierColumns)
        log.problem(CheckTexts::tr("%1 has more than %2 modifier columns; only the first %2 are used.")
                        .arg(name, QString::number(MaxModifierColumns)));
    if (const QStringList missing = MissingRequiredColumns(report.layout); !missing.isEmpty()) {
        log.problem(CheckTexts::tr("%1 has no column for %2.").arg(name, missing.join(QStringLiteral(", "))));
        return FileVerdict::Failed;
    }

    switch (
        ScanFile(lines, fileIndex, state, log, progress, options.splitLines, options.threads, report, found, scanned)) {
    case ScanOutcome::Done:
        break;
    case ScanOutcome::Stopped:
        return FileVerdict::Stopped;
    case ScanOutcome::OutOfMemory:
        return tooLarge(lines, fileIndex, state, log, scanned);
    }
    // Another program cut the file short while it was scanned.
    if (lines.wasCut()) {
        log.problem(CheckTexts::tr("%1 is corrupted.").arg(name));
        return FileVerdict::Failed;
    }

    if (report.invalidTimes > 0) {
        log.problem(CheckTexts::tr("%1 %2 invalid times.").arg(name, QString::number(report.invalidTimes)));
        logBadValues(log, report.badTimes, report.invalidTimes, CheckTexts::tr("line %1: time \"%2\""));
    }
    if (report.invalidEventTypes > 0) {
        log.problem(CheckTexts::tr("%1 %2 invalid event types.").arg(name, QString::number(report.invalidEventTypes)));
        logBadValues(log, report.badEventTypes, report.invalidEventTypes, CheckTexts::tr("line %1: event type \"%2\""));
    }
    if (report.invalidTimes > 0 || report.invalidEventTypes > 0)
        return FileVerdict::Failed;
    log.note(CheckTexts::tr("%1 is OK").arg(name));
    return FileVerdict::Ok;
}

// ValidateFile, with a file for which memory runs out on the way counted
// as not OK.
FileVerdict validateOrTooLarge(SourceText &lines, int fileIndex, const ConversionState &state, Log &log,
                               Prompter &prompter, Progress &progress, const CheckOptions &options, FileReport &report,
                               Inventories &found, ScannedFile *scanned)
{
    try {
        return ValidateFile(lines, fileIndex, state, log, prompter, progress, options, report, found, scanned);
    } catch (const std::bad_alloc &) {
        return tooLarge(lines, fileIndex, state, log, scanned);
    }
}

} // namespace

CheckResult ValidateFiles(const ConversionState &state, Log &log, Prompter &prompter, Progress &progress,
                          const CheckOptions &options)
{
    CheckResult result;
    if (state.DataFiles.isEmpty()) {
        log.problem(CheckTexts::tr("No files selected to convert."));
        return result;
    }
    result.files.resize(state.DataFiles.size());
    result.inventories.FileIdentities.resize(state.DataFiles.size());
    for (const QString &path : state.DataFiles)
        result.inventories.FileNames.append(StripExt(FileNameOnly(path)));

    // One list of lines, reused for every file.
    SourceText lines;
    int filesOk = 0;
    bool stopped = false;
    for (int fileIndex = 0; fileIndex < state.DataFiles.size() && !stopped; ++fileIndex) {
        if (state.DataFiles.at(fileIndex).isEmpty())
            continue;
        stopped = progress.cancelled();
        if (stopped)
            break;
        FileReport &report = result.files[fileIndex];
        const FileIdentity identity = IdentityOf(state.DataFiles.at(fileIndex));
        result.inventories.FileIdentities[fileIndex] = identity;
        // Only the last file's text is kept, and only its lines are recorded.
        const bool handedOn = options.keepLastFile && fileIndex == state.DataFiles.size() - 1;
        if (handedOn)
            result.scanned.noteFile(fileIndex, state.DataFiles.at(fileIndex), identity);
        switch (validateOrTooLarge(lines, fileIndex, state, log, prompter, progress, options, report,
                                   result.inventories, handedOn ? &result.scanned : nullptr)) {
        case FileVerdict::Ok:
            report.verdict = FileReport::Verdict::Ok;
            ++filesOk;
            break;
        case FileVerdict::Failed:
            report.verdict = FileReport::Verdict::Failed;
            break;
        case FileVerdict::Stopped:
            stopped = true;
            break;
        }
    }
    // A stop asked for while the last file was begun counts too.
    stopped = stopped || progress.cancelled();
    progress.finish();
    result.allOk = !stopped && filesOk == state.DataFiles.size();
    if (options.keepLastFile && result.allOk) {
        result.scanned.keepText(std::move(lines));
    } else {
        lines.clear();
        result.scanned = ScannedFile();
    }
    if (stopped) {
        log.problem(CheckTexts::tr("The check was stopped."));
        result.stopped = true;
    }
    return result;
}
