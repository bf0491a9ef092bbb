#include "BatchConsole.h"
#include "CommandLine.h"

#include "core/app/ConversionState.h"
#include "core/app/Paths.h"
#include "core/app/Settings.h"
#include "core/app/Text.h"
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
#include <QFileInfo>

#include <cerrno>
#include <cstdio>

namespace {

enum ExitStatus { Written = 0, Stopped = 1, UsageError = 2 };

void print(FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
}

// "-o -": the .erx goes to standard output; the log stays on standard error.
bool writeToStandardOutput(const ErxOutput &output, QString &error)
{
    const auto put = [](QByteArrayView bytes) {
        return std::fwrite(bytes.data(), 1, size_t(bytes.size()), stdout) == size_t(bytes.size());
    };
    errno = 0;
    bool ok = put(output.declarationBytes()) && output.writeBody(put);
    if (ok)
        ok = std::fflush(stdout) == 0;
    if (!ok) {
        const QString reason = output.errorString().isEmpty() ? qt_error_string(errno) : output.errorString();
        error = QStringLiteral("Cannot write to standard output: %1").arg(reason);
    }
    return ok;
}

int run(const BatchOptions &options)
{
    StderrLog log;
    BatchPrompter prompter(log, options.allowDuplicates);
    TerminalProgress progress;
    log.setProgress(&progress);

    // The stored settings are the defaults; this tool never saves them.
    ConversionState state;
    LoadSettings(state, *OpenSettingsStore());
    state.setDefaultWords();
    if (QString error; !ApplyOptions(options, state, error)) {
        print(stderr, QStringLiteral("tallowick-convert: %1\nTry 'tallowick-convert --help' for more information.\n")
                          .arg(error));
        return UsageError;
    }
    state.DataFiles = options.exportFiles;

    const CheckResult checked = ValidateFiles(state, log, prompter, progress, ValidationQuestions::Never);
    progress.finish();
    if (!checked)
        return Stopped;
    if (options.checkOnly)
        return Written;

    WizardTables tables;
    FillWizardTables(tables, checked.inventories, state);
    tables.IgnoreComments = options.ignoreComments.value_or(false);

    if (!options.codesFile.isEmpty() && !RestoreCodesFile(tables, options.codesFile, prompter, log))
        return Stopped;
    if (!options.sessionsFile.isEmpty()) {
        SourceText lines;
        if (!LoadTextFile(lines, options.sessionsFile, false, prompter))
            return Stopped;
        if (QString error; !ApplySessionTable(lines, tables, error)) {
            log.problem(QStringLiteral("%1: %2").arg(FileNameOnly(options.sessionsFile), error));
            return Stopped;
        }
    }
    // The tables for editing: either or both, then stop.
    if (!options.writeSessions.isEmpty() || !options.writeCodes.isEmpty()) {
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

    const QString output = options.erxTarget();
    SaveSteps steps;
    steps.conversion.progress = &progress;
    if (output == QLatin1String("-")) {
        steps.writeStream = writeToStandardOutput;
    } else {
        // A large output waits beside its target, on the disk it will be saved to.
        steps.conversion.spillFolder = QFileInfo(output).absolutePath();
        steps.chooseFile = [&output] { return output; };
    }
    const ConvertOutcome outcome = ConvertAndSave(state, checked.inventories, tables, log, prompter, steps);
    progress.finish();
    return outcome == ConvertOutcome::Saved ? Written : Stopped;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    QCoreApplication::setApplicationName(QStringLiteral("Tallowick"));
    QCoreApplication::setApplicationVersion(QStringLiteral(TALLOWICK_VERSION));

    BatchOptions options;
    QString error;
    switch (ParseCommandLine(QCoreApplication::arguments().mid(1), options, error)) {
    case ParseOutcome::Help:
        print(stdout, HelpText());
        return Written;
    case ParseOutcome::Version:
        print(stdout, QStringLiteral("tallowick-convert %1\n").arg(QCoreApplication::applicationVersion()));
        return Written;
    case ParseOutcome::UsageError:
        print(stderr, QStringLiteral("tallowick-convert: %1\nTry 'tallowick-convert --help' for more information.\n")
                          .arg(error));
        return UsageError;
    case ParseOutcome::Run:
        break;
    }
    return run(options);
}
