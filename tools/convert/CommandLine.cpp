#include "CommandLine.h"

#include "core/app/ColumnWords.h"
#include "core/app/Constants.h"
#include "core/app/ConversionState.h"
#include "core/app/FileChecks.h"
#include "core/app/Paths.h"
#include "core/app/Text.h"

#include <QFileInfo>
#include <QHash>

namespace {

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

std::optional<QString> separatorValue(const QString &value)
{
    if (value.isEmpty() || value == QLatin1String("_"))
        return value;
    return std::nullopt;
}

} // namespace

QString HelpText()
{
    return QStringLiteral(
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
        "      --check              run the validation pass only\n"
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
        "  -h, --help               show this help\n"
        "      --version            show the version\n"
        "\n"
        "Defaults come from the settings of the Tallowick program; they are never saved.\n"
        "Exit status: 0 written, 1 validation or conversion could not go on, 2 usage error.\n");
}

// No file the run writes may be one it reads, and a target that is not a
// regular file (a device, a pipe, a folder) is never replaced by one; "-o -"
// writes to standard output.
static bool checkTargets(const BatchOptions &options, QString &error)
{
    QStringList inputs = options.exportFiles;
    inputs << options.codesFile << options.sessionsFile;
    QStringList targets{options.writeSessions, options.writeCodes};
    if (options.writesErx() && options.output != QLatin1String("-"))
        targets << options.erxTarget();
    for (const QString &target : std::as_const(targets)) {
        if (target.isEmpty())
            continue;
        if (IsExistingNonRegular(target)) {
            error = QStringLiteral("'%1' is not a regular file; it is never replaced").arg(target);
            return false;
        }
        if (!SameFileAmong(target, inputs).isEmpty()) {
            error = QStringLiteral("the output %1 is also an input; nothing was written.").arg(target);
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
    bool onlyFiles = false;
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        QString argument = arguments.at(i);
        if (onlyFiles || argument == QLatin1String("-") || !argument.startsWith(u'-')) {
            options.exportFiles.append(argument);
            continue;
        }
        if (argument == QLatin1String("--")) {
            onlyFiles = true;
            continue;
        }
        // --name=value is the same as --name value.
        std::optional<QString> inlineValue;
        if (argument.startsWith(QLatin1String("--")) && argument.contains(u'=')) {
            const qsizetype equals = argument.indexOf(u'=');
            inlineValue = argument.mid(equals + 1);
            argument.truncate(equals);
        }
        auto value = [&](QString &out) {
            if (inlineValue) {
                out = *inlineValue;
                return true;
            }
            if (i + 1 >= arguments.size())
                return false;
            out = arguments.at(++i);
            return true;
        };
        auto noValue = [&]() { return !inlineValue.has_value(); };
        QString text;

        if (argument == QLatin1String("-h") || argument == QLatin1String("--help"))
            return ParseOutcome::Help;
        if (argument == QLatin1String("--version"))
            return ParseOutcome::Version;

        if (argument == QLatin1String("-o") || argument == QLatin1String("--output")) {
            if (!value(options.output) || options.output.isEmpty())
                return fail(QStringLiteral("option %1 needs a file name").arg(argument));
        } else if (argument == QLatin1String("--codes") || argument == QLatin1String("--sessions") ||
                   argument == QLatin1String("--write-sessions") || argument == QLatin1String("--write-codes")) {
            if (!value(text) || text.isEmpty())
                return fail(QStringLiteral("option %1 needs a file name").arg(argument));
            QString &target = argument == QLatin1String("--codes")      ? options.codesFile
                              : argument == QLatin1String("--sessions") ? options.sessionsFile
                              : argument == QLatin1String("--write-sessions") ? options.writeSessions
                                                                              : options.writeCodes;
            target = text;
        } else if (argument == QLatin1String("--check") && noValue()) {
            options.checkOnly = true;
        } else if (argument == QLatin1String("--allow-duplicates") && noValue()) {
            options.allowDuplicates = true;
        } else if (argument == QLatin1String("--ignore-comments") && noValue()) {
            options.ignoreComments = true;
        } else if (argument == QLatin1String("--show") && noValue()) {
            options.showConvert = true;
        } else if (argument == QLatin1String("--precision")) {
            const qsizetype index = value(text) ? std::find(Constants::PrecisionWords.begin(),
                                                            Constants::PrecisionWords.end(), text) -
                                                      Constants::PrecisionWords.begin()
                                                : -1;
            if (index < 0 || index >= qsizetype(Constants::PrecisionWords.size()))
                return fail(QStringLiteral("--precision must be seconds, tenths, hundredths or milliseconds"));
            options.roundIndex = int(index);
        } else if (argument == QLatin1String("--line-length")) {
            bool ok = false;
            const int length = value(text) ? text.toInt(&ok) : -1;
            const auto *found = std::find(Constants::MaxLineLengths.begin(), Constants::MaxLineLengths.end(), length);
            if (!ok || found == Constants::MaxLineLengths.end())
                return fail(QStringLiteral("--line-length must be 0, 80, 100, 120, 180 or 240"));
            options.maxLineIndex = int(found - Constants::MaxLineLengths.begin());
        } else if (argument == QLatin1String("--bad-char")) {
            const auto *found = value(text) ? std::find(Constants::ReplacementChars.begin(),
                                                        Constants::ReplacementChars.end(), text)
                                            : Constants::ReplacementChars.end();
            if (found == Constants::ReplacementChars.end())
                return fail(QStringLiteral("--bad-char must be one of ~ _ # ? |"));
            options.badCharIndex = int(found - Constants::ReplacementChars.begin());
        } else if (argument == QLatin1String("--blank-sep") || argument == QLatin1String("--session-sep") ||
                   argument == QLatin1String("--code-sep")) {
            const std::optional<QString> separator = value(text) ? separatorValue(text) : std::nullopt;
            if (!separator)
                return fail(QStringLiteral("%1 must be \"\" or \"_\"").arg(argument));
            (argument == QLatin1String("--blank-sep")     ? options.blankSep
             : argument == QLatin1String("--session-sep") ? options.sessionSep
                                                          : options.codeSep) = *separator;
        } else if (argument == QLatin1String("--word")) {
            if (!value(text) || !text.contains(u'='))
                return fail(QStringLiteral("--word needs NAME=TEXT"));
            const QString name = text.left(text.indexOf(u'='));
            if (!wordSlots().contains(name))
                return fail(QStringLiteral("unknown word name '%1' for --word").arg(name));
            options.words.append({name, text.mid(text.indexOf(u'=') + 1)});
        } else {
            return fail(QStringLiteral("unknown option '%1'").arg(arguments.at(i)));
        }
    }
    if (options.exportFiles.isEmpty())
        return fail(QStringLiteral("no export file given"));
    if (options.exportFiles.contains(QString()))
        return fail(QStringLiteral("an export file name is empty ('')"));
    // Every export file is read twice (checked, then converted): a pipe or a
    // device cannot be.
    for (const QString &file : options.exportFiles) {
        if (IsExistingNonRegular(file))
            return fail(QStringLiteral("'%1' is not a regular file; export files are read twice").arg(file));
    }
    // The tables are read whole: a pipe could hang and a device never end.
    for (const QString &table : {options.codesFile, options.sessionsFile}) {
        if (table.isEmpty())
            continue;
        if (IsExistingNonRegular(table))
            return fail(QStringLiteral("'%1' is not a regular file").arg(table));
        if (QFileInfo(table).size() > MaxTableFileSize)
            return fail(QStringLiteral("'%1' is larger than 64 MB, too large for a table of codes or sessions")
                            .arg(table));
    }
    if (options.writesErx() && options.exportFiles.size() > 1 && options.output.isEmpty())
        return fail(QStringLiteral("--output is required with several export files"));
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

bool ApplyOptions(const BatchOptions &options, ConversionState &state, QString &error)
{
    for (const auto &[name, text] : options.words)
        WordSlot(state, *wordSlots().value(name)) = LowerAscii(text);
    if (state.RoleWords[RoleTime].isEmpty() || state.RoleWords[RoleBehavior].isEmpty() ||
        state.RoleWords[RoleEventType].isEmpty()) {
        error = QStringLiteral("the words for time, behavior and type must not be empty");
        return false;
    }
    if (options.roundIndex)
        state.RoundIndex = *options.roundIndex;
    if (options.maxLineIndex)
        state.MaxLineIndex = *options.maxLineIndex;
    if (options.showConvert)
        state.ShowConvert = *options.showConvert;
    if (options.badCharIndex) {
        state.BadCharIndex = *options.badCharIndex;
        state.BadChar = Constants::ReplacementChars[size_t(state.BadCharIndex)];
    }
    if (options.blankSep)
        state.BlankSep = *options.blankSep;
    if (options.sessionSep)
        state.SessionSep = *options.sessionSep;
    if (options.codeSep)
        state.CodeSep = *options.codeSep;
    return true;
}
