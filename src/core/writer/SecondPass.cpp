#include "core/writer/SecondPass.h"

#include "core/app/ConversionState.h"
#include "core/app/FileChecks.h"
#include "core/app/Log.h"
#include "core/app/Paths.h"
#include "core/app/Prompter.h"
#include "core/app/Text.h"
#include "core/reading/KeptText.h"
#include "core/reading/TextLoader.h"
#include "core/roles/DataLines.h"
#include "core/roles/HeaderDetection.h"
#include "core/roles/Inventories.h"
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
    return k < run.checked.SessionNames.size() && k < run.checked.SessionSourceFiles.size() &&
        run.checked.SessionSourceFiles.at(k) == f - 1 && run.checked.SessionNames.at(k) == session;
}

// Whether every session that the validation pass recorded in file f has been met.
bool allSessionsMet(const ConversionRun &run, int f)
{
    const qsizetype k = run.SessionRow;
    return k >= run.checked.SessionSourceFiles.size() || run.checked.SessionSourceFiles.at(k) != f - 1;
}

quint8 eventKind(const ConversionRun &run, QStringView typeField)
{
    const QString lower = LowerAscii(typeField);
    return quint8((ContainsWord(lower, run.state.EventTypeWords[EventStart]) ? StartEvent : 0) |
                  (ContainsWord(lower, run.state.EventTypeWords[EventStop]) ? StopEvent : 0));
}

// The output code of a line with these codes, in `code`: edited actor code
// and CodeSep, edited behavior code, CodeSep and the edited code of the joined
// modifiers, each part only when its field is there. False when a code is in
// none of the tables.
bool makeOutputCode(const ConversionRun &run, QStringView actor, QStringView behavior, QStringView modifiers,
                    QString &code)
{
    code.resize(0);
    // Appends the edited code of `found`; false when no table row holds it.
    const auto appendEdited = [&code](const EditedCodeIndex &index, QStringView found) {
        const QString *edited = index.find(found);
        if (edited)
            code += *edited;
        return edited != nullptr;
    };
    const QString &codeSep = run.state.CodeSep;
    if (!actor.isEmpty()) {
        if (!appendEdited(run.ActorIndex, actor))
            return false;
        code += codeSep;
    }
    if (!behavior.isEmpty() && !appendEdited(run.BehaviorIndex, behavior))
        return false;
    if (!modifiers.isEmpty()) {
        code += codeSep;
        if (!appendEdited(run.ModifierIndex, modifiers))
            return false;
    }
    return true;
}

// The output code of the current data line, in run.CodeText. False when a
// code is in none of the tables: the check met every code of the files, so
// the file has changed since.
bool buildCode(ConversionRun &run, const DataLineReader &line)
{
    QString joined;
    if (run.Layout.ModifierColumnCount >= 1)
        line.joinModifiers(joined);
    return makeOutputCode(run, line.field(RoleActor), line.field(RoleBehavior), joined, run.CodeText);
}

// Stores the event of the current data line; false when its time or event
// type is no longer one the validation pass would accept (the file has
// changed since it was checked).
bool storeEvent(ConversionRun &run, const DataLineReader &line, bool withComments)
{
    const LineKinds::Parts parts = line.decidingParts();
    LineKinds::Kind kind;
    if (const LineKinds::Kind *known = run.Kinds.find(parts)) {
        kind = *known;
    } else {
        const QStringView type = line.field(RoleEventType);
        if (!CheckEventType(LowerAscii(type), run.state.EventTypeWords) || !buildCode(run, line))
            return false;
        // An output code the declaration, written first, does not list.
        if (run.ExpectedCodes && !run.ExpectedCodes->contains(run.CodeText))
            return false;
        kind.code = run.Codes.intern(run.CodeText, run.UsedCodes);
        kind.flags = eventKind(run, type);
        run.Kinds.insert(parts, kind);
    }
    if (!line.hasValidTime())
        return false;
    EventTable::Facts facts;
    facts.isStart = kind.flags & StartEvent;
    facts.isStop = kind.flags & StopEvent;
    facts.line = line.lineNumber();
    line.formatTime(run.state.RoundIndex, run.TimeText, &facts.value);
    const QStringView comment = withComments ? line.field(RoleComment) : QStringView();
    run.Events.add(kind.code, run.TimeText, facts, comment);
    return true;
}

} // namespace

bool PredictUsedCodes(const ConversionRun &run, CodeSet &codes)
{
    QString code;
    for (const Inventories::CodeParts &parts : run.checked.CodeCombinations) {
        if (!makeOutputCode(run, parts.actor, parts.behavior, parts.modifiers, code))
            return false;
        codes.add(code);
    }
    return true;
}

int FileWithUnmetCode(const ConversionRun &run)
{
    QString code;
    for (const Inventories::CodeParts &parts : run.checked.CodeCombinations)
        if (makeOutputCode(run, parts.actor, parts.behavior, parts.modifiers, code) && !run.UsedCodes.contains(code))
            return parts.sourceFile;
    return -1;
}

QString ChangedFileMessage(const QString &fileName)
{
    return ConversionTexts::tr("%1 has changed since it was checked. The conversion stopped; nothing was written.")
        .arg(fileName);
}

bool ConvertFile(ConversionRun &run, int f)
{
    const ConversionState &state = run.state;
    const QString &path = state.DataFiles.at(f - 1);
    // A file replaced by a pipe since the check would hang the read.
    if (IsExistingNonRegular(path)) {
        reportChangedFile(run, f);
        return false;
    }
    run.FileName = FileNameOnly(path);
    run.FilePairingProblems = 0;
    run.log.flush(); // the loader may show a message box
    const bool kept = run.Kept && run.Kept->take(path, run.SourceLines);
    if (!kept && !LoadTextFile(run.SourceLines, path, false, run.prompter)) {
        run.SourceLines.clear(); // what it holds now must not be used
        run.prompter.error(
            ConversionTexts::tr("%1 could not be read again. The conversion stopped; nothing was written.")
                .arg(FileNameOnly(path)));
        return false;
    }
    const HeaderSearch header = FindHeader(run.SourceLines, state, run.log);
    if (!header.found() || !header.layout.hasRequiredColumns()) {
        reportChangedFile(run, f);
        return false;
    }
    run.Layout = header.layout;

    if (run.progress)
        run.progress->begin(FileNameOnly(path), run.SourceLines.count(), f, int(state.DataFiles.size()));
    const bool withComments = run.Layout.has(RoleComment) && !run.tables.IgnoreComments;
    run.Events.clear();
    bool sessionBegun = false;
    DataLineReader line(run.SourceLines, run.Layout, state.CodeSep, run.log, state.CsvSeparator);
    qsizetype nextReport = ProgressStep;
    while (line.next()) {
        if (line.startsSession()) {
            if (sessionBegun)
                WriteSession(run);
            if (!isRecordedSession(run, f, line.session())) {
                reportChangedFile(run, f);
                return false;
            }
            sessionBegun = true;
            ++run.SessionRow;
            run.Events.clear();
        }
        if (!storeEvent(run, line, withComments)) {
            reportChangedFile(run, f);
            return false;
        }
        if (run.progress && line.lineNumber() >= nextReport) {
            run.progress->advance(line.lineNumber());
            nextReport = line.lineNumber() + ProgressStep;
            if (run.progress->cancelled())
                return false;
        }
    }
    if (sessionBegun)
        WriteSession(run);
    run.Events.clear();
    if (const int more = run.FilePairingProblems - ConversionRun::MaxPairingLines; more > 0)
        run.PairingProblems.append(
            more == 1 ? ConversionTexts::tr("%1: 1 more pairing problem.").arg(run.FileName)
                      : ConversionTexts::tr("%1: %2 more pairing problems.").arg(run.FileName, QString::number(more)));
    if (!allSessionsMet(run, f)) {
        reportChangedFile(run, f);
        return false;
    }
    return true;
}
