#include "BatchConsole.h"
#include "CommandLine.h"
#include "SessionTable.h"

#include "core/app/ConversionState.h"
#include "core/app/Paths.h"
#include "core/app/Settings.h"
#include "core/app/Text.h"
#include "core/reading/TextLoader.h"
#include "core/roles/Validation.h"
#include "core/wizard/CodesFile.h"
#include "core/wizard/NameCleaning.h"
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

// Writes a tab-delimited table the way the edited-codes file is written,
// with the wizard's texts for success and failure.
bool writeTable(const QStringList &lines, const QString &fileName, Log &log)
{
    QString reason;
    if (!SaveCodesFile(lines, fileName, reason)) {
        log.append(reason + QStringLiteral("; the file is ") + FileNameOnly(fileName));
        return false;
    }
    log.append(QStringLiteral("* ") + FileNameOnly(fileName) + QStringLiteral(" saved"));
    return true;
}

// "-o -": the .erx goes to standard output; the log stays on standard error.
bool writeToStandardOutput(const ErxOutput &output, Log &log)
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
        log.append(QStringLiteral("Cannot write to standard output: %1").arg(reason));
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

    const bool valid = ValidateFiles(state, log, prompter, progress, ValidationQuestions::Never);
    progress.finish();
    if (!valid)
        return Stopped;
    if (options.checkOnly)
        return Written;

    WizardTables tables;
    FillWizardTables(tables, state);
    tables.IgnoreComments = options.ignoreComments.value_or(false);

    if (!options.codesFile.isEmpty() && !RestoreCodesFile(tables, options.codesFile, prompter, log))
        return Stopped;
    if (!options.sessionsFile.isEmpty()) {
        SourceText lines;
        if (!LoadTextFile(lines, options.sessionsFile, false, prompter))
            return Stopped;
        if (QString error; !ApplySessionTable(lines, tables, error)) {
            log.append(QStringLiteral("*** ") + FileNameOnly(options.sessionsFile) + QStringLiteral(": ") + error);
            return Stopped;
        }
    }
    // The tables for editing: either or both, then stop.
    if (!options.writeSessions.isEmpty() || !options.writeCodes.isEmpty()) {
        if (!options.writeSessions.isEmpty() && !writeTable(SessionTableLines(tables), options.writeSessions, log))
            return Stopped;
        if (!options.writeCodes.isEmpty()) {
            CleanEditedCodes(tables, state);
            if (!writeTable(CodesFileLines(tables, LocalTimestamp()), options.writeCodes, log))
                return Stopped;
        }
        return Written;
    }

    CleanEditedCodes(tables, state);
    if (!CheckUniqueCodes(tables, prompter))
        return Stopped;
    const QString output = options.erxTarget();
    ConversionOptions conversion;
    conversion.progress = &progress;
    // A large output waits beside its target, on the disk it will be saved to.
    if (output != QLatin1String("-"))
        conversion.spillFolder = QFileInfo(output).absolutePath();
    const ConversionResult result = RunConversion(state, tables, log, prompter, conversion);
    progress.finish();
    if (!result.ok)
        return Stopped;

    if (output == QLatin1String("-"))
        return writeToStandardOutput(result.output, log) ? Written : Stopped;
    QString error;
    if (!SaveErxFile(output, result.output, &error)) {
        log.append(error);
        return Stopped;
    }
    log.append(QStringLiteral("* ") + FileNameOnly(output) + QStringLiteral(" saved"));
    return Written;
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
