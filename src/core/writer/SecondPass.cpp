#include "core/writer/SecondPass.h"

#include "core/app/ConversionState.h"
#include "core/app/FileChecks.h"
#include "core/app/Log.h"
#include "core/app/Paths.h"
#include "core/app/Prompter.h"
#include "core/app/Text.h"
#include "core/reading/TextLoader.h"
#include "core/roles/DataLines.h"
#include "core/roles/HeaderDetection.h"
#include "core/roles/TimeValues.h"
#include "core/wizard/WizardTables.h"
#include "core/writer/ConversionRun.h"
#include "core/writer/LineAssembly.h"
#include "core/writer/SessionRecords.h"

#include <QCoreApplication>

namespace {

enum EventKind : quint8 { StartEvent = 1, StopEvent = 2 };

// Lines between two progress reports.
constexpr qsizetype ProgressStep = 16384;

// The texts of this file, translated in the context "ConvertFile".
struct ConversionTexts
{
    Q_DECLARE_TR_FUNCTIONS(ConvertFile)
};

void reportChangedFile(ConversionRun &run, int f)
{
    run.log.flush();
    run.prompter.error(ChangedFileMessage(FileNameOnly(run.state.DataFiles.at(f - 1))));
}

// Whether the session that begins now is the one the validation pass
// recorded at this place: the next recorded session, found in file f, with
// this session value.
bool isRecordedSession(const ConversionRun &run, int f, QStringView session)
{
    const qsizetype k = run.SessionRow; // 0-based index of the session that begins
    return k < run.state.SessionNames.size() && k < run.state.SessionSourceFiles.size() &&
           run.state.SessionSourceFiles.at(k) == f - 1 && run.state.SessionNames.at(k) == session;
}

// Whether every session that the validation pass recorded in file f has been met.
bool allSessionsMet(const ConversionRun &run, int f)
{
    const qsizetype k = run.SessionRow;
    return k >= run.state.SessionSourceFiles.size() || run.state.SessionSourceFiles.at(k) != f - 1;
}

quint8 eventKind(const ConversionRun &run, QStringView typeField)
{
    const QString lower = LowerAscii(typeField);
    return quint8((ContainsWord(lower, run.state.EventTypeWords[EventStart]) ? StartEvent : 0) |
                  (ContainsWord(lower, run.state.EventTypeWords[EventStop]) ? StopEvent : 0));
}

// The output code of the current data line, in run.CodeText: edited actor
// code and CodeSep, edited behavior code, CodeSep and the edited code of the
// joined modifiers, each part only when its fields are there. False when a
// code is in none of the tables: the check met every code of the files, so
// the file has changed since.
bool buildCode(ConversionRun &run, const Fields &fields)
{
    const ConversionState &state = run.state;
    QString &code = run.CodeText;
    code.resize(0);
    // Appends the edited code of `found`; false when no table row holds it.
    const auto appendEdited = [&code](const EditedCodeIndex &index, QStringView found) {
        const QString *edited = index.find(found);
        if (edited)
            code += *edited;
        return edited != nullptr;
    };
    if (state.RoleColumns[RoleActor] >= 1) {
        const QStringView actor = fields[state.RoleColumns[RoleActor]];
        if (!actor.isEmpty()) {
            if (!appendEdited(run.ActorIndex, actor))
                return false;
            code += state.CodeSep;
        }
    }
    const QStringView behavior = fields[state.RoleColumns[RoleBehavior]];
    if (!behavior.isEmpty() && !appendEdited(run.BehaviorIndex, behavior))
        return false;
    if (state.ModifierColumnCount >= 1) {
        const QString joined = JoinModifiers(fields, state);
        if (!joined.isEmpty()) {
            code += state.CodeSep;
            if (!appendEdited(run.ModifierIndex, joined))
                return false;
        }
    }
    return true;
}

// Stores the event of the current data line; false when its time or event
// type is no longer one the validation pass would accept (the file has
// changed since it was checked).
bool storeEvent(ConversionRun &run, const Fields &fields, bool withComments)
{
    const ConversionState &state = run.state;
    const LineKinds::Parts parts = LineKinds::decidingParts(fields, state);
    LineKinds::Kind kind;
    if (const LineKinds::Kind *known = run.Kinds.find(parts)) {
        kind = *known;
    } else {
        const QStringView type = fields[state.RoleColumns[RoleEventType]];
        if (!CheckEventType(LowerAscii(type), state.EventTypeWords) || !buildCode(run, fields))
            return false;
        kind.code = run.Codes.intern(run.CodeText, run.UsedCodes);
        kind.flags = eventKind(run, type);
        run.Kinds.insert(parts, kind);
    }
    const QStringView time = fields[state.RoleColumns[RoleTime]];
    if (!CheckTime(time))
        return false;
    FormatTime(StripDatePrefix(time), state.RoundIndex, run.TimeText);
    const QStringView comment = withComments ? fields[state.RoleColumns[RoleComment]] : QStringView();
    run.Events.add(kind.code, run.TimeText, kind.flags & StartEvent, kind.flags & StopEvent, comment);
    return true;
}

bool hasRequiredColumns(const ConversionState &state)
{
    return state.RoleColumns[RoleTime] >= 1 && state.RoleColumns[RoleSession] >= 1 &&
           state.RoleColumns[RoleBehavior] >= 1 && state.RoleColumns[RoleEventType] >= 1;
}

} // namespace

QString ChangedFileMessage(const QString &fileName)
{
    return ConversionTexts::tr("%1 has changed since it was checked. The conversion stopped; nothing was written.")
        .arg(fileName);
}

bool ConvertFile(ConversionRun &run, int f)
{
    ConversionState &state = run.state;
    const QString &path = state.DataFiles.at(f - 1);
    // A file replaced by a pipe since the check would hang the read.
    if (IsExistingNonRegular(path)) {
        reportChangedFile(run, f);
        return false;
    }
    run.log.flush(); // the loader may show a message box
    if (!LoadTextFile(run.SourceLines, path, false, run.prompter)) {
        run.SourceLines.clear(); // what it holds now must not be used
        run.prompter.error(
            ConversionTexts::tr("%1 could not be read again. The conversion stopped; nothing was written.")
                .arg(FileNameOnly(path)));
        return false;
    }
    const int header = FindHeader(run.SourceLines, state, run.log);
    if (header < 1 || !hasRequiredColumns(state)) {
        reportChangedFile(run, f);
        return false;
    }
    state.FirstDataLine = header + 1;

    if (run.progress)
        run.progress->begin(FileNameOnly(path), run.SourceLines.count(), f, int(state.DataFiles.size()));
    const bool withComments = state.RoleColumns[RoleComment] >= 1 && !run.tables.IgnoreComments;
    run.Events.clear();
    bool sessionBegun = false;
    DataLineWalker walker(run.SourceLines, state.FirstDataLine, state.RoleColumns[RoleSession], run.log);
    qsizetype nextReport = ProgressStep;
    while (walker.next()) {
        if (walker.startsSession()) {
            if (sessionBegun)
                WriteSession(run);
            if (!isRecordedSession(run, f, walker.session())) {
                reportChangedFile(run, f);
                return false;
            }
            sessionBegun = true;
            ++run.SessionRow;
            run.Events.clear();
        }
        if (!storeEvent(run, walker.fields(), withComments)) {
            reportChangedFile(run, f);
            return false;
        }
        if (run.progress && walker.lineNumber() >= nextReport) {
            run.progress->advance(walker.lineNumber());
            nextReport = walker.lineNumber() + ProgressStep;
            if (run.progress->cancelled())
                return false;
        }
    }
    if (sessionBegun)
        WriteSession(run);
    run.Events.clear();
    if (!allSessionsMet(run, f)) {
        reportChangedFile(run, f);
        return false;
    }
    return true;
}
