#include "core/roles/Validation.h"

#include "core/app/ConversionState.h"
#include "core/app/Log.h"
#include "core/app/Paths.h"
#include "core/app/Prompter.h"
#include "core/reading/SourceText.h"
#include "core/reading/TextLoader.h"
#include "core/roles/DataLines.h"
#include "core/roles/HeaderDetection.h"
#include "core/roles/LineKinds.h"
#include "core/roles/TimeValues.h"

#include <QCoreApplication>

#include <new>

namespace {

// How many lines pass between two progress reports.
constexpr qsizetype ProgressStep = 4096;

// The texts of this file, translated in the context "ValidateFiles".
struct CheckTexts
{
    Q_DECLARE_TR_FUNCTIONS(ValidateFiles)
};

// What the scan of one file found wrong.
struct ScanCounts
{
    qint64 invalidTimes = 0;
    qint64 invalidEventTypes = 0;
};

// Lower-cases `text` into `buffer` (A to Z only), reusing the buffer's storage.
void LowerAsciiInto(QString &buffer, QStringView text)
{
    buffer.resize(text.size());
    QChar *out = buffer.data();
    for (QChar c : text) {
        const char16_t u = c.unicode();
        *out++ = (u >= u'A' && u <= u'Z') ? QChar(char16_t(u + (u'a' - u'A'))) : c;
    }
}

// The roles a data line cannot do without, by the words dialog's labels.
// Empty when the header gave every one of them a column.
QStringList MissingRequiredColumns(const ConversionState &state)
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
        if (state.RoleColumns[size_t(r.role)] == 0)
            missing.append(CheckTexts::tr(r.label));
    return missing;
}

// Adds the codes of the current data line to the code sets; true when its
// event type is recognised.
bool takeInCodes(const DataLineWalker &walker, QString &lowerType, QString &modifiers, ConversionState &state)
{
    const int actorColumn = state.RoleColumns[RoleActor];
    const int behaviorColumn = state.RoleColumns[RoleBehavior];
    if (actorColumn > 0 && !walker.field(actorColumn).isEmpty())
        state.ActorCodes.add(walker.field(actorColumn));
    if (!walker.field(behaviorColumn).isEmpty())
        state.BehaviorCodes.add(walker.field(behaviorColumn));
    if (state.ModifierColumnCount > 0) {
        JoinModifiers(walker.fields(), state, modifiers);
        if (!modifiers.isEmpty())
            state.ModifierCodes.add(modifiers);
    }
    LowerAsciiInto(lowerType, walker.field(state.RoleColumns[RoleEventType]));
    return CheckEventType(lowerType, state.EventTypeWords);
}

// What the check of one file came to.
enum class FileVerdict { Ok, Failed, Stopped };

// Scans the data lines of one file (the header already found): appends its
// sessions to the session lists, its codes to the code sets, and counts the
// malformed times and unrecognised event types. False when the user stopped
// the check on the way (the session lists are whole all the same).
bool ScanFile(const SourceText &lines, int fileIndex, const QString &baseName, ConversionState &state, Log &log,
              Progress &progress, ScanCounts &counts)
{
    const int timeColumn = state.RoleColumns[RoleTime];
    DataLineWalker walker(lines, state.FirstDataLine, state.RoleColumns[RoleSession], log);
    bool sessionStarted = false;
    qint64 sessionLines = 0;
    qsizetype nextReport = ProgressStep;
    QString lowerType;
    QString modifiers;
    // Combinations of codes and event type already taken in: a line that
    // repeats one adds nothing to the code sets, only its verdict counts.
    LineKinds seen;
    bool stopped = false;
    while (!stopped && walker.next()) {
        if (walker.startsSession()) {
            if (sessionStarted)
                state.SessionLineCounts.append(QString::number(sessionLines));
            state.SessionFiles.append(baseName);
            state.SessionNames.append(walker.session());
            state.SessionSourceFiles.append(fileIndex);
            sessionStarted = true;
            sessionLines = 1;
        } else {
            ++sessionLines;
        }

        if (!CheckTime(walker.field(timeColumn)))
            ++counts.invalidTimes;
        const LineKinds::Parts parts = LineKinds::decidingParts(walker.fields(), state);
        const LineKinds::Kind *known = seen.find(parts);
        const bool typeValid = known ? known->flags != 0 : takeInCodes(walker, lowerType, modifiers, state);
        if (!known)
            seen.insert(parts, {0, quint8(typeValid)});
        if (!typeValid)
            ++counts.invalidEventTypes;

        if (walker.lineNumber() >= nextReport) {
            progress.advance(walker.lineNumber());
            nextReport = walker.lineNumber() + ProgressStep;
            stopped = progress.cancelled();
        }
    }
    if (sessionStarted)
        state.SessionLineCounts.append(QString::number(sessionLines));
    if (stopped)
        return false;
    progress.advance(lines.count());
    return !progress.cancelled();
}

// Checks one file and logs what it found, unless the user stopped the check.
FileVerdict ValidateFile(SourceText &lines, int fileIndex, ConversionState &state, Log &log, Prompter &prompter,
                         Progress &progress, ValidationQuestions questions)
{
    const QString &path = state.DataFiles.at(fileIndex);
    const QString name = FileNameOnly(path);
    const QString problem = QStringLiteral("*** ") + name;

    const LoadResult loaded = LoadTextFile(lines, path, questions == ValidationQuestions::Ask, prompter);
    if (loaded.status == LoadResult::Status::Stopped) {
        log.append(problem + CheckTexts::tr(" was not read: the conversion of UTF-16 characters was stopped."));
        return FileVerdict::Failed;
    }
    if (!loaded) {
        log.append(problem + CheckTexts::tr(" is corrupted."));
        return FileVerdict::Failed;
    }
    if (loaded.droppedCharacters > 0)
        log.append(DroppedCharactersLine(path, loaded.droppedCharacters));
    progress.begin(name, lines.count(), fileIndex + 1, int(state.DataFiles.size()));

    int modifierHeadings = 0;
    const int header = FindHeader(lines, state, log, &modifierHeadings);
    if (header == -1) {
        log.append(problem + CheckTexts::tr(" does not have a header line."));
        return FileVerdict::Failed;
    }
    if (header == -2) {
        log.append(problem + CheckTexts::tr(" has no data line after the header."));
        return FileVerdict::Failed;
    }
    state.FirstDataLine = header + 1;
    if (modifierHeadings > MaxModifierColumns)
        log.append(problem + CheckTexts::tr(" has more than 10 modifier columns; only the first 10 are used."));
    if (const QStringList missing = MissingRequiredColumns(state); !missing.isEmpty()) {
        log.append(problem + CheckTexts::tr(" has no column for ") + missing.join(QStringLiteral(", ")) +
                   QLatin1Char('.'));
        return FileVerdict::Failed;
    }

    ScanCounts counts;
    if (!ScanFile(lines, fileIndex, StripExt(name), state, log, progress, counts))
        return FileVerdict::Stopped;

    if (counts.invalidTimes > 0)
        log.append(problem + QLatin1Char(' ') + QString::number(counts.invalidTimes) +
                   CheckTexts::tr(" invalid times."));
    if (counts.invalidEventTypes > 0)
        log.append(problem + QLatin1Char(' ') + QString::number(counts.invalidEventTypes) +
                   CheckTexts::tr(" invalid event types."));
    if (counts.invalidTimes > 0 || counts.invalidEventTypes > 0)
        return FileVerdict::Failed;
    log.append(QStringLiteral("* ") + name + CheckTexts::tr(" is OK"));
    return FileVerdict::Ok;
}

// ValidateFile, with a file for which memory runs out counted as not OK:
// its lines are dropped so that the next file has room.
FileVerdict validateFileWithin(SourceText &lines, int fileIndex, ConversionState &state, Log &log, Prompter &prompter,
                               Progress &progress, ValidationQuestions questions)
{
    try {
        return ValidateFile(lines, fileIndex, state, log, prompter, progress, questions);
    } catch (const std::bad_alloc &) {
        lines.clear();
        log.append(TooLargeLine(state.DataFiles.at(fileIndex)));
        return FileVerdict::Failed;
    }
}

} // namespace

bool ValidateFiles(ConversionState &state, Log &log, Prompter &prompter, Progress &progress,
                   ValidationQuestions questions)
{
    if (state.DataFiles.isEmpty()) {
        log.append(CheckTexts::tr("*** No files selected to convert."));
        return false;
    }
    state.clearInventories();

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
        switch (validateFileWithin(lines, fileIndex, state, log, prompter, progress, questions)) {
        case FileVerdict::Ok:
            ++filesOk;
            break;
        case FileVerdict::Failed:
            break;
        case FileVerdict::Stopped:
            stopped = true;
            break;
        }
    }
    // A stop asked for while the last file was begun counts too.
    stopped = stopped || progress.cancelled();
    lines.clear();
    progress.finish();
    if (stopped) {
        log.append(CheckTexts::tr("*** The check was stopped."));
        return false;
    }
    return filesOk == state.DataFiles.size();
}
