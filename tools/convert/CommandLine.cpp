// SPDX-License-Identifier: GPL-3.0-or-later
#include "CommandLine.h"

#include "core/app/ColumnWords.h"
#include "core/app/Constants.h"
#include "core/app/ConversionState.h"
#include "core/app/FileChecks.h"
#include "core/app/Paths.h"
#include "core/app/Text.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QHash>

#include <algorithm>
#include <functional>

namespace {

// The tool's messages: English unless --translate installed a translation.
struct CommandLineTexts
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)
};

// The words of the words dialog by their command-line names.
const QHash<QString, const ColumnWord *> &wordSlots()
{
    static const QHash<QString, const ColumnWord *> table = [] {
        QHash<QString, const ColumnWord *> byName;
        for (const ColumnWord &word : ColumnWords)
            byName.insert(QLatin1String(word.optionName), &word);
        return byName;
    }();
    return table;
}

// The position of `value` in `choices`, or -1.
template<typename Choices, typename Value>
int indexIn(const Choices &choices, const Value &value)
{
    const auto found = std::find(choices.begin(), choices.end(), value);
    return found == choices.end() ? -1 : int(found - choices.begin());
}

int precisionIndex(const QString &text)
{
    return indexIn(Constants::PrecisionWords, text);
}

int lineLengthIndex(const QString &text)
{
    bool ok = false;
    const int length = text.toInt(&ok);
    return ok ? indexIn(Constants::MaxLineLengths, length) : -1;
}

int badCharIndex(const QString &text)
{
    return indexIn(Constants::ReplacementChars, text);
}

// What an option does with its value: stores it in `options`, or returns
// false with `error`. `value` is empty when the arguments end where the value
// should be; `spelling` is the option as given, "-o" or "--output".
using ReadValue = std::function<bool(const std::optional<QString> &value, const QString &spelling,
                                     BatchOptions &options, QString &error)>;

struct ToolOption
{
    QCommandLineOption option;
    ReadValue read;
};

// The option texts of HelpText() are the help; the parser needs only the
// names and which options take a value.
QCommandLineOption option(const QStringList &names, const char *valueName = nullptr)
{
    return QCommandLineOption(names, QString(), QLatin1String(valueName));
}

ToolOption fileOption(const QStringList &names, QString BatchOptions::*target)
{
    return {
        option(names, "FILE"),
        [target](const std::optional<QString> &value, const QString &spelling, BatchOptions &options, QString &error) {
            if (!value || value->isEmpty()) {
                error = CommandLineTexts::tr("option %1 needs a file name").arg(spelling);
                return false;
            }
            options.*target = *value;
            return true;
        }};
}

template<typename Flag>
ToolOption switchOption(const char *name, Flag BatchOptions::*flag)
{
    return {option({QLatin1String(name)}),
            [flag](const std::optional<QString> &, const QString &, BatchOptions &options, QString &) {
                options.*flag = true;
                return true;
            }};
}

// An option whose value is one of a setting's choices, stored as its index.
ToolOption indexOption(const char *name, const char *valueName, std::optional<int> BatchOptions::*target,
                       int (*indexOf)(const QString &), const char *message)
{
    return {option({QLatin1String(name)}, valueName),
            [=](const std::optional<QString> &value, const QString &, BatchOptions &options, QString &error) {
                const int index = value ? indexOf(*value) : -1;
                if (index < 0) {
                    error = CommandLineTexts::tr(message);
                    return false;
                }
                options.*target = index;
                return true;
            }};
}

ToolOption separatorOption(const char *name, std::optional<QString> BatchOptions::*target)
{
    return {
        option({QLatin1String(name)}, "S"),
        [target](const std::optional<QString> &value, const QString &spelling, BatchOptions &options, QString &error) {
            if (!value || !(value->isEmpty() || *value == QLatin1String("_"))) {
                error = CommandLineTexts::tr("%1 must be \"\" or \"_\"").arg(spelling);
                return false;
            }
            options.*target = *value;
            return true;
        }};
}

// The picture of the conversion: its kind comes from the file's extension,
// so a name that makes neither kind is refused before any work.
ToolOption timelineOption()
{
    return {option({QStringLiteral("timeline")}, "FILE"),
            [](const std::optional<QString> &value, const QString &spelling, BatchOptions &options, QString &error) {
                if (!value || value->isEmpty()) {
                    error = CommandLineTexts::tr("option %1 needs a file name").arg(spelling);
                    return false;
                }
                const QString suffix = QFileInfo(*value).suffix().toLower();
                if (suffix != QLatin1String("png") && suffix != QLatin1String("svg")) {
                    error = CommandLineTexts::tr("--timeline must name a .png or .svg file");
                    return false;
                }
                options.timeline = *value;
                return true;
            }};
}

// The separator of comma-separated exports: a comma, or a semicolon.
ToolOption csvSeparatorOption()
{
    return {option({QStringLiteral("csv-separator")}, "C"),
            [](const std::optional<QString> &value, const QString &, BatchOptions &options, QString &error) {
                if (!value || (*value != QLatin1String(",") && *value != QLatin1String(";"))) {
                    error = CommandLineTexts::tr("--csv-separator must be , or ;");
                    return false;
                }
                options.csvSeparator = value->front().unicode();
                return true;
            }};
}

ToolOption wordOption()
{
    return {option({QStringLiteral("word")}, "NAME=TEXT"),
            [](const std::optional<QString> &value, const QString &, BatchOptions &options, QString &error) {
                const qsizetype equals = value ? value->indexOf(u'=') : -1;
                if (equals < 0) {
                    error = CommandLineTexts::tr("--word needs NAME=TEXT");
                    return false;
                }
                const QString name = value->left(equals);
                if (!wordSlots().contains(name)) {
                    error = CommandLineTexts::tr("unknown word name '%1' for --word").arg(name);
                    return false;
                }
                options.words.append({name, value->mid(equals + 1)});
                return true;
            }};
}

const QList<ToolOption> &toolOptions()
{
    static const QList<ToolOption> table{
        fileOption({QStringLiteral("o"), QStringLiteral("output")}, &BatchOptions::output),
        fileOption({QStringLiteral("codes")}, &BatchOptions::codesFile),
        fileOption({QStringLiteral("sessions")}, &BatchOptions::sessionsFile),
        fileOption({QStringLiteral("write-sessions")}, &BatchOptions::writeSessions),
        fileOption({QStringLiteral("write-codes")}, &BatchOptions::writeCodes),
        timelineOption(),
        switchOption("check", &BatchOptions::checkOnly),
        switchOption("allow-duplicates", &BatchOptions::allowDuplicates),
        switchOption("ignore-comments", &BatchOptions::ignoreComments),
        switchOption("show", &BatchOptions::showConvert),
        switchOption("translate", &BatchOptions::translate),
        indexOption(
            "precision", "WORD", &BatchOptions::roundIndex, precisionIndex,
            QT_TRANSLATE_NOOP("CommandLine", "--precision must be seconds, tenths, hundredths or milliseconds")),
        indexOption("line-length", "N", &BatchOptions::maxLineIndex, lineLengthIndex,
                    QT_TRANSLATE_NOOP("CommandLine", "--line-length must be 0, 80, 100, 120, 180 or 240")),
        indexOption("bad-char", "C", &BatchOptions::badCharIndex, badCharIndex,
                    QT_TRANSLATE_NOOP("CommandLine", "--bad-char must be one of ~ _ # ? |")),
        separatorOption("blank-sep", &BatchOptions::blankSep),
        separatorOption("session-sep", &BatchOptions::sessionSep),
        separatorOption("code-sep", &BatchOptions::codeSep),
        csvSeparatorOption(),
        wordOption(),
    };
    return table;
}

const QCommandLineOption &helpOption()
{
    static const QCommandLineOption help = option({QStringLiteral("h"), QStringLiteral("help")});
    return help;
}

const QCommandLineOption &versionOption()
{
    static const QCommandLineOption version = option({QStringLiteral("version")});
    return version;
}

// QCommandLineParser would also read "-ofile", "-o=file", "--o", "-output",
// "--check=yes" and short options run together ("-hx"); the tool takes only
// the spellings its help shows ("--name=value" too), and "--help=..." and
// "--version=..." as --help and --version. Returns the index of the first
// argument in an option's place that starts with "-" and is spelled in none
// of these ways, or the number of arguments.
qsizetype firstMisspelledOption(const QStringList &arguments, const QList<QCommandLineOption> &options)
{
    QHash<QString, const QCommandLineOption *> byName;
    for (const QCommandLineOption &option : options) {
        for (const QString &name : option.names())
            byName.insert(name, &option);
    }
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString &argument = arguments.at(i);
        if (argument == QLatin1String("--"))
            break;
        if (argument == QLatin1String("-") || !argument.startsWith(u'-'))
            continue;
        const bool isLong = argument.startsWith(QLatin1String("--"));
        const qsizetype equals = isLong ? argument.indexOf(u'=') : -1;
        const QString name = isLong ? argument.mid(2, equals < 0 ? -1 : equals - 2) : argument.mid(1);
        const QCommandLineOption *option = byName.value(name);
        if (!option || isLong != (name.size() > 1))
            return i;
        const bool takesValue = !option->valueName().isEmpty();
        const bool endsRun = option->names() == helpOption().names() || option->names() == versionOption().names();
        if (equals >= 0 && !takesValue && !endsRun)
            return i;
        if (takesValue && equals < 0)
            ++i; // its value, whatever it looks like
    }
    return arguments.size();
}

// The option as the arguments spelled it; firstMisspelledOption() lets no
// other spelling through.
QString spelling(const QString &name)
{
    return (name.size() == 1 ? QStringLiteral("-") : QStringLiteral("--")) + name;
}

} // namespace

QString HelpText()
{
    return CommandLineTexts::tr(
        "Usage: tallowick-convert [OPTIONS] EXPORT_FILE...\n"
        "Converts exports of The Observer into one Ervix event-sequence file (.erx),\n"
        "as the Tallowick wizard does. Log lines go to standard error.\n"
        "\n"
        "  -o, --output FILE        the .erx file to write (default with one export file:\n"
        "                           its path with the extension replaced by .erx)\n"
        "      --codes FILE         restore edited codes from a .tdf file\n"
        "      --sessions FILE      session labels and factors from a tab-delimited table\n"
        "      --write-sessions FILE  write the session table for editing, and stop\n"
        "      --write-codes FILE   write the .tdf of the codes found, and stop\n"
        "      --timeline FILE      also draw the converted sessions, as .png or .svg\n"
        "      --check              run the validation pass only\n"
        "      --csv-separator ,|;  what separates the fields of comma-separated exports\n"
        "      --precision seconds|tenths|hundredths|milliseconds\n"
        "      --line-length 0|80|100|120|180|240   (0: one item a line)\n"
        "      --ignore-comments    leave comments out of the output\n"
        "      --show               echo the converted text to standard error\n"
        "      --word NAME=TEXT     replace a word of the words dialog; NAME is one of\n"
        "                           time, session, actor, behavior, modifier, type, comment,\n"
        "                           header-time, header-behavior, header-type, start, stop, point\n"
        "      --bad-char C         replacement for illegal characters: one of ~ _ # ? |\n"
        "      --blank-sep S        \"\" (delete blanks) or \"_\"\n"
        "      --session-sep S      \"\" or \"_\", between a file name and a session label\n"
        "      --code-sep S         \"\" or \"_\", between the parts of an output code\n"
        "      --allow-duplicates   convert although edited codes of one kind collide\n"
        "      --translate          messages in the language of the desktop (LANGUAGE, LANG)\n"
        "  -h, --help               show this help\n"
        "      --version            show the version\n"
        "\n"
        "Defaults come from the settings of the Tallowick program; they are never saved.\n"
        "Exit status: 0 written, 1 validation or conversion could not go on, 2 usage error.\n");
}

// Whether two names of files the run writes, which need not exist yet, are
// one file.
static bool namesSameFile(const QString &first, const QString &second)
{
    return IsSameFile(first, second) ||
        QDir::cleanPath(QFileInfo(first).absoluteFilePath()) == QDir::cleanPath(QFileInfo(second).absoluteFilePath());
}

// No file the run writes may be one it reads, and a target that is not a
// regular file (a device, a pipe, a folder) is never replaced by one; "-o -"
// writes to standard output.
static bool checkTargets(const BatchOptions &options, QString &error)
{
    QStringList inputs = options.exportFiles;
    inputs << options.codesFile << options.sessionsFile;
    QStringList targets{options.writeSessions, options.writeCodes, options.timeline};
    if (options.writesErx() && options.output != QLatin1String("-")) {
        targets << options.erxTarget();
        // The picture would replace the .erx just saved.
        if (!options.timeline.isEmpty() && namesSameFile(options.timeline, options.erxTarget())) {
            error = CommandLineTexts::tr("--timeline and the output name the same file");
            return false;
        }
    }
    for (const QString &target : std::as_const(targets)) {
        if (target.isEmpty())
            continue;
        if (IsExistingNonRegular(target)) {
            error = CommandLineTexts::tr("'%1' is not a regular file; it is never replaced").arg(target);
            return false;
        }
        if (!SameFileAmong(target, inputs).isEmpty()) {
            error = CommandLineTexts::tr("the output %1 is also an input; nothing was written.").arg(target);
            return false;
        }
    }
    return true;
}

ParseOutcome ParseCommandLine(const QStringList &arguments, BatchOptions &options, QString &error)
{
    auto fail = [&error](const QString &message) {
        error = message;
        return ParseOutcome::UsageError;
    };
    QList<QCommandLineOption> known{helpOption(), versionOption()};
    QHash<QString, const ToolOption *> toolByName;
    for (const ToolOption &tool : toolOptions()) {
        known.append(tool.option);
        for (const QString &name : tool.option.names())
            toolByName.insert(name, &tool);
    }
    QCommandLineParser parser;
    parser.addOptions(known);

    // The options up to the first misspelled one, in their order: the first
    // that asks for help or the version or has a bad value ends the run.
    // parse() fails only on a value missing at the end, which the option's
    // own message reports.
    const qsizetype misspelled = firstMisspelledOption(arguments, known);
    parser.parse(QStringList{QStringLiteral("tallowick-convert")} + arguments.first(misspelled));
    QHash<const ToolOption *, qsizetype> valuesRead;
    for (const QString &name : parser.optionNames()) {
        if (helpOption().names().contains(name))
            return ParseOutcome::Help;
        if (versionOption().names().contains(name))
            return ParseOutcome::Version;
        const ToolOption *tool = toolByName.value(name);
        std::optional<QString> value;
        if (!tool->option.valueName().isEmpty()) {
            const QStringList values = parser.values(name);
            qsizetype &read = valuesRead[tool];
            if (read < values.size())
                value = values.at(read++);
        }
        if (!tool->read(value, spelling(name), options, error))
            return ParseOutcome::UsageError;
    }
    if (misspelled < arguments.size())
        return fail(CommandLineTexts::tr("unknown option '%1'").arg(arguments.at(misspelled)));
    options.exportFiles += parser.positionalArguments();

    if (options.exportFiles.isEmpty())
        return fail(CommandLineTexts::tr("no export file given"));
    if (options.exportFiles.contains(QString()))
        return fail(CommandLineTexts::tr("an export file name is empty ('')"));
    // Every export file is read twice (checked, then converted): a pipe or a
    // device cannot be.
    for (const QString &file : options.exportFiles) {
        if (IsExistingNonRegular(file))
            return fail(CommandLineTexts::tr("'%1' is not a regular file; export files are read twice").arg(file));
    }
    // The tables are read whole: a pipe could hang and a device never end.
    for (const QString &table : {options.codesFile, options.sessionsFile}) {
        if (table.isEmpty())
            continue;
        if (IsExistingNonRegular(table))
            return fail(CommandLineTexts::tr("'%1' is not a regular file").arg(table));
        if (QFileInfo(table).size() > MaxTableFileSize)
            return fail(CommandLineTexts::tr("'%1' is larger than 64 MB, too large for a table of codes or sessions")
                            .arg(table));
    }
    if (options.writesErx() && options.exportFiles.size() > 1 && options.output.isEmpty())
        return fail(CommandLineTexts::tr("--output is required with several export files"));
    // The picture is drawn from the conversion, which these runs never reach.
    if (!options.timeline.isEmpty()) {
        if (options.checkOnly)
            return fail(CommandLineTexts::tr("--timeline cannot be used with --check"));
        if (!options.writeSessions.isEmpty())
            return fail(CommandLineTexts::tr("--timeline cannot be used with --write-sessions"));
        if (!options.writeCodes.isEmpty())
            return fail(CommandLineTexts::tr("--timeline cannot be used with --write-codes"));
    }
    return checkTargets(options, error) ? ParseOutcome::Run : ParseOutcome::UsageError;
}

QString BatchOptions::erxTarget() const
{
    return output.isEmpty() ? StripExt(exportFiles.value(0)) + QStringLiteral(".erx") : output;
}

bool BatchOptions::writesErx() const
{
    return !checkOnly && writeSessions.isEmpty() && writeCodes.isEmpty();
}

// A value the command line gives replaces the stored setting for this run.
template<typename Setting, typename Value>
static void overrideSetting(Setting &setting, const std::optional<Value> &value)
{
    if (value)
        setting = *value;
}

bool ApplyOptions(const BatchOptions &options, ConversionState &state, QString &error)
{
    for (const auto &[name, text] : options.words)
        WordSlot(state, *wordSlots().value(name)) = LowerAscii(text);
    if (state.RoleWords[RoleTime].isEmpty() || state.RoleWords[RoleBehavior].isEmpty() ||
        state.RoleWords[RoleEventType].isEmpty()) {
        error = CommandLineTexts::tr("the words for time, behavior and type must not be empty");
        return false;
    }
    overrideSetting(state.RoundIndex, options.roundIndex);
    overrideSetting(state.MaxLineIndex, options.maxLineIndex);
    overrideSetting(state.ShowConvert, options.showConvert);
    if (options.badCharIndex) {
        state.BadCharIndex = *options.badCharIndex;
        state.BadChar = Constants::ReplacementChars[size_t(state.BadCharIndex)];
    }
    overrideSetting(state.BlankSep, options.blankSep);
    overrideSetting(state.SessionSep, options.sessionSep);
    overrideSetting(state.CodeSep, options.codeSep);
    overrideSetting(state.CsvSeparator, options.csvSeparator);
    return true;
}
