// SPDX-License-Identifier: GPL-3.0-or-later
#include "BatchConsole.h"
#include "CommandLine.h"
#include "DrawingModule.h"

#include "core/app/ConversionState.h"
#include "core/app/FileMessages.h"
#include "core/app/Paths.h"
#include "core/app/Settings.h"
#include "core/app/Text.h"
#include "core/app/Translations.h"
#include "core/platform/Memory.h"
#include "core/reading/TextLoader.h"
#include "core/roles/Validation.h"
#include "core/wizard/CodesFile.h"
#include "core/wizard/NameCleaning.h"
#include "core/wizard/SessionTable.h"
#include "core/wizard/TableFilling.h"
#include "core/wizard/WizardTables.h"
#include "core/writer/Convert.h"
#include "core/writer/ErxOutput.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>
#include <QStandardPaths>

#include <cerrno>
#include <cstdio>
#include <memory>
#include <new>
#include <string_view>

namespace {

enum ExitStatus { Written = 0, Stopped = 1, UsageError = 2 };

void print(FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
}

void printUsageError(const QString &error)
{
    print(stderr,
          QCoreApplication::translate("ConvertTool",
                                      "tallowick-convert: %1\n"
                                      "Try 'tallowick-convert --help' for more information.\n")
              .arg(error));
}

// "-o -": the .erx goes to standard output; the log stays on standard error.
bool writeToStandardOutput(const ErxOutput &output, QString &error)
{
    const auto put = [](QByteArrayView bytes) {
        return std::fwrite(bytes.data(), 1, size_t(bytes.size()), stdout) == size_t(bytes.size());
    };
    errno = 0;
    QString readError;
    bool ok = put(output.declarationBytes()) && output.writeBody(put, &readError);
    if (ok)
        ok = std::fflush(stdout) == 0;
    // The output's own temporary file may be what failed, on another disk.
    const QString spillError = readError.isEmpty() ? output.errorString() : readError;
    if (!ok && !spillError.isEmpty())
        error = QCoreApplication::translate("ConvertTool", "Cannot write the temporary file %1: %2")
                    .arg(QDir::toNativeSeparators(output.spillFileName()), spillError);
    else if (!ok)
        error = QCoreApplication::translate("ConvertTool", "Cannot write to standard output: %1")
                    .arg(qt_error_string(errno));
    return ok;
}

// The drawing module of --timeline, opened before the application is made
// (it makes the application of a run that draws): its functions, or why it
// could not be opened.
struct Drawing
{
    // Stays loaded until the process ends (a QLibrary does not unload it).
    std::unique_ptr<QLibrary> module;
    MakeDrawingApplication makeApplication = nullptr;
    SaveTimelineFunction saveTimeline = nullptr;
    QString error;
};

// Where the drawing module may be: beside the tool (in its build folder,
// and as installed on Windows), then in the tool's own library folder (as
// installed elsewhere). The tool is found by the system where it can tell,
// else by how it was called.
QStringList drawingModulePlaces(const char *calledAs)
{
    QString program;
#ifdef Q_OS_LINUX
    program = QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
#endif
    if (program.isEmpty()) {
        const QString called = QFile::decodeName(calledAs);
        program = called.contains(QLatin1Char('/')) || called.contains(QLatin1Char('\\'))
            ? QFileInfo(called).absoluteFilePath()
            : QStandardPaths::findExecutable(called);
    }
    const QDir folder = QFileInfo(program).absoluteDir();
    return {folder.filePath(QStringLiteral(TALLOWICK_DRAWING_MODULE)),
            folder.filePath(QStringLiteral(TALLOWICK_MODULE_FOLDER "/" TALLOWICK_DRAWING_MODULE))};
}

Drawing openDrawingModule(const char *calledAs)
{
    Drawing drawing;
    for (const QString &place : drawingModulePlaces(calledAs)) {
        if (!QFileInfo::exists(place))
            continue;
        drawing.module = std::make_unique<QLibrary>(place);
        QLibrary &module = *drawing.module;
        drawing.makeApplication = reinterpret_cast<MakeDrawingApplication>(module.resolve(MakeDrawingApplicationName));
        drawing.saveTimeline = reinterpret_cast<SaveTimelineFunction>(module.resolve(SaveTimelineName));
        if (!drawing.makeApplication || !drawing.saveTimeline) {
            drawing.makeApplication = nullptr;
            drawing.saveTimeline = nullptr;
            drawing.error = module.errorString();
        }
        return drawing;
    }
    // The reason is translated once the application is made.
    return drawing;
}

// Draws the picture of --timeline once the .erx is saved.
bool saveTimeline(const Drawing &drawing, const QString &fileName, const Timeline &timeline, Log &log,
                  Prompter &prompter)
{
    QString error;
    if (!drawing.saveTimeline(fileName, timeline, error)) {
        prompter.error(error);
        return false;
    }
    log.note(SavedText(fileName));
    return true;
}

// The wizard's tables as the options make them: filled from what the check
// met, then the edited codes and the session table given. False when one
// of those files could not be used (the log or a message says why).
bool tablesFromOptions(const BatchOptions &options, const CheckResult &checked, const ConversionState &state,
                       WizardTables &tables, Prompter &prompter, Log &log)
{
    FillWizardTables(tables, checked.inventories, state);
    tables.IgnoreComments = options.ignoreComments.value_or(false);
    if (!options.codesFile.isEmpty() && !RestoreCodesFile(tables, options.codesFile, prompter, log))
        return false;
    if (options.sessionsFile.isEmpty())
        return true;
    SourceText lines;
    if (!LoadTextFile(lines, options.sessionsFile, false, prompter))
        return false;
    if (QString error; !ApplySessionTable(lines, tables, error)) {
        log.problem(QStringLiteral("%1: %2").arg(FileNameOnly(options.sessionsFile), error));
        return false;
    }
    return true;
}

// Writes the tables asked for editing (the session table, the edited codes
// or both) and stops there; the exit status.
int writeEditingTables(const BatchOptions &options, const ConversionState &state, WizardTables &tables,
                       Prompter &prompter, Log &log)
{
    if (!options.writeSessions.isEmpty() &&
        !WriteTableFile(SessionTableLines(tables), options.writeSessions, prompter, log))
        return Stopped;
    if (!options.writeCodes.isEmpty()) {
        CleanEditedCodes(tables, state);
        if (!WriteTableFile(CodesFileLines(tables, LocalTimestamp()), options.writeCodes, prompter, log))
            return Stopped;
    }
    return Written;
}

// Converts the files into the .erx of the options (or standard output),
// from the text of a single file as the check read it, and draws the
// timeline once it is saved; the exit status.
int convertAndSave(const BatchOptions &options, const Drawing &drawing, const ConversionState &state,
                   CheckResult &checked, WizardTables &tables, Log &log, Prompter &prompter, TerminalProgress &progress)
{
    const QString output = options.erxTarget();
    SaveSteps steps;
    steps.conversion.progress = &progress;
    steps.conversion.scanned = &checked.scanned;
    if (output == QLatin1String("-")) {
        steps.writeStream = writeToStandardOutput;
    } else {
        // A large output waits beside its target, on the disk it will be saved to.
        steps.conversion.spillFolder = QFileInfo(output).absolutePath();
        // Known from the start: the output is written into it as it is made.
        steps.conversion.target = output;
        steps.chooseFile = [&output] { return output; };
    }
    // The picture is drawn once the .erx is saved: a run that cannot save
    // it draws nothing.
    Timeline timeline;
    if (!options.timeline.isEmpty()) {
        steps.conversion.collectTimeline = true;
        steps.converted = [&timeline](const ConversionResult &result) { timeline = result.timeline; };
    }
    const ConvertOutcome outcome = ConvertAndSave(state, checked.inventories, tables, log, prompter, steps);
    progress.finish();
    if (outcome != ConvertOutcome::Saved)
        return Stopped;
    if (!options.timeline.isEmpty() && !saveTimeline(drawing, options.timeline, timeline, log, prompter))
        return Stopped;
    return Written;
}

int run(const BatchOptions &options, const Drawing &drawing)
{
    if (!options.timeline.isEmpty() && !drawing.saveTimeline) {
        const QString reason = drawing.error.isEmpty()
            ? QCoreApplication::translate("ConvertTool", "%1 is missing").arg(QStringLiteral(TALLOWICK_DRAWING_MODULE))
            : drawing.error;
        print(stderr,
              QCoreApplication::translate("ConvertTool", "tallowick-convert: cannot draw the timeline: %1\n")
                  .arg(reason));
        return Stopped;
    }
    StderrLog log;
    BatchPrompter prompter(log, options.allowDuplicates);
    TerminalProgress progress;
    log.setProgress(&progress);

    // The stored settings are the defaults; this tool never saves them.
    ConversionState state;
    LoadSettings(state, *OpenSettingsStore());
    state.setDefaultWords();
    if (QString error; !ApplyOptions(options, state, error)) {
        printUsageError(error);
        return UsageError;
    }
    state.DataFiles = options.exportFiles;

    // A single export file is converted right after its check, from the text
    // the check read. (With several, the last one's text would wait in memory
    // beside each of the others.)
    CheckOptions checking;
    checking.questions = ValidationQuestions::Never;
    checking.keepLastFile = !options.checkOnly && options.exportFiles.size() == 1;
    CheckResult checked = ValidateFiles(state, log, prompter, progress, checking);
    progress.finish();
    if (!checked)
        return Stopped;
    if (options.checkOnly)
        return Written;

    WizardTables tables;
    if (!tablesFromOptions(options, checked, state, tables, prompter, log))
        return Stopped;
    if (!options.writeSessions.isEmpty() || !options.writeCodes.isEmpty())
        return writeEditingTables(options, state, tables, prompter, log);
    return convertAndSave(options, drawing, state, checked, tables, log, prompter, progress);
}

// Whether the arguments may ask for a timeline, read before the application
// exists: drawing text needs a QGuiApplication. An argument that only looks
// like the option (the value of another one) costs a QGuiApplication that
// draws nothing; the parser takes no other spelling of it.
bool mayDrawTimeline(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        if (argument == "--timeline" || argument.starts_with("--timeline="))
            return true;
    }
    return false;
}

// Whether the arguments ask for translated messages, read before they are
// parsed so that a usage error is translated too. As with --timeline, the
// value of another option that reads "--translate" counts.
bool asksForTranslation(int argc, char *argv[])
{
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        if (argument == "--")
            return false;
        if (argument == "--translate")
            return true;
    }
    return false;
}

QtMessageHandler qtMessages = nullptr;

// Standard error is the log: where a script, a cron job or a container runs
// the tool without a login session, a QGuiApplication would add that it
// found no XDG_RUNTIME_DIR and uses a folder of its own, which is no news
// for the user. Every other message of Qt passes.
void withoutRuntimeDirNotice(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtWarningMsg && message.startsWith(QLatin1String("QStandardPaths: XDG_RUNTIME_DIR not set")))
        return;
    if (qtMessages)
        qtMessages(type, context, message);
}

// A QGuiApplication for a run that may draw, made by the drawing module;
// else, or when the module cannot be opened (`drawing` tells why), a
// QCoreApplication.
std::unique_ptr<QCoreApplication> makeApplication(int &argc, char *argv[], Drawing &drawing)
{
    if (!mayDrawTimeline(argc, argv))
        return std::make_unique<QCoreApplication>(argc, argv);
    drawing = openDrawingModule(argv[0]);
    if (!drawing.makeApplication)
        return std::make_unique<QCoreApplication>(argc, argv);
    qtMessages = qInstallMessageHandler(withoutRuntimeDirNotice);
    return std::unique_ptr<QCoreApplication>(drawing.makeApplication(argc, argv));
}

} // namespace

int main(int argc, char *argv[])
{
    KeepLargeBlocksApart();
    // Made first, so that the module outlasts the application it made.
    Drawing drawing;
    const std::unique_ptr<QCoreApplication> application = makeApplication(argc, argv, drawing);
    QCoreApplication::setApplicationName(QStringLiteral("Tallowick"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TALLOWICK_VERSION));
    // Scripts read the English messages; only --translate changes them.
    if (asksForTranslation(argc, argv))
        InstallTranslations(*application);

    BatchOptions options;
    QString error;
    switch (ParseCommandLine(QCoreApplication::arguments().mid(1), options, error)) {
    case ParseOutcome::Help:
        print(stdout, HelpText());
        return Written;
    case ParseOutcome::Version:
        // As GNU tools print it: the version, then the licence.
        print(stdout,
              QStringLiteral("tallowick-convert %1\n"
                             "Copyright (C) 2027 the Tallowick developers.\n"
                             "License GPLv3+: GNU GPL version 3 or later <https://gnu.org/licenses/gpl.html>.\n"
                             "This is free software: you are free to change and redistribute it.\n"
                             "There is NO WARRANTY, to the extent permitted by law.\n")
                  .arg(QCoreApplication::applicationVersion()));
        return Written;
    case ParseOutcome::UsageError:
        printUsageError(error);
        return UsageError;
    case ParseOutcome::Run:
        break;
    }
    // A step between the passes may run out of memory too (the tables of a
    // great many codes): by the time it is caught here, all that the run held
    // has been given back, and the line names the last export as too large.
    try {
        return run(options, drawing);
    } catch (const std::bad_alloc &) {
        StderrLog log;
        log.problem(TooLargeText(options.exportFiles.value(options.exportFiles.size() - 1)));
        return Stopped;
    }
}
