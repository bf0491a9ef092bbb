// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/writer/Convert.h"

#include "core/app/CodeSet.h"
#include "core/app/Constants.h"
#include "core/app/ConversionState.h"
#include "core/app/FileMessages.h"
#include "core/app/Log.h"
#include "core/app/Paths.h"
#include "core/app/Prompter.h"
#include "core/app/Text.h"
#include "core/reading/TextLoader.h"
#include "core/roles/Inventories.h"
#include "core/wizard/NameCleaning.h"
#include "core/wizard/WizardTables.h"
#include "core/writer/ConversionRun.h"
#include "core/writer/Declaration.h"
#include "core/writer/SecondPass.h"
#include "core/writer/TextKeys.h"

#include <QCoreApplication>

#include <new>
#include <vector>

namespace {

// ConvertFile, ending like a file that failed when memory runs out on the
// way: what the run holds is dropped first, so that the log line and the
// program after it have room again.
bool convertFileWithin(ConversionRun &run, int f)
{
    try {
        return ConvertFile(run, f);
    } catch (const std::bad_alloc &) {
        return StopAsTooLarge(run, f);
    }
}

// The last export file of the run.
QString lastFile(const ConversionState &state)
{
    for (qsizetype i = state.DataFiles.size() - 1; i >= 0; --i)
        if (!state.DataFiles.at(i).isEmpty())
            return state.DataFiles.at(i);
    return QString();
}

// Runs `step`, which may need more memory than there is: when it runs
// out, what it held is given back on the way out and the log names the last
// file of the run as too large; the result is then empty, never an
// exception.
template<typename Step>
ConversionResult withinMemory(const ConversionState &state, Log &log, Progress *progress, Step &&step)
{
    try {
        return step();
    } catch (const std::bad_alloc &) {
        if (progress)
            progress->finish();
        log.problem(TooLargeText(lastFile(state)));
        return ConversionResult();
    }
}

// The run's settings from the options: its line length, and how files
// are cut into parts.
RunSettings settingsOf(const ConversionState &state, const Inventories &checked, const WizardTables &tables,
                       const ConversionOptions &options)
{
    RunSettings settings(state, checked, tables);
    const int lineIndex =
        state.MaxLineIndex >= 0 && state.MaxLineIndex <= Constants::MaxMaxLineIndex ? state.MaxLineIndex : 0;
    settings.MaxLineLength = Constants::MaxLineLengths[size_t(lineIndex)];
    settings.SplitLines = options.splitLines;
    settings.Threads = options.threads;
    return settings;
}

// Where a large output waits, the progress, what the check handed on, and
// whether the picture is collected (into `timeline`).
void configure(ConversionRun &run, const ConversionOptions &options, Timeline &timeline)
{
    run.OutputLines.setSpillFolder(options.spillFolder);
    run.OutputLines.setMemoryLimit(options.outputMemoryLimit);
    run.progress = options.progress;
    run.Scanned = options.scanned;
    if (options.collectTimeline)
        run.report.Picture = &timeline;
}

// Straight into the target, where one is given: the declaration comes first
// in the file, so it is made before the sessions from the codes the check
// met (into `declared`) and written as it is made, and the conversion
// numbers its codes as the declaration does and stops on any other code
// (the file has changed since). Otherwise the output is made in memory.
void beginTarget(ConversionRun &run, const ConversionOptions &options, const QString &timestamp,
                 std::unique_ptr<DeclaredCodes> &declared)
{
    if (options.target.isEmpty())
        return;
    auto codes = std::make_unique<DeclaredCodes>(*run.settings.Edited);
    if (!codes->made())
        return;
    const auto makeDeclaration = [&](LineTarget &lines) {
        MakeDeclaration(run, timestamp, ListedCodes::of(*codes), lines);
    };
    if (!run.OutputLines.beginFile(options.target, makeDeclaration))
        return;
    declared = std::move(codes);
    run.settings.Declared = declared.get();
    run.report.Codes.useDeclared(declared.get());
}

// Converts every export file in order and checks that they held every
// session the check met. False when a file stopped the run (its box or log
// line says why) or the user cancelled.
bool convertEveryFile(ConversionRun &run)
{
    const ConversionState &state = run.state;
    const auto cancelled = [&run] { return run.progress && run.progress->cancelled(); };
    bool converted = true;
    for (int f = 1; f <= state.DataFiles.size() && converted; ++f)
        converted = state.DataFiles.at(f - 1).isEmpty() || (!cancelled() && convertFileWithin(run, f));
    // A stop asked for during the last file counts too.
    converted = converted && !cancelled();
    if (run.progress)
        run.progress->finish();
    if (!converted)
        return false;
    run.SourceLines.clear();
    // Sessions recorded for a file that is no longer among DataFiles.
    const Inventories &checked = run.checked;
    if (run.SessionRow < checked.sessionCount()) {
        const qsizetype k = run.SessionRow;
        const int f = checked.sessionSourceFile(k);
        run.log.flush();
        run.prompter.error(ChangedFileMessage(f >= 0 && f < state.DataFiles.size() ? FileNameOnly(state.DataFiles.at(f))
                                                                                   : checked.sessionFile(k)));
        return false;
    }
    return true;
}

// Puts the declaration at the top of the output, or, when it was written
// first, checks that every code it lists was met; then logs the pairing
// problems of every file. False when a file has changed since the check.
bool finishOutput(ConversionRun &run, const QString &timestamp)
{
    if (run.state.ShowConvert) {
        run.log.append(QString());
        run.log.note(QCoreApplication::translate("RunConversion", "Ervix-formatted declaration:"));
    }
    if (run.settings.Declared) {
        // The declaration written first lists a code that no event has now.
        if (const int f = FileWithUnmetCode(run); f >= 0) {
            run.log.flush();
            run.prompter.error(ChangedFileMessage(FileNameOnly(run.state.DataFiles.value(f))));
            return false;
        }
        EchoDeclaration(run, timestamp, ListedCodes::of(*run.settings.Declared));
    } else {
        // The declaration lists the codes of every file: when it does not
        // fit, the last file is the one that brought the run over its limit.
        WriteDeclaration(run, timestamp);
    }
    // The pairing problems of every file, after the echo of the output.
    for (const QString &problem : std::as_const(run.report.PairingProblems))
        run.log.problem(problem);
    run.log.flush();
    return true;
}

// Gives the picture's marks their lanes, in the order of the declaration,
// in place of the code numbers they hold.
void numberLanes(const ConversionRun &run, Timeline &timeline)
{
    timeline.lanes = run.report.Codes.codeSet().texts();
    TextMap<int> laneOf;
    for (int lane = 0; lane < timeline.lanes.size(); ++lane)
        laneOf.emplace(timeline.lanes.at(lane), lane);
    // Each code met is looked up once, not once a mark.
    std::vector<int> laneOfCode(size_t(run.report.Codes.count()), -1);
    for (const int code : run.report.Codes.met()) {
        const auto found = laneOf.find(run.report.Codes.text(code));
        laneOfCode[size_t(code)] = found == laneOf.end() ? -1 : found->second;
    }
    for (TimelineSession &session : timeline.sessions)
        for (TimelineMark &mark : session.marks)
            mark.lane = laneOfCode[size_t(mark.lane)];
}

ConversionResult runConversion(const ConversionState &state, const Inventories &checked, const WizardTables &tables,
                               Log &log, Prompter &prompter, const ConversionOptions &options)
{
    ConversionRun run(settingsOf(state, checked, tables, options), log, prompter);
    Timeline timeline;
    configure(run, options, timeline);
    const QString timestamp = options.timestamp.isEmpty() ? LocalTimestamp() : options.timestamp;
    std::unique_ptr<DeclaredCodes> declared;
    beginTarget(run, options, timestamp, declared);

    if (state.ShowConvert) {
        run.log.append(QString());
        run.log.note(QCoreApplication::translate("RunConversion", "Ervix-formatted data:"));
    }
    ConversionResult result;
    if (!convertEveryFile(run) || !finishOutput(run, timestamp))
        return result;
    result.ok = true;
    run.OutputLines.finish();
    result.output = std::move(run.OutputLines);
    if (run.report.Picture) {
        numberLanes(run, timeline);
        result.timeline = std::move(timeline);
    }
    return result;
}

} // namespace

ConversionResult RunConversion(const ConversionState &state, const Inventories &checked, const WizardTables &tables,
                               Log &log, Prompter &prompter, const ConversionOptions &options)
{
    return withinMemory(state, log, options.progress,
                        [&] { return runConversion(state, checked, tables, log, prompter, options); });
}

ConversionResult CleanAndConvert(const ConversionState &state, const Inventories &checked, WizardTables &tables,
                                 Log &log, Prompter &prompter, const SaveSteps &steps)
{
    const auto tablesChanged = [&steps] {
        if (steps.tablesChanged)
            steps.tablesChanged();
    };
    // Cleaning and checking a great many codes needs memory too.
    const auto prepared = [&] {
        ConversionResult ready;
        CleanEditedCodes(tables, state);
        tablesChanged();
        if (!CheckUniqueCodes(tables, prompter))
            return ready;
        if (tables.FactorCount >= 1) {
            NormaliseFactors(tables, state);
            tablesChanged();
        }
        ready.ok = true;
        return ready;
    };
    if (!withinMemory(state, log, nullptr, prepared).ok)
        return ConversionResult();
    return RunConversion(state, checked, tables, log, prompter, steps.conversion);
}

ConvertOutcome ConvertAndSave(const ConversionState &state, const Inventories &checked, WizardTables &tables, Log &log,
                              Prompter &prompter, const SaveSteps &steps)
{
    ConversionResult result = CleanAndConvert(state, checked, tables, log, prompter, steps);
    if (!result.ok)
        return ConvertOutcome::Stopped;
    if (steps.converted)
        steps.converted(result);

    QString error;
    if (steps.writeStream) {
        if (!steps.writeStream(result.output, error)) {
            prompter.error(error);
            return ConvertOutcome::Stopped;
        }
        return ConvertOutcome::Saved;
    }
    const QString fileName = steps.chooseFile ? steps.chooseFile() : QString();
    if (fileName.isEmpty())
        return ConvertOutcome::Cancelled;
    const bool saved = result.output.isWritingTo(fileName)
        ? result.output.commitFile(&error)
        : SaveErxFile(fileName, result.output, &error, steps.saveProgress);
    if (!saved && error.isEmpty()) // stopped by the user
        return ConvertOutcome::Cancelled;
    if (!saved) {
        prompter.error(error);
        return ConvertOutcome::Stopped;
    }
    log.note(SavedText(fileName));
    return ConvertOutcome::Saved;
}
