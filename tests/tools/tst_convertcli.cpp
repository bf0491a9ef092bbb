// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app/Constants.h"
#include "core/writer/ErxOutput.h"
#include "support/GoldenChoices.h"
#include "support/WorkbookWriter.h"

#include <QImage>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <csignal>
#include <sys/resource.h>
#ifdef Q_OS_LINUX
#include <sched.h>
#endif
#include <sys/stat.h>
#include <unistd.h>
#endif

// tallowick-convert run as a process, the way scripts run it. Every test
// works in a fresh temporary folder that is also the process's home, so the
// stored settings are the defaults and no real settings file is touched.
class TestConvertCli : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init before and cleanup after each test function, and for a function with a
    // data table around each of its rows. A row therefore starts with a new folder, puts its input
    // files there, runs the tool through the shared fixture and compares exit code, log lines and
    // files. Nothing may be carried from one row to the next.
    void init();
    void cleanup();

    // A slot ending in _data fills the table for the test of the same name; the test fetches the
    // columns by the names used there, with the same types.
    void usageErrors_data();
    void usageErrors();
    void helpAndVersion_data();
    void helpAndVersion();
    void manualPageListsEveryOption();
    void translatedOnlyOnRequest_data();
    void translatedOnlyOnRequest();
    void defaultOutputBesideExport();
    void severalFilesToOneOutput();
    void sameFileAsWizard_data();
    void sameFileAsWizard();
    void validationFailureWritesNothing();
    void checkWritesNothing();
    void workbookAsItsText();
    void pairingProblemsOnStandardError();
    void showEchoesConversion();
    void sessionTableRoundTrip();
    void sessionTableMismatch_data();
    void sessionTableMismatch();
    void writeCodes();
    void codesFormatError();
    void duplicateCodes_data();
    void duplicateCodes();
    void utf16CharactersDropped();
    void storedSettingsReadNeverSaved();
    void semicolonsAsCommas_data();
    void semicolonsAsCommas();
    void wordsFromCommandLine();
    void shippedExample();
    void failedWriteKeepsExistingFile_data();
    void failedWriteKeepsExistingFile();
    void outputIsNeverAnInput_data();
    void outputIsNeverAnInput();
    void tablesAreSmallRegularFiles_data();
    void tablesAreSmallRegularFiles();
    void standardOutput();
    void spilledOutputToStandardOutput();
    void timelinePicture_data();
    void timelinePicture();
    void timelineWriteFails();
    void timelineWithoutDrawingModule();
    void fileTooLargeForMemory();
    void everyMemoryLimitEndsInAnswer_data();
    void everyMemoryLimitEndsInAnswer();
    void outputLargerThanMemory();
};

namespace {

// The paths and the program come from macros that the build has to define; without them this file
// does not compile.
const QString Program = QStringLiteral(TALLOWICK_CONVERT_PROGRAM);
const QString DataDir = QStringLiteral(TALLOWICK_TEST_DATA);
const QString GoldenDir = QStringLiteral(TALLOWICK_GOLDEN_DIR);
const QString ExamplesDir = QStringLiteral(TALLOWICK_EXAMPLES_DIR);
const QString ManualPage = QStringLiteral(TALLOWICK_MANUAL_PAGE);
// What follows these words on the first line differs from run to run, so tests check this
// beginning and compare the rest of the output from the first line break on.
const QByteArray ConvertedByLine = "% File converted by Tallowick ";

// The starting values describe a run that gave no result, which is what a caller gets when the
// process did not finish in time: crashed, and exit code -1, which none of the tests expects.
struct Outcome
{
    bool crashed = true;
    int exitCode = -1;
    QByteArray out;
    QStringList errLines; // standard error, one entry a line
};

// A file that cannot be opened reads as empty, so a missing file and an empty one look the same
// here. Tests that care about the difference ask QFile::exists or check the size as well.
QByteArray readAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Replaces what the file held. The folder must exist already; tests that write into a subfolder
// make it first.
void writeAll(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
}

// Lines joined the way the program writes its tables: CR LF after each.
QByteArray crlfLines(const QStringList &lines)
{
    // One byte a character, so the lines must stay within U+00FF. splitCrlf turns the result back
    // into the same lines.
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toLatin1() + "\r\n";
    return bytes;
}

// "a\r\nb\r\n" splits into "a", "b" and an empty piece after the last break, which is dropped.
// Empty bytes give an empty list, and a last line without a break is kept.
QStringList splitCrlf(const QByteArray &bytes)
{
    QStringList lines = QString::fromLatin1(bytes).split(QStringLiteral("\r\n"));
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// An export whose preamble of `preambleLines` lines of 100 characters comes
// again in each of its `sessions` sessions (one event each) in the output.
QByteArray repeatedPreambleExport(int preambleLines, int sessions)
{
    QByteArray bytes;
    // "Note " is 5 characters and the number 7, so 88 of filler make the 100 that
    // repeatedPreambleSessionBytes counts on.
    const QByteArray filler(88, 'p');
    for (int i = 0; i < preambleLines; ++i)
        bytes += "Note " + QByteArray::number(i).rightJustified(7, '0') + filler + "\r\n";
    // Neither this line nor the headings come again in the sessions, so the size calculation below
    // leaves both out.
    bytes += "Observation export\r\n";
    bytes += "Time_Relative,Observation,Subject,Behavior,Modifier,Type,Comment\r\n";
    for (int k = 1; k <= sessions; ++k)
        bytes += "1.0,Visit " + QByteArray::number(k) + ",Ann,Call,,Point,\r\n";
    return bytes;
}

// What ends each session of that export in the output (one item a line).
constexpr char EventLines[] = "Ann_Call,0:1 \r\n ,0:1)\r\n /\r\n";

// The output bytes of one session of that export: the session's header
// line, " % <line> %" for each preamble line, and its one event.
[[maybe_unused]] qint64 repeatedPreambleSessionBytes(int preambleLines, int session)
{
    // Measured rather than fixed, because the session number grows: "<Visit 9>" with its break is
    // 11 bytes, "<Visit 10>" 12.
    const qint64 headerLine = QByteArray("<Visit " + QByteArray::number(session) + ">\r\n").size();
    // Each preamble line costs " % " (3), its 100 characters, " %" (2) and CR LF (2), so 107
    // bytes. With 1000 lines, session 1 takes 11 + 107000 + 27 = 107038 bytes, the 27 being the
    // event lines.
    return headerLine + qint64(preambleLines) * (3 + 100 + 2 + 2) + QByteArray(EventLines).size();
}

#ifdef Q_OS_UNIX
// For the child process: an address space of `bytes` at most.
[[maybe_unused]] std::function<void()> addressSpaceLimit(rlim_t bytes)
{
    // The limit is captured by value, because the function runs in the child after this one has
    // returned.
    return [bytes] {
        // Soft and hard limit are the same, so an ordinary process cannot raise its limit again.
        // The limit set in the child stays in force when the tool's program replaces it.
        const rlimit limit{bytes, bytes};
        setrlimit(RLIMIT_AS, &limit);
    };
}
#endif

} // namespace

// The folder and the process settings of one test row. `run` starts a new process each time, so
// runs in the same test share just the files in the folder and the variables set here. The
// temporary folder goes away with the object, together with what the tool wrote into it.
class CliFixture
{
public:
    QTemporaryDir dir;
    // Taken out of the process's environment, as where no display is.
    QStringList unsetVariables;
    // Set in the process's environment.
    QHash<QString, QString> setVariables;
    // The tool that runs.
    QString program = Program;

    // Joins names and creates nothing, so it also serves for files that are expected to be absent.
    // Give it names relative to the folder.
    QString path(const QString &name) const { return dir.filePath(name); }

    // Copies a fixture of data/ into the folder and returns its new path.
    QString copyFixture(const QString &name, const QString &from = DataDir) const
    {
        // QFile::copy does not replace a file that is there already, so a fixture can be copied
        // once under its name. The path is returned whether or not the copy succeeded.
        QFile::copy(QDir(from).filePath(name), path(name));
        return path(name);
    }

    // Starts the tool in the test's folder, waits for its end and collects exit code, standard
    // output and log lines. Relative names in `arguments` are therefore names in that folder.
    // `childSetup` runs in the child process just before the program is loaded and is used for
    // limits; where there is no Unix it is ignored.
    Outcome run(const QStringList &arguments, const std::function<void()> &childSetup = {}) const
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        // Both variables point into the test's folder, so that settings are looked up there and
        // not in the home of whoever runs the tests. storedSettingsReadNeverSaved relies on the
        // "config" folder named here.
        environment.insert(QStringLiteral("HOME"), dir.path());
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), path(QStringLiteral("config")));
        // Removal comes before setting, so a variable that is in both lists ends up set.
        for (const QString &name : unsetVariables)
            environment.remove(name);
        for (auto variable = setVariables.cbegin(); variable != setVariables.cend(); ++variable)
            environment.insert(variable.key(), variable.value());
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(dir.path());
#ifdef Q_OS_UNIX
        // The function runs between fork and exec, where little more than plain system calls may
        // be used. That is why the ones passed in only set limits, a signal or a core mask.
        if (childSetup)
            process.setChildProcessModifier(childSetup);
#endif
        process.start(program, arguments);
        Outcome outcome;
        // A program that cannot be started or runs longer than a minute returns the untouched
        // Outcome. A test of a possible hang thus fails on `crashed` instead of waiting for ever.
        if (!process.waitForFinished(60000))
            return outcome;
        // The exit code means something after a normal exit only, so tests that expect trouble
        // look at `crashed` first.
        outcome.crashed = process.exitStatus() != QProcess::NormalExit;
        outcome.exitCode = process.exitCode();
        outcome.out = process.readAllStandardOutput();
        // Splitting yields at least one piece, so last() has something to read even for an empty
        // log. The piece after the final line break is dropped; empty lines inside the log stay
        // and are compared.
        outcome.errLines = QString::fromUtf8(process.readAllStandardError()).split(u'\n');
        if (outcome.errLines.last().isEmpty())
            outcome.errLines.removeLast();
        return outcome;
    }
};

// Set by init and null again after cleanup. The tests reach it without a check, so it must not be
// used from a _data function that runs before init.
static CliFixture *fixture = nullptr;

void TestConvertCli::init()
{
    fixture = new CliFixture;
    // Without a folder the paths would lead nowhere useful, so the row stops here.
    QVERIFY(fixture->dir.isValid());
}

// Deleting the fixture deletes its folder too; a test has nothing of its own to remove unless the
// file is very large.
void TestConvertCli::cleanup()
{
    delete fixture;
    fixture = nullptr;
}

// A usage error: exit 2, a one-line message and the hint, nothing written.
void TestConvertCli::usageErrors_data()
{
    // `message` is the text after the program's name; the test adds the "tallowick-convert: " in
    // front and expects the hint line after it.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("message");

    const QString f = QStringLiteral("visits.csv");
    QTest::newRow("no export file") << QStringList{} << "no export file given";
    QTest::newRow("only options") << QStringList{"--check"} << "no export file given";
    QTest::newRow("unknown option") << QStringList{"--colour", f} << "unknown option '--colour'";
    QTest::newRow("unknown short option") << QStringList{"-x", f} << "unknown option '-x'";
    QTest::newRow("value on a switch") << QStringList{"--check=yes", f} << "unknown option '--check=yes'";
    // Only the spellings the help shows.
    QTest::newRow("value joined to -o") << QStringList{"-oout.erx", f} << "unknown option '-oout.erx'";
    QTest::newRow("one dash on a long name") << QStringList{"-output", "out.erx", f} << "unknown option '-output'";
    QTest::newRow("two dashes on a short name") << QStringList{"--o", "out.erx", f} << "unknown option '--o'";
    QTest::newRow("short options run together") << QStringList{"-hx", f} << "unknown option '-hx'";
    // The first problem in the order of the arguments is the one reported.
    QTest::newRow("unknown option before -h") << QStringList{"--colour", "-h"} << "unknown option '--colour'";
    QTest::newRow("bad value before an unknown option")
        << QStringList{"--line-length", "90", "--colour", f} << "--line-length must be 0, 80, 100, 120, 180 or 240";
    QTest::newRow("bad value given second") << QStringList{"--precision", "tenths", "--precision", "minutes", f}
                                            << "--precision must be seconds, tenths, hundredths or milliseconds";
    // The argument after --word is its value even with dashes in front. "--check" holds no equals
    // sign, so the complaint is about the form of the value and not about a missing one.
    QTest::newRow("an option as a value") << QStringList{"--word", "--check", f} << "--word needs NAME=TEXT";
    QTest::newRow("missing output name") << QStringList{f, "-o"} << "option -o needs a file name";
    QTest::newRow("empty output name") << QStringList{"--output=", f} << "option --output needs a file name";
    QTest::newRow("missing codes file") << QStringList{f, "--codes"} << "option --codes needs a file name";
    QTest::newRow("missing sessions file") << QStringList{f, "--sessions"} << "option --sessions needs a file name";
    // A missing value gets the same message as a wrong one, because the list of allowed words
    // answers both.
    QTest::newRow("missing precision") << QStringList{f, "--precision"}
                                       << "--precision must be seconds, tenths, hundredths or milliseconds";
    QTest::newRow("bad precision") << QStringList{"--precision", "minutes", f}
                                   << "--precision must be seconds, tenths, hundredths or milliseconds";
    QTest::newRow("precision letter case")
        << QStringList{"--precision=Tenths", f} << "--precision must be seconds, tenths, hundredths or milliseconds";
    QTest::newRow("bad line length") << QStringList{"--line-length", "90", f}
                                     << "--line-length must be 0, 80, 100, 120, 180 or 240";
    QTest::newRow("line length not a number")
        << QStringList{"--line-length", "wide", f} << "--line-length must be 0, 80, 100, 120, 180 or 240";
    QTest::newRow("bad replacement") << QStringList{"--bad-char", "*", f} << "--bad-char must be one of ~ _ # ? |";
    QTest::newRow("two replacements") << QStringList{"--bad-char", "~_", f} << "--bad-char must be one of ~ _ # ? |";
    QTest::newRow("bad code separator") << QStringList{"--code-sep", "-", f} << "--code-sep must be \"\" or \"_\"";
    QTest::newRow("bad blank separator") << QStringList{"--blank-sep=__", f} << "--blank-sep must be \"\" or \"_\"";
    QTest::newRow("bad session separator")
        << QStringList{"--session-sep", " ", f} << "--session-sep must be \"\" or \"_\"";
    QTest::newRow("bad CSV separator") << QStringList{"--csv-separator", "|", f} << "--csv-separator must be , or ;";
    QTest::newRow("missing CSV separator") << QStringList{f, "--csv-separator"} << "--csv-separator must be , or ;";
    QTest::newRow("word without text") << QStringList{"--word", "time", f} << "--word needs NAME=TEXT";
    QTest::newRow("unknown word name") << QStringList{"--word", "subject=Who", f}
                                       << "unknown word name 'subject' for --word";
    QTest::newRow("word name letter case")
        << QStringList{"--word", "Time=t", f} << "unknown word name 'Time' for --word";
    // One row for each word that may not be empty. The argument is well formed, "time=" for
    // instance, so the refusal concerns the empty text and not the syntax.
    for (const char *word : {"time", "behavior", "type"})
        QTest::newRow(qPrintable(QStringLiteral("empty %1 word").arg(word)))
            << QStringList{"--word", QStringLiteral("%1=").arg(word), f}
            << "the words for time, behavior and type must not be empty";
    QTest::newRow("several files without output")
        << QStringList{f, "more-visits.csv"} << "--output is required with several export files";
    // The tool runs in the test's folder, so "." is a directory that exists: the message is about
    // its kind, not about a missing file.
    QTest::newRow("a folder as export file")
        << QStringList{"."} << "'.' is not a regular file; export files are read twice";
    QTest::newRow("empty export name") << QStringList{"-o", "o.erx", ""} << "an export file name is empty ('')";
    // A timeline is drawn from a conversion, as a PNG or an SVG.
    QTest::newRow("missing timeline name") << QStringList{f, "--timeline"} << "option --timeline needs a file name";
    QTest::newRow("timeline of another kind")
        << QStringList{"--timeline", "t.jpg", f} << "--timeline must name a .png or .svg file";
    QTest::newRow("timeline without extension")
        << QStringList{"--timeline=png", f} << "--timeline must name a .png or .svg file";
    QTest::newRow("timeline with --check")
        << QStringList{"--check", "--timeline", "t.png", f} << "--timeline cannot be used with --check";
    QTest::newRow("timeline with --write-sessions")
        << QStringList{"--timeline", "t.svg", "--write-sessions", "s.txt", f}
        << "--timeline cannot be used with --write-sessions";
    // The upper-case extension passes as a PNG, so what gets reported is the clash of the two
    // options.
    QTest::newRow("timeline with --write-codes") << QStringList{"--write-codes", "c.tdf", "--timeline", "t.PNG", f}
                                                 << "--timeline cannot be used with --write-codes";
    // Two spellings of one path, neither of which exists yet: the comparison cannot rest on the
    // text of the names or on finding the files.
    QTest::newRow("timeline over the output")
        << QStringList{"-o", "t.svg", "--timeline", "./t.svg", f} << "--timeline and the output name the same file";
#ifdef Q_OS_UNIX
    // A device is never replaced by a regular file.
    QTest::newRow("device as output") << QStringList{"-o", "/dev/null", f}
                                      << "'/dev/null' is not a regular file; it is never replaced";
    QTest::newRow("folder as output") << QStringList{"-o", ".", f} << "'.' is not a regular file; it is never replaced";
    QTest::newRow("device as codes table")
        << QStringList{"--write-codes", "/dev/zero", f} << "'/dev/zero' is not a regular file; it is never replaced";
#endif
}

// Both exports are present in every row, so a refusal comes from the arguments and not from a
// missing file. The log is compared whole: exactly the message and the hint, with standard output
// empty.
void TestConvertCli::usageErrors()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, message);
    fixture->copyFixture(QStringLiteral("visits.csv"));
    fixture->copyFixture(QStringLiteral("more-visits.csv"));

    const Outcome outcome = fixture->run(arguments);
    QVERIFY(!outcome.crashed);
    QCOMPARE(outcome.exitCode, 2);
    QCOMPARE(outcome.errLines,
             (QStringList{QStringLiteral("tallowick-convert: ") + message,
                          QStringLiteral("Try 'tallowick-convert --help' for more information.")}));
    QVERIFY(outcome.out.isEmpty());
    // The folder still holds just the two copied exports, which shows that no output was begun
    // before the arguments were refused.
    QCOMPARE(QDir(fixture->dir.path()).entryList(QDir::Files, QDir::Name),
             (QStringList{"more-visits.csv", "visits.csv"}));
}

void TestConvertCli::helpAndVersion_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("startOfOutput");
    // Compared as the beginning of the output, so the rest of the help can change without touching
    // this table.
    const QByteArray usage = "Usage: tallowick-convert [OPTIONS] EXPORT_FILE...\n";
    QTest::newRow("--help") << QStringList{"--help"} << usage;
    QTest::newRow("-h") << QStringList{"-h"} << usage;
    // The mirror of the usage-error row in which "--colour" comes first: the arguments are taken
    // in order, and -h ends the matter before the bad option is reached.
    QTest::newRow("help wins over a bad option after it") << QStringList{"-h", "--colour"} << usage;
    QTest::newRow("--version") << QStringList{"--version"}
                               << QByteArray("tallowick-convert " TALLOWICK_VERSION_TEXT "\n");
}

void TestConvertCli::helpAndVersion()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, startOfOutput);
    const Outcome outcome = fixture->run(arguments);
    QCOMPARE(outcome.exitCode, 0);
    QVERIFY2(outcome.out.startsWith(startOfOutput), outcome.out.constData());
    QCOMPARE(outcome.errLines, QStringList());
    // The version output carries the licence text; the other rows go to the list of options
    // instead.
    if (arguments.first() == QLatin1String("--version"))
        QVERIFY2(outcome.out.contains("\nLicense GPLv3+: GNU GPL version 3 or later"), outcome.out.constData());
    else {
        // Every option of the tool is named in the help.
        for (const char *option :
             {"--output", "--codes", "--sessions", "--write-sessions", "--write-codes", "--check", "--precision",
              "--line-length", "--ignore-comments", "--show", "--word", "--bad-char", "--blank-sep", "--session-sep",
              "--code-sep", "--allow-duplicates", "--csv-separator", "--timeline", "--translate"})
            QVERIFY2(outcome.out.contains(option), option);
    }
}

// The option names at the start of `line` ("-o", "--output" of
// "-o, --output FILE"), once the roff page's escapes are taken out.
static QStringList optionNamesIn(const QString &line)
{
    // One or two dashes, a lower-case letter, then letters and dashes, with an optional comma.
    // Reading stops at the first word of another form: "-o, --output FILE" gives "-o" and
    // "--output", and FILE ends it. A line of plain description gives nothing.
    static const QRegularExpression name(QStringLiteral("^--?[a-z][a-z-]*,?$"));
    QStringList names;
    for (const QString &word : line.split(u' ', Qt::SkipEmptyParts)) {
        if (!name.match(word).hasMatch())
            break;
        names.append(word.endsWith(u',') ? word.chopped(1) : word);
    }
    return names;
}

// The manual page names every option of the help, and no other, as the
// tags of its OPTIONS section; its header names the version the tool shows.
void TestConvertCli::manualPageListsEveryOption()
{
    // Collects the names from the help and from the manual page separately and compares the two
    // lists, so an option added to one and forgotten in the other fails here.
    const Outcome help = fixture->run({QStringLiteral("--help")});
    QCOMPARE(help.exitCode, 0);
    QStringList helpOptions;
    // Option lines in the help are indented by two blanks or more. Deeper description lines pass
    // this test too, but optionNamesIn finds no option at their start.
    for (const QString &line : QString::fromUtf8(help.out).split(u'\n')) {
        if (line.startsWith(QLatin1String("  ")))
            helpOptions += optionNamesIn(line);
    }

    QFile file(ManualPage);
    QVERIFY2(file.open(QIODevice::ReadOnly | QIODevice::Text), qPrintable(ManualPage));
    const QStringList page = QString::fromUtf8(file.readAll()).split(u'\n');
    QVERIFY(page.value(0).startsWith(QLatin1String(".TH ")));
    QVERIFY2(page.value(0).contains(QLatin1String("\"Tallowick " TALLOWICK_VERSION_TEXT "\"")),
             qPrintable(page.value(0)));
    QStringList pageOptions;
    bool inOptions = false;
    // A small state machine: a section heading switches `inOptions` on or off, and within the
    // section the line after each ".TP" is the tag to read. The bound i + 1 leaves out a ".TP" on
    // the last line.
    for (qsizetype i = 0; i < page.size(); ++i) {
        if (page.at(i).startsWith(QLatin1String(".SH "))) {
            inOptions = page.at(i) == QLatin1String(".SH OPTIONS");
        } else if (inOptions && page.at(i) == QLatin1String(".TP") && i + 1 < page.size()) {
            QString tag = page.at(i + 1);
            // Font changes go first and escaped dashes become plain ones, so "\fB\-o\fR,
            // \fB\-\-output\fR \fIFILE\fR" reads as "-o, --output FILE", the form the help has.
            tag.remove(QRegularExpression(QStringLiteral("\\\\f[BIRP]")));
            tag.replace(QLatin1String("\\-"), QLatin1String("-"));
            pageOptions += optionNamesIn(tag);
        }
    }

    // The two texts may list the options in different orders, so both lists are sorted. Repeated
    // names are kept and have to match in number.
    helpOptions.sort();
    pageOptions.sort();
    // Two empty lists would compare equal; one name known to exist shows that the help was really
    // read.
    QVERIFY(helpOptions.contains(QLatin1String("--output")));
    QCOMPARE(pageOptions, helpOptions);
}

void TestConvertCli::translatedOnlyOnRequest_data()
{
    // LANGUAGE is a list in order of preference and can differ from the locale, so the rows set
    // the two separately.
    QTest::addColumn<QString>("languages"); // LANGUAGE
    QTest::addColumn<QString>("locale");    // LC_ALL and LANG
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("line");
    const QStringList check{"--check", "visits.csv"};
    QTest::newRow("German desktop") << "de"
                                    << "de_DE" << check << "* visits.csv is OK";
    QTest::newRow("German desktop, --translate")
        << "de"
        << "de_DE" << QStringList{"--translate"} + check << "* visits.csv ist in Ordnung";
    QTest::newRow("French desktop, --translate")
        << "fr"
        << "fr_FR" << check + QStringList{"--translate"} << "* visits.csv est correct";
    // English stands first in the list, so the message stays English although a German translation
    // comes after it.
    QTest::newRow("English before German, --translate")
        << "en_GB:de"
        << "en_GB" << QStringList{"--translate"} + check << "* visits.csv is OK";
    QTest::newRow("usage error") << "de"
                                 << "de_DE" << QStringList{"--colour"}
                                 << "tallowick-convert: unknown option '--colour'";
    // The translation switch comes before the faulty option here and already applies to the
    // message about it.
    QTest::newRow("usage error, --translate")
        << "de"
        << "de_DE" << QStringList{"--translate", "--colour"} << "tallowick-convert: unbekannte Option '--colour'";
}

void TestConvertCli::translatedOnlyOnRequest()
{
    QFETCH(QString, languages);
    QFETCH(QString, locale);
    QFETCH(QStringList, arguments);
    QFETCH(QString, line);
    fixture->copyFixture(QStringLiteral("visits.csv"));
    // All three variables are set, so the language of the machine that runs the tests has no say.
    // LC_ALL outranks LANG, and LANGUAGE decides the order of translations.
    fixture->setVariables = {{QStringLiteral("LANGUAGE"), languages},
                             {QStringLiteral("LC_ALL"), locale + QStringLiteral(".UTF-8")},
                             {QStringLiteral("LANG"), locale + QStringLiteral(".UTF-8")}};
    const Outcome outcome = fixture->run(arguments);
    QVERIFY(!outcome.crashed);
    // One line is looked for among all of them, since a usage error brings the hint line as well.
    QVERIFY2(outcome.errLines.contains(line), qPrintable(outcome.errLines.join(u'\n')));
}

void TestConvertCli::defaultOutputBesideExport()
{
    // A folder name with a dot: only the file's extension is replaced.
    QVERIFY(QDir(fixture->dir.path()).mkpath(QStringLiteral("run.2/in")));
    const QString source = fixture->path(QStringLiteral("run.2/in/visits.csv"));
    QVERIFY(QFile::copy(QDir(DataDir).filePath(QStringLiteral("visits.csv")), source));

    // No -o is given, so the output takes the folder and base name of the export. The log names
    // both files without their folder, though the argument was a full path.
    const Outcome outcome = fixture->run({source});
    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(outcome.errLines, (QStringList{"* visits.csv is OK", "* visits.erx saved"}));
    const QByteArray erx = readAll(fixture->path(QStringLiteral("run.2/in/visits.erx")));
    QVERIFY(erx.startsWith(ConvertedByLine));
    QVERIFY(erx.contains("\r\nTimed <seconds>\r\n"));
    QVERIFY(outcome.out.isEmpty());
}

// Two exports go into one named output. The log reports a check for each file and one save, and no
// file named after the first export appears.
void TestConvertCli::severalFilesToOneOutput()
{
    const QString first = fixture->copyFixture(QStringLiteral("visits.csv"));
    const QString second = fixture->copyFixture(QStringLiteral("more-visits.csv"));
    const Outcome outcome = fixture->run({first, second, QStringLiteral("-o"), QStringLiteral("all.erx")});
    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(outcome.errLines, (QStringList{"* visits.csv is OK", "* more-visits.csv is OK", "* all.erx saved"}));
    const QByteArray erx = readAll(fixture->path(QStringLiteral("all.erx")));
    // The sessions of both files, in the order of the files.
    const qsizetype a = erx.indexOf("\r\n<Visit A>"), b = erx.indexOf("\r\n<Visit B>"),
                    c = erx.indexOf("\r\n<Visit C>");
    // indexOf gives -1 for a session that is missing. The first condition catches a missing A, and
    // the chain of comparisons fails for a missing B or C as well as for a wrong order.
    QVERIFY(a > 0 && a < b && b < c);
    QVERIFY(!QFile::exists(fixture->path(QStringLiteral("visits.erx"))));
}

// The wizard's golden cases, given to the tool as options, an edited-codes
// file and a session table: the .erx must be the wizard's, but for the date.
void TestConvertCli::sameFileAsWizard_data()
{
    // One row for each folder of golden cases, found when the test runs, so a new case needs no
    // change here.
    QTest::addColumn<QString>("folder");
    const QStringList cases = QDir(GoldenDir).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    // Without this a wrong path would leave the table empty and no case would be compared.
    QVERIFY(!cases.isEmpty());
    for (const QString &name : cases) {
        GoldenChoices choices;
        QString error;
        QVERIFY2(ReadGoldenChoices(QDir(GoldenDir).filePath(name), choices, error), qPrintable(error));
        // A code that the tables do not hold cannot be said on the command line.
        if (choices.removedCodes.isEmpty())
            QTest::newRow(qPrintable(name)) << QDir(GoldenDir).filePath(name);
    }
}

// Turns the stored choices of a wizard run into command-line options and two tables, runs the tool
// and compares the result with the expected file line by line. Choices that the case does not set
// add no option, which leaves the tool's own default in force.
void TestConvertCli::sameFileAsWizard()
{
    QFETCH(QString, folder);
    GoldenChoices choices;
    QString error;
    QVERIFY2(ReadGoldenChoices(folder, choices, error), qPrintable(error));
    QStringList files;
    for (const QString &file : choices.files)
        files.append(fixture->copyFixture(file, folder));

    QStringList options{QStringLiteral("-o"), QStringLiteral("out.erx")};
    // The case stores a position in a list; the option takes the word at that position. The same
    // goes for the line length and the replacement character below.
    if (choices.roundIndex)
        options << QStringLiteral("--precision") << Constants::PrecisionWords[size_t(*choices.roundIndex)];
    if (choices.maxLineIndex)
        options << QStringLiteral("--line-length")
                << QString::number(Constants::MaxLineLengths[size_t(*choices.maxLineIndex)]);
    if (choices.codeSep)
        options << QStringLiteral("--code-sep") << *choices.codeSep;
    if (choices.blankSep)
        options << QStringLiteral("--blank-sep") << *choices.blankSep;
    if (choices.badCharIndex)
        options << QStringLiteral("--bad-char") << Constants::ReplacementChars[size_t(*choices.badCharIndex)];
    if (choices.showConvert.value_or(false))
        options << QStringLiteral("--show");
    if (choices.ignoreComments.value_or(false))
        options << QStringLiteral("--ignore-comments");

    if (!choices.editedCodes.isEmpty()) {
        // Only the edited codes: the file places each row by its code as found.
        QStringList codeLines[4]; // by kind, 1 actor, 2 behavior, 3 modifier
        // The kind is the index into codeLines, so entry 0 stays unused. A line holds the code as
        // found, a tab and the edited code.
        for (const GoldenChoices::Code &code : std::as_const(choices.editedCodes))
            codeLines[int(code.kind)].append(code.code + u'\t' + code.edited);
        // A heading line and then the number of codes of each kind. The code lines must follow in
        // that same order, actors, behaviors, modifiers, because nothing in a line says its kind:
        // two actors and one modifier give the counts 2, 0, 1.
        QStringList tdf{
            QStringLiteral("Tallowick editted codes saved 12/05/2010 14:03:07"),
            QStringLiteral("%1\t%2\t%3").arg(codeLines[1].size()).arg(codeLines[2].size()).arg(codeLines[3].size())};
        tdf << codeLines[1] << codeLines[2] << codeLines[3];
        writeAll(fixture->path(QStringLiteral("codes.tdf")), crlfLines(tdf));
        options << QStringLiteral("--codes") << QStringLiteral("codes.tdf");
    }

    // A table is needed when the case has factors or changes a session's label; otherwise the
    // sessions keep what was found in the exports.
    if (choices.factorCount > 0 || !choices.sessions.isEmpty()) {
        // The table the tool writes, edited as a user would in a spreadsheet.
        const Outcome written =
            fixture->run(QStringList{QStringLiteral("--write-sessions"), QStringLiteral("sessions.txt")} + files);
        QCOMPARE(written.exitCode, 0);
        QList<QStringList> rows;
        for (const QString &line : splitCrlf(readAll(fixture->path(QStringLiteral("sessions.txt")))))
            rows.append(line.split(u'\t'));
        // The heading row and at least one session, so that there is something to edit.
        QVERIFY(rows.size() > 1);
        QStringList factorNames;
        factorNames.resize(choices.factorCount);
        // Factor numbers count from 1 and the list from 0, hence the minus one. A factor without a
        // stored name keeps an empty heading.
        for (auto name = choices.factorNames.cbegin(); name != choices.factorNames.cend(); ++name)
            factorNames[name.key() - 1] = name.value();
        rows[0] += factorNames;
        // Three fixed columns come before the factors. Giving every row its full width first lets
        // levels be put at 3 + k below; cells that are not filled stay empty.
        for (int row = 1; row < rows.size(); ++row)
            rows[row].resize(3 + factorNames.size());
        for (const GoldenChoices::Session &session : std::as_const(choices.sessions)) {
            // The session's row is used directly as an index, and row 0 is the headings, so 1
            // means the first session. The bound is checked before the row is touched.
            QVERIFY(session.row < rows.size());
            QStringList &row = rows[session.row];
            row[1] = session.label;
            for (int k = 0; k < session.levels.size(); ++k)
                row[3 + k] = session.levels.at(k);
        }
        QStringList lines;
        for (const QStringList &row : rows)
            lines.append(row.join(u'\t'));
        // Replaces the table the tool wrote with the edited one under the same name.
        writeAll(fixture->path(QStringLiteral("sessions.txt")), crlfLines(lines));
        options << QStringLiteral("--sessions") << QStringLiteral("sessions.txt");
    }

    const Outcome outcome = fixture->run(options + files);
    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(outcome.errLines.last(), QStringLiteral("* out.erx saved"));

    const QByteArray expected = readAll(QDir(folder).filePath(QStringLiteral("expected.erx")));
    const QByteArray actual = readAll(fixture->path(QStringLiteral("out.erx")));
    // The first line holds the date and time of the conversion.
    QVERIFY(actual.startsWith(ConvertedByLine));
    // Everything up to the first line feed is left out on both sides, since that line holds the
    // time of each conversion.
    const QList<QByteArray> actualLines = actual.mid(actual.indexOf('\n') + 1).split('\n');
    const QList<QByteArray> expectedLines = expected.mid(expected.indexOf('\n') + 1).split('\n');
    // Going line by line makes a failure show the line that differs instead of two whole files.
    // The loop runs to the longer of the two, and value() gives an empty array past the end of the
    // shorter one.
    for (qsizetype i = 0; i < qMax(actualLines.size(), expectedLines.size()); ++i)
        QCOMPARE(actualLines.value(i), expectedLines.value(i));
}

// One bad file among several stops the output for all of them, even though the file before it was
// found in order.
void TestConvertCli::validationFailureWritesNothing()
{
    const QString good = fixture->copyFixture(QStringLiteral("visits.csv"));
    const QString bad = fixture->copyFixture(QStringLiteral("bad-values.csv"));
    const Outcome outcome = fixture->run({good, bad, QStringLiteral("-o"), QStringLiteral("out.erx")});
    QCOMPARE(outcome.exitCode, 1);
    // Every file is checked and reported before the run stops.
    QCOMPARE(outcome.errLines,
             (QStringList{"* visits.csv is OK", "*** bad-values.csv 1 invalid times.", "    line 3: time \"soon\"",
                          "*** bad-values.csv 1 invalid event types.", "    line 4: event type \"Shout\""}));
    QVERIFY(!QFile::exists(fixture->path(QStringLiteral("out.erx"))));

    // A file that does not exist is treated as a failed check, exit 1 with a line in the log, and
    // not as a usage error with exit 2.
    const Outcome missing = fixture->run({fixture->path(QStringLiteral("absent.csv"))});
    QCOMPARE(missing.exitCode, 1);
    QCOMPARE(missing.errLines.last(), QStringLiteral("*** absent.csv is corrupted."));
    QVERIFY(!QFile::exists(fixture->path(QStringLiteral("absent.erx"))));
}

// Problems of pairing starts and stops are reported but do not fail the run: the exit code is 0
// and the output is saved.
void TestConvertCli::pairingProblemsOnStandardError()
{
    const QString path = fixture->path(QStringLiteral("pairs.csv"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("Time_Relative,Observation,Behavior,Type\n1.0,A,Feed,State start,\n2.0,A,Call,State stop\n");
    file.close();

    // The check alone never pairs.
    const Outcome checked = fixture->run({QStringLiteral("--check"), path});
    QCOMPARE(checked.exitCode, 0);
    QCOMPARE(checked.errLines, QStringList{"* pairs.csv is OK"});

    const Outcome converted = fixture->run({path, QStringLiteral("-o"), QStringLiteral("out.erx")});
    QCOMPARE(converted.exitCode, 0);
    QCOMPARE(converted.errLines,
             (QStringList{"* pairs.csv is OK",
                          "*** pairs.csv line 2: Feed starts at 0:1 and is never stopped; it ends with the session "
                          "at 0:2.",
                          "*** pairs.csv line 3: Call stops at 0:2 but had not started.", "* out.erx saved"}));
}

void TestConvertCli::checkWritesNothing()
{
    const QString first = fixture->copyFixture(QStringLiteral("visits.csv"));
    const QString second = fixture->copyFixture(QStringLiteral("more-visits.csv"));
    // Several files need no output name when nothing is written.
    const Outcome outcome = fixture->run({QStringLiteral("--check"), first, second});
    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(outcome.errLines, (QStringList{"* visits.csv is OK", "* more-visits.csv is OK"}));
    QCOMPARE(QDir(fixture->dir.path()).entryList(QDir::Files, QDir::Name),
             (QStringList{"more-visits.csv", "visits.csv"}));

    const QString bad = fixture->copyFixture(QStringLiteral("bad-values.csv"));
    // A faulty export gives exit 1 here as well, so a script can use the check as a test.
    QCOMPARE(fixture->run({QStringLiteral("--check"), bad}).exitCode, 1);
}

// A workbook of an export's rows converts to the .erx of the export; one the
// reader refuses fails the check with its line.
void TestConvertCli::workbookAsItsText()
{
    // Rewrites a CSV fixture as the rows of a sheet and converts both. The two outputs have to
    // agree after their first line, which shows that the way cells are read does not affect the
    // conversion.
    const QString text = fixture->copyFixture(QStringLiteral("visits.csv"));
    QString description = QStringLiteral("sheet Events\n--- xl/worksheets/sheet1.xml\n");
    // Splitting at bare commas is enough as long as this fixture has no quoted field with a comma
    // in it.
    for (const QString &line : QString::fromUtf8(readAll(text)).split(QStringLiteral("\r\n"), Qt::SkipEmptyParts)) {
        QStringList cells;
        // A field that begins with a digit becomes a number cell, an empty one no cell at all, and
        // the rest inline strings. A time of 1.0 thus reaches the reader as a number while "Ann"
        // arrives as text.
        for (const QString &field : line.split(u','))
            cells.append(field.isEmpty() || field.front().isDigit() ? field : u'"' + field + u'"');
        description += QStringLiteral("row: ") + cells.join(QStringLiteral(" | ")) + u'\n';
    }
    QFile workbook(fixture->path(QStringLiteral("visits.xlsx")));
    QVERIFY(workbook.open(QIODevice::WriteOnly));
    workbook.write(WorkbookWriter::Workbook(description));
    workbook.close();

    const Outcome fromText = fixture->run({text, QStringLiteral("-o"), QStringLiteral("text.erx")});
    const Outcome fromWorkbook = fixture->run({workbook.fileName(), QStringLiteral("-o"), QStringLiteral("book.erx")});
    QCOMPARE(fromWorkbook.exitCode, 0);
    QCOMPARE(fromWorkbook.errLines, (QStringList{"* visits.xlsx is OK", "* book.erx saved"}));
    QCOMPARE(fromText.errLines, (QStringList{"* visits.csv is OK", "* text.erx saved"}));
    const QByteArray fromTextErx = readAll(fixture->path(QStringLiteral("text.erx")));
    const QByteArray fromWorkbookErx = readAll(fixture->path(QStringLiteral("book.erx")));
    QVERIFY(!fromTextErx.isEmpty());
    // Both are compared from the first line break on. The emptiness test before this matters
    // because two unreadable files would compare equal.
    QCOMPARE(fromWorkbookErx.mid(fromWorkbookErx.indexOf('\n')), fromTextErx.mid(fromTextErx.indexOf('\n')));

    QFile old(fixture->path(QStringLiteral("old.xls")));
    QVERIFY(old.open(QIODevice::WriteOnly));
    // Eight leading bytes and 504 zeros make 512 bytes, enough for the reader to refuse the file
    // with the message expected below.
    old.write(QByteArray("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8) + QByteArray(504, '\0'));
    old.close();
    // The refused file comes first, and the good one after it is still checked and reported; the
    // exit code covers both.
    const Outcome refused = fixture->run({QStringLiteral("--check"), old.fileName(), workbook.fileName()});
    QCOMPARE(refused.exitCode, 1);
    QCOMPARE(refused.errLines,
             (QStringList{"*** old.xls was not read: it is an Excel 97-2003 or password-protected "
                          "workbook; save it as .xlsx or as text.",
                          "* visits.xlsx is OK"}));
}

// --show puts the converted text into the log, as the Display setting does.
void TestConvertCli::showEchoesConversion()
{
    const QString source = fixture->copyFixture(QStringLiteral("more-visits.csv"));
    const Outcome outcome = fixture->run({QStringLiteral("--show"), source});
    QCOMPARE(outcome.exitCode, 0);
    // Fourteen lines with the dated one at index 9. That line is compared by its beginning and
    // then removed, so the other thirteen can be compared as they are. The echo shows the sessions
    // first and the declaration after them, the reverse of their order in the file.
    QCOMPARE(outcome.errLines.size(), 14);
    QVERIFY(outcome.errLines.at(9).startsWith(QString::fromLatin1(ConvertedByLine)));
    QStringList lines = outcome.errLines;
    lines.removeAt(9);
    QCOMPARE(lines,
             (QStringList{"* more-visits.csv is OK", "", "* Ervix-formatted data:", "<Visit C>", "Ann_Feed,0:1-0:2) ",
                          " ,0:2)", " /", "", "* Ervix-formatted declaration:", "Timed <seconds>", " Ann_Feed", " ;",
                          "* more-visits.erx saved"}));
}

// The table written for editing, given two factors and new labels, comes
// back into the .erx: the declaration lists the factors with their levels,
// each session's line names its label and levels.
void TestConvertCli::sessionTableRoundTrip()
{
    // Takes the session table through its whole life: written by the tool, changed as a user would
    // change it, read back and visible in the output. The writing run makes the table alone and no
    // .erx.
    const QString first = fixture->copyFixture(QStringLiteral("visits.csv"));
    const QString second = fixture->copyFixture(QStringLiteral("more-visits.csv"));
    const QString table = fixture->path(QStringLiteral("sessions.txt"));

    const Outcome written = fixture->run({QStringLiteral("--write-sessions"), table, first, second});
    QCOMPARE(written.exitCode, 0);
    QCOMPARE(written.errLines.last(), QStringLiteral("* sessions.txt saved"));
    // Compared as exact bytes, since this is the format that --sessions has to accept again: a
    // heading row, then one row for each session in the order of the files.
    QCOMPARE(readAll(table),
             QByteArray("File name\tSession name\t# lines\r\n"
                        "visits\tVisit A\t3\r\n"
                        "visits\tVisit B\t3\r\n"
                        "more-visits\tVisit C\t2\r\n"));
    QVERIFY(!QFile::exists(fixture->path(QStringLiteral("visits.erx"))));

    // Edited in a spreadsheet: two factors, new labels; a level left empty
    // takes the one above it, as in the wizard. The spreadsheet saved with a
    // UTF-8 byte-order mark and an empty line at the end.
    writeAll(table,
             "\xEF\xBB\xBF"
             "File name\tSession name\t# lines\tSite\tSeason\r\n"
             "visits\tA1\t3\tNorth\tdry\r\n"
             "visits\tB1\t3\tSouth\t\r\n"
             "more-visits\tC1\t2\t\twet\r\n"
             "\r\n");
    const Outcome converted = fixture->run(
        {QStringLiteral("--sessions"), table, QStringLiteral("-o"), QStringLiteral("out.erx"), first, second});
    QCOMPARE(converted.exitCode, 0);
    const QByteArray erx = readAll(fixture->path(QStringLiteral("out.erx")));
    QVERIFY2(erx.contains("\r\n* Site (North South )\r\n  Season (dry wet ) ;\r\n"), erx.constData());
    // A1 gives both levels itself. B1 leaves Season empty and takes "dry" from the row above; C1
    // leaves Site empty and takes "South". The mark at the start and the empty last line of the
    // table have no effect.
    QVERIFY2(erx.contains("\r\n<A1> (North dry )\r\n"), erx.constData());
    QVERIFY2(erx.contains("\r\n<B1> (South dry )\r\n"), erx.constData());
    QVERIFY2(erx.contains("\r\n<C1> (South wet )\r\n"), erx.constData());
}

// A table that does not fit the sessions found stops the run with a line
// that says why; nothing is written.
void TestConvertCli::sessionTableMismatch_data()
{
    // Every row runs against visits.csv, which holds two sessions. A table that fits would have
    // the three headings and two rows naming "visits".
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<QString>("message");
    const QByteArray header = "File name\tSession name\t# lines\r\n";
    QTest::newRow("a row short") << header + "visits\tA\t3\r\n"
                                 << "*** sessions.txt: the session table has 1 session rows, but 2 sessions were found";
    QTest::newRow("a row too many")
        << header + "visits\tA\t3\r\nvisits\tB\t3\r\nvisits\tC\t3\r\n"
        << "*** sessions.txt: the session table has 3 session rows, but 2 sessions were found";
    // The message counts session rows from 1 without the headings, so the second line of data is
    // row 2.
    QTest::newRow("another file") << header + "visits\tA\t3\r\nvisit\tB\t3\r\n"
                                  << "*** sessions.txt: row 2 of the session table names the file 'visit', but "
                                     "session 2 was found in 'visits'";
    QTest::newRow("headings missing") << QByteArray("visits\tA\t3\r\nvisits\tB\t3\r\n")
                                      << "*** sessions.txt: the session table does not begin with the headings "
                                         "File name, Session name, # lines";
    QTest::newRow("empty") << QByteArray() << "*** sessions.txt: the session table is empty";
    // Columns a to h are eight factors, one above the limit. The data rows are short, yet the
    // number of columns is what the message is about.
    QTest::newRow("eight factors") << QByteArray("File name\tSession name\t# lines\ta\tb\tc\td\te\tf\tg\th\r\n"
                                                 "visits\tA\t3\r\nvisits\tB\t3\r\n")
                                   << "*** sessions.txt: the session table has 8 factor columns; at most 7 are allowed";
}

void TestConvertCli::sessionTableMismatch()
{
    QFETCH(QByteArray, table);
    QFETCH(QString, message);
    const QString source = fixture->copyFixture(QStringLiteral("visits.csv"));
    writeAll(fixture->path(QStringLiteral("sessions.txt")), table);
    const Outcome outcome = fixture->run({QStringLiteral("--sessions"), QStringLiteral("sessions.txt"), source});
    // A table that does not fit is a failed run and not a usage error: the export has been read by
    // then, as the first log line shows.
    QCOMPARE(outcome.exitCode, 1);
    QCOMPARE(outcome.errLines, (QStringList{QStringLiteral("* visits.csv is OK"), message}));
    QVERIFY(!QFile::exists(fixture->path(QStringLiteral("visits.erx"))));
}

// The codes of every kind in table order, each with its cleaned edited code;
// codes restored with --codes are cleaned too.
void TestConvertCli::writeCodes()
{
    // Reads an older codes file, applies the cleaning options and writes the codes of the export.
    // A second run then uses the written file and has to produce the edited codes in its output.
    const QString source = fixture->copyFixture(QStringLiteral("visits.csv"));
    // One actor, one behavior and no modifier are announced, and one line of each follows. Codes
    // that this file does not mention keep what was found in the export.
    writeAll(fixture->path(QStringLiteral("old.tdf")),
             "Tallowick editted codes saved 1/2/2020 10:00:00\r\n"
             "1\t1\t0\r\n"
             "Ann\tAnn B\r\n"
             "Feed\tfd\r\n");
    const Outcome outcome = fixture->run(
        {QStringLiteral("--codes"), QStringLiteral("old.tdf"), QStringLiteral("--bad-char"), QStringLiteral("#"),
         QStringLiteral("--blank-sep="), QStringLiteral("--write-codes"), QStringLiteral("new.tdf"), source});
    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(outcome.errLines, (QStringList{"* visits.csv is OK", "* old.tdf opened", "* new.tdf saved"}));
    const QStringList lines = splitCrlf(readAll(fixture->path(QStringLiteral("new.tdf"))));
    QVERIFY(!lines.isEmpty());
    QVERIFY(lines.first().startsWith(QStringLiteral("Tallowick editted codes saved ")));
    // Two actors, three behaviors and one modifier. The left column keeps the code as found, blank
    // included, because a later run looks it up by that text. The right column is cleaned: with an
    // empty blank separator "Ann B" becomes "AnnB" and "Preen wing" becomes "Preenwing".
    QCOMPARE(lines.mid(1),
             (QStringList{"2\t3\t1", "Ann\tAnnB", "Bob\tBob", "Call\tCall", "Feed\tfd", "Preen wing\tPreenwing",
                          "loud\tloud"}));
    QVERIFY(!QFile::exists(fixture->path(QStringLiteral("visits.erx"))));

    // What was written restores as it was written.
    const Outcome again = fixture->run({QStringLiteral("--codes"), QStringLiteral("new.tdf"), source});
    QCOMPARE(again.exitCode, 0);
    // This run has no --blank-sep, so "AnnB" without a separator can only come from the file
    // written before.
    QVERIFY(readAll(fixture->path(QStringLiteral("visits.erx"))).contains(" AnnB_fd\r\n"));
}

void TestConvertCli::codesFormatError()
{
    const QString source = fixture->copyFixture(QStringLiteral("visits.csv"));
    // No header line (used as if the user said Yes), then a counts line that
    // promises more lines than there are.
    writeAll(fixture->path(QStringLiteral("codes.tdf")), "2\t0\t0\r\nAnn\tA\r\n");
    const Outcome outcome = fixture->run({QStringLiteral("--codes"), QStringLiteral("codes.tdf"), source});
    // The question about the missing heading is logged and taken as answered with Yes. What stops
    // the run is the count that does not match the lines.
    QCOMPARE(outcome.exitCode, 1);
    QCOMPARE(outcome.errLines,
             (QStringList{"* visits.csv is OK", "Not Tallowick custom info file. Proceed anyway?",
                          "Edited codes not restored; file format is not right."}));
    QVERIFY(!QFile::exists(fixture->path(QStringLiteral("visits.erx"))));
}

// Two actors edited to the same code: the wizard's warning, then either a
// stop or, when allowed, the conversion.
void TestConvertCli::duplicateCodes_data()
{
    QTest::addColumn<bool>("allow");
    QTest::addColumn<int>("exitCode");
    QTest::newRow("refused") << false << 1;
    QTest::newRow("--allow-duplicates") << true << 0;
}

// The warning appears in both rows, and the option decides what follows it. Without it the log
// ends with the question and no file is written; with it the save comes next.
void TestConvertCli::duplicateCodes()
{
    QFETCH(bool, allow);
    QFETCH(int, exitCode);
    const QString source = fixture->copyFixture(QStringLiteral("visits.csv"));
    writeAll(fixture->path(QStringLiteral("codes.tdf")),
             "Tallowick editted codes saved 1/2/2020 10:00:00\r\n"
             "2\t0\t0\r\nAnn\tX\r\nBob\tX\r\n");
    QStringList arguments{QStringLiteral("--codes"), QStringLiteral("codes.tdf"), source};
    if (allow)
        arguments.prepend(QStringLiteral("--allow-duplicates"));
    const Outcome outcome = fixture->run(arguments);
    QCOMPARE(outcome.exitCode, exitCode);
    QStringList expected{"* visits.csv is OK", "* codes.tdf opened",
                         "Edited Actor names are not unqique. Fix (yes) or ignore (no)?"};
    if (allow)
        expected.append(QStringLiteral("* visits.erx saved"));
    QCOMPARE(outcome.errLines, expected);
    QCOMPARE(QFile::exists(fixture->path(QStringLiteral("visits.erx"))), allow);
    // Ann and Bob are both X now. Their codes fall together in the declaration, so X_Call is
    // listed once instead of once for each actor.
    if (allow)
        QVERIFY(readAll(fixture->path(QStringLiteral("visits.erx")))
                    .contains("\r\n X_Call\r\n X_Call_loud\r\n X_Feed\r\n X_Preen_wing\r\n"));
}

void TestConvertCli::utf16CharactersDropped()
{
    // Little-endian UTF-16 with its mark; the behavior "Zhu\u0416" and the
    // comment "\u4E2D" hold one character above U+00FF each, "Café" none.
    const QString text = QStringLiteral("Time_Relative\tObservation\tSubject\tBehavior\tModifier\tType\tComment\r\n"
                                        "1.0\tCafé\tAnn\tZhu\u0416\t\tState start\t\u4E2D\r\n"
                                        "2.0\tCafé\tAnn\tZhu\u0416\t\tState stop\t\r\n");
    // The length is given so that the array holds exactly the two bytes of the mark.
    QByteArray bytes("\xFF\xFE", 2);
    for (const QChar c : text) {
        // Low byte first: U+0416 becomes 16 04 in hexadecimal.
        bytes.append(char(c.unicode() & 0xFF));
        bytes.append(char(c.unicode() >> 8));
    }
    writeAll(fixture->path(QStringLiteral("wide.txt")), bytes);

    const Outcome outcome = fixture->run({fixture->path(QStringLiteral("wide.txt"))});
    QCOMPARE(outcome.exitCode, 0);
    // Two occurrences of the behavior and one comment make three dropped characters. The file
    // still counts as valid and is converted.
    QCOMPARE(
        outcome.errLines,
        (QStringList{"*** wide.txt: 3 characters above U+00FF were dropped.", "* wide.txt is OK", "* wide.erx saved"}));
    const QByteArray erx = readAll(fixture->path(QStringLiteral("wide.erx")));
    // What is left of the behavior after the dropped character is "Zhu", and the start and stop
    // still belong together under it.
    QVERIFY2(erx.contains("\r\n Ann_Zhu\r\n"), erx.constData());
    QVERIFY2(erx.contains("<Caf\xE9>"), erx.constData()); // in the code page
}

// The stored settings give the defaults and stay as they were; options win.
void TestConvertCli::storedSettingsReadNeverSaved()
{
    // Three things are checked: stored values act as defaults, options on the command line
    // override them, and neither run changes the settings file.
    const QString source = fixture->copyFixture(QStringLiteral("visits.csv"));
    QVERIFY(QDir(fixture->dir.path()).mkpath(QStringLiteral("config/Tallowick")));
    // This place follows from XDG_CONFIG_HOME, which `run` sets to the "config" folder.
    const QString store = fixture->path(QStringLiteral("config/Tallowick/Tallowick.conf"));
    // The first value selects hundredths as the precision. The second is present but empty, which
    // is a choice of its own: codes are joined with nothing between them, as in "BobCallloud".
    const QByteArray stored = "[Tallowick]\nRoundX=2\nSSC=\n";
    writeAll(store, stored);
    // Taken before the runs, so that rewriting the file with the same bytes would show as well.
    const QDateTime storedAt = QFileInfo(store).lastModified();

    QCOMPARE(fixture->run({source}).exitCode, 0);
    QByteArray erx = readAll(fixture->path(QStringLiteral("visits.erx")));
    QVERIFY2(erx.contains("\r\nTimed <hundredths>\r\n"), erx.constData());
    QVERIFY2(erx.contains("\r\n BobCallloud\r\n"), erx.constData());

    QCOMPARE(fixture
                 ->run({QStringLiteral("--precision"), QStringLiteral("milliseconds"), QStringLiteral("--code-sep"),
                        QStringLiteral("_"), source})
                 .exitCode,
             0);
    // The second run replaced the first one's output under the same name, so the file has to be
    // read again.
    erx = readAll(fixture->path(QStringLiteral("visits.erx")));
    QVERIFY2(erx.contains("\r\nTimed <milliseconds>\r\n"), erx.constData());
    QVERIFY2(erx.contains("\r\n Bob_Call_loud\r\n"), erx.constData());

    QCOMPARE(readAll(store), stored);
    QCOMPARE(QFileInfo(store).lastModified(), storedAt);
    // Looks for a second file as well, such as a lock or a copy left beside the settings.
    QCOMPARE(QDir(fixture->path(QStringLiteral("config/Tallowick"))).entryList(QDir::Files),
             QStringList{"Tallowick.conf"});
}

// An export of a European locale, separated by semicolons with decimal
// commas in its times and some fields quoted, converts to the bytes of the
// same data separated by commas (less the first line, with the date and
// time), whether the separator is given on the command line or stored.
void TestConvertCli::semicolonsAsCommas_data()
{
    // An empty `stored` means that no settings file is written for the row.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QByteArray>("stored");
    QTest::newRow("--csv-separator ;") << QStringList{"--csv-separator", ";"} << QByteArray();
    QTest::newRow("--csv-separator=;") << QStringList{"--csv-separator=;"} << QByteArray();
    QTest::newRow("stored setting") << QStringList{} << QByteArray("[Tallowick]\nCsvSeparator=semicolon\n");
    QTest::newRow("option over stored comma")
        << QStringList{"--csv-separator", ";"} << QByteArray("[Tallowick]\nCsvSeparator=comma\n");
}

void TestConvertCli::semicolonsAsCommas()
{
    QFETCH(QStringList, arguments);
    QFETCH(QByteArray, stored);
    const QString commas = fixture->copyFixture(QStringLiteral("visits.csv"));
    const QString semicolons = fixture->copyFixture(QStringLiteral("visits-semicolons.csv"));
    QCOMPARE(fixture->run({commas}).exitCode, 0);
    // Split by commas, the export has no header line.
    const Outcome byCommas = fixture->run({semicolons});
    QCOMPARE(byCommas.exitCode, 1);
    QCOMPARE(byCommas.errLines.last(), QStringLiteral("*** visits-semicolons.csv does not have a header line."));

    if (!stored.isEmpty()) {
        QVERIFY(QDir(fixture->dir.path()).mkpath(QStringLiteral("config/Tallowick")));
        writeAll(fixture->path(QStringLiteral("config/Tallowick/Tallowick.conf")), stored);
    }
    // The file name is appended to the row's own copy of the arguments, after the options.
    const Outcome outcome = fixture->run(arguments << semicolons);
    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(outcome.errLines, (QStringList{"* visits-semicolons.csv is OK", "* visits-semicolons.erx saved"}));
    // The two outputs differ in the time on their first line; what remains has to be the same
    // bytes.
    auto afterFirstLine = [](const QByteArray &erx) { return erx.mid(erx.indexOf("\r\n")); };
    const QByteArray expected = readAll(fixture->path(QStringLiteral("visits.erx")));
    const QByteArray actual = readAll(fixture->path(QStringLiteral("visits-semicolons.erx")));
    QVERIFY(actual.startsWith(ConvertedByLine));
    QCOMPARE(afterFirstLine(actual), afterFirstLine(expected));
}

// Exports whose headings are not the default words.
void TestConvertCli::wordsFromCommandLine()
{
    // None of these headings is a default word, and the event types are in another language as
    // well, so each of them has to be mapped.
    writeAll(fixture->path(QStringLiteral("other.csv")),
             "Zeit,Beobachtung,Tier,Verhalten,Art\r\n"
             "1.0,S1,Ann,Feed,Anfang\r\n"
             "2.0,S1,Ann,Feed,Ende\r\n"
             "3.0,S1,Ann,Call,Punkt\r\n");
    const QString source = fixture->path(QStringLiteral("other.csv"));
    // With the default words the file has no header line.
    const Outcome plain = fixture->run({source});
    QCOMPARE(plain.exitCode, 1);
    QCOMPARE(plain.errLines.last(), QStringLiteral("*** other.csv does not have a header line."));

    // "time=ZEIT" and the "header-" words differ from the file in letter case and still match its
    // headings. The first five words name the columns, those with "header-" recognise the heading
    // line, and the last three are the event types.
    const QStringList words{
        "time=ZEIT",        "session=Beobachtung",       "actor=Tier",      "behavior=Verhalten", "type=Art",
        "header-time=zeit", "header-behavior=verhalten", "header-type=art", "start=Anfang",       "stop=Ende",
        "point=Punkt"};
    // Each word needs an option of its own, so the list becomes pairs of --word and NAME=TEXT.
    QStringList arguments;
    for (const QString &word : words)
        arguments << QStringLiteral("--word") << word;
    const Outcome outcome = fixture->run(arguments << source);
    QCOMPARE(outcome.exitCode, 0);
    const QByteArray erx = readAll(fixture->path(QStringLiteral("other.erx")));
    // The start at 1 and the stop at 2 seconds are paired, which proves that the words for start
    // and stop were understood and not just the headings.
    QVERIFY2(erx.contains("\r\n<S1>\r\nAnn_Feed,0:1-0:2) \r\n"), erx.constData());
}

// The example run of the README, on the exports shipped in data/examples.
void TestConvertCli::shippedExample()
{
    for (const char *name : {"sandpit-day1.csv", "sandpit-day2.txt", "sandpit-codes.tdf", "sandpit-sessions.txt"})
        fixture->copyFixture(QString::fromLatin1(name), ExamplesDir);
    // Relative names are enough, because the tool's working folder is the one the examples were
    // copied to.
    const Outcome outcome =
        fixture->run({"--codes", "sandpit-codes.tdf", "--sessions", "sandpit-sessions.txt", "--precision", "tenths",
                      "--line-length", "80", "-o", "sandpit.erx", "sandpit-day1.csv", "sandpit-day2.txt"});
    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(outcome.errLines,
             (QStringList{"* sandpit-day1.csv is OK", "* sandpit-day2.txt is OK", "* sandpit-codes.tdf opened",
                          "* sandpit.erx saved"}));
    const QStringList lines = splitCrlf(readAll(fixture->path(QStringLiteral("sandpit.erx"))));
    // mid() would quietly return fewer lines from a short file; this makes a truncated output fail
    // with its own message.
    QVERIFY(lines.size() > 11);
    QVERIFY(lines.first().startsWith(QString::fromLatin1(ConvertedByLine)));
    QCOMPARE(lines.mid(1, 10),
             (QStringList{
                 "Timed <tenths>", " K1_dig_hand  K1_dig_spade  K1_laugh  K1_look  K1_share  K2_dig_spade  K2_laugh",
                 " K2_look  K2_share", "* Weather (cloudy sunny )", "  Setting (park school ) ;", "",
                 "<P1> (sunny school )", " % Sandpit study - event log export %", " % Exported: 2021-06-14 10:12 %",
                 "K1_dig_spade,0:2.1-0:9.0)  K2_look,0:3.4-0:6.8)  K2_laugh,0:7.2  K1_share,0:9.4 "}));
}

// The output cannot be written: exit 1 with the system's reason, and a file
// already there keeps its bytes.
void TestConvertCli::failedWriteKeepsExistingFile_data()
{
    // The rows combine an output option with one of two faults: a folder that does not exist, or a
    // limit of zero bytes on file size.
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("output");
    QTest::addColumn<bool>("fileSizeLimit");
    QTest::addColumn<QString>("message"); // %1 the output's path, %2 its name

    // Ends at the colon, since the reason for a missing folder is the system's wording and is not
    // fixed here.
    const QString cannotSave = QStringLiteral("Cannot save %1: ");
    QTest::newRow("erx, folder missing") << "-o"
                                         << "missing/out.erx" << false << cannotSave;
    // A file-size limit stands in for a full disk: the old file is there,
    // and the new one cannot take a byte.
    QTest::newRow("erx, write fails") << "-o"
                                      << "out.erx" << true << cannotSave + QStringLiteral("File too large");
    QTest::newRow("codes, folder missing") << "--write-codes"
                                           << "missing/codes.tdf" << false << QStringLiteral("; the file is %2");
    QTest::newRow("codes, write fails") << "--write-codes"
                                        << "codes.tdf" << true << QStringLiteral("File too large; the file is %2");
    QTest::newRow("sessions, write fails")
        << "--write-sessions"
        << "sessions.txt" << true << QStringLiteral("File too large; the file is %2");
}

// Puts an older file in place where the folder exists, makes the write fail and then checks the
// message, the old bytes and the list of files.
void TestConvertCli::failedWriteKeepsExistingFile()
{
    QFETCH(QString, option);
    QFETCH(QString, output);
    QFETCH(bool, fileSizeLimit);
    QFETCH(QString, message);
    const QString source = fixture->copyFixture(QStringLiteral("visits.csv"));
    const QString target = fixture->path(output);
    // In this table a slash in the name occurs just in the rows with the missing folder.
    const bool folderMissing = output.contains(u'/');
    const QByteArray old = "an older file\r\n";
    if (!folderMissing)
        writeAll(target, old);

    // Left empty when there is no limit; `run` then sets up nothing in the child.
    std::function<void()> limit;
    if (fileSizeLimit) {
#ifdef Q_OS_UNIX
        limit = [] {
            // Without this the signal for going over the limit would end the process. Ignored, it
            // lets the write fail with an error that the tool can report, and an ignored signal
            // stays ignored when the program is loaded.
            std::signal(SIGXFSZ, SIG_IGN);
            const rlimit none{0, 0};
            setrlimit(RLIMIT_FSIZE, &none);
        };
#else
        QSKIP("needs a file-size limit for the child process");
#endif
    }
    const Outcome outcome = fixture->run({option, target, source}, limit);
    QCOMPARE(outcome.exitCode, 1);
    QCOMPARE(outcome.errLines.size(), 2);
    QCOMPARE(outcome.errLines.first(), QStringLiteral("* visits.csv is OK"));
    // The message names the file and gives the system's reason.
    const QString line = outcome.errLines.last();
    // Plain replacement is used because a message may hold just one of the two marks or neither,
    // which arg() would complain about.
    const QString expected = QString(message)
                                 .replace(QStringLiteral("%1"), target)
                                 .replace(QStringLiteral("%2"), QFileInfo(target).fileName());
    // There are three forms of comparison. A message starting with a semicolon fixes the end, one
    // with a size limit is known in full, and one for a missing folder fixes the beginning. Where
    // part is open, the size test demands that some reason is there.
    if (expected.startsWith(u';'))
        QVERIFY2(line.endsWith(expected) && line.size() > expected.size(), qPrintable(line));
    else if (fileSizeLimit)
        QCOMPARE(line, expected);
    else
        QVERIFY2(line.startsWith(expected) && line.size() > expected.size(), qPrintable(line));

    // The missing folder must not have been created on the way to the failure.
    if (folderMissing)
        QVERIFY(!QFileInfo::exists(QFileInfo(target).path()));
    else
        QCOMPARE(readAll(target), old);
    // Neither the output nor a temporary file of it is left beside the export.
    const QStringList left = QDir(fixture->dir.path()).entryList(QDir::Files, QDir::Name);
    // In every row the output's name sorts before visits.csv, so the expected list can be written
    // in this order.
    QCOMPARE(left, (folderMissing ? QStringList{"visits.csv"} : QStringList{output, "visits.csv"}));
}

// No run replaces a file it reads: the output, by any name, may be none of
// the export files, the codes file or the session table; refused before
// anything is read, every input left as it was.
void TestConvertCli::outputIsNeverAnInput_data()
{
    // `target` is the output as the message prints it, so it keeps the spelling of the argument,
    // "./sub/../visits.csv" included.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("target");
    const QString v = QStringLiteral("visits.csv");
    const QString m = QStringLiteral("more-visits.csv");
    QTest::newRow("-o the export") << QStringList{"-o", v, v} << v;
    QTest::newRow("-o the second export") << QStringList{"-o", m, v, m} << m;
    // The path goes through the folder "sub", which the test has to create for it to lead
    // anywhere.
    QTest::newRow("-o the export by another path")
        << QStringList{"-o", "./sub/../visits.csv", v} << "./sub/../visits.csv";
#ifdef Q_OS_UNIX
    QTest::newRow("-o a link to the export") << QStringList{"-o", "link.csv", v} << "link.csv";
    // A hard link has a path of its own and nothing in it points to the other name; it has to be
    // recognised by the file's identity.
    QTest::newRow("-o a hard link to the export") << QStringList{"-o", "hard.csv", v} << "hard.csv";
#endif
    QTest::newRow("-o the codes file") << QStringList{"--codes", "codes.tdf", "-o", "codes.tdf", v} << "codes.tdf";
    QTest::newRow("-o the session table")
        << QStringList{"--sessions", "sessions.txt", "-o", "sessions.txt", v} << "sessions.txt";
    QTest::newRow("--write-codes the export") << QStringList{"--write-codes", v, v} << v;
    QTest::newRow("--write-sessions the export") << QStringList{"--write-sessions", v, v} << v;
    // With no -o the output is the export's name ending in .erx, which here is the export itself.
    QTest::newRow("an .erx export without -o") << QStringList{"visits.erx"} << "visits.erx";
}

// Creates all the files that any row needs, so the rows differ in their arguments alone. The
// contents of every input are stored before the run and compared after it.
void TestConvertCli::outputIsNeverAnInput()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, target);
    QStringList inputs{fixture->copyFixture(QStringLiteral("visits.csv")),
                       fixture->copyFixture(QStringLiteral("more-visits.csv"))};
    // A copy of the CSV export under the output's extension; the refusal has to come before its
    // contents matter.
    QVERIFY(QFile::copy(inputs.first(), fixture->path(QStringLiteral("visits.erx"))));
    QVERIFY(QDir(fixture->dir.path()).mkdir(QStringLiteral("sub")));
    writeAll(fixture->path(QStringLiteral("codes.tdf")), "1\t0\t0\r\nAnna\tA\r\n");
    writeAll(fixture->path(QStringLiteral("sessions.txt")), "File name\tSession name\t# lines\r\n");
    inputs << fixture->path(QStringLiteral("visits.erx")) << fixture->path(QStringLiteral("codes.tdf"))
           << fixture->path(QStringLiteral("sessions.txt"));
#ifdef Q_OS_UNIX
    QVERIFY(QFile::link(inputs.first(), fixture->path(QStringLiteral("link.csv"))));
    // The system call is used directly, because QFile::link makes symbolic links.
    QCOMPARE(::link(QFile::encodeName(inputs.first()).constData(),
                    QFile::encodeName(fixture->path(QStringLiteral("hard.csv"))).constData()),
             0);
#endif
    QList<QByteArray> before;
    for (const QString &input : std::as_const(inputs))
        before << readAll(input);

    const Outcome outcome = fixture->run(arguments);
    QVERIFY(!outcome.crashed);
    QCOMPARE(outcome.exitCode, 2);
    // Just the first line is compared. Exit code 2 places this among the errors in the arguments.
    QCOMPARE(outcome.errLines.value(0),
             QStringLiteral("tallowick-convert: the output %1 is also an input; nothing was written.").arg(target));
    for (qsizetype i = 0; i < inputs.size(); ++i)
        QVERIFY2(readAll(inputs.at(i)) == before.at(i), qPrintable(inputs.at(i)));
}

// The codes file and the session table are read whole: a device or a pipe
// (which would never end, or hang) and a file too large for such a table
// are refused before anything is read.
void TestConvertCli::tablesAreSmallRegularFiles_data()
{
    QTest::addColumn<QString>("option");
    QTest::addColumn<QString>("kind");
    for (const char *option : {"--codes", "--sessions"}) {
        // Six rows, named "--codes device" and so on: each of the two options with each kind of
        // file.
        for (const char *kind : {"device", "pipe", "huge"})
            QTest::addRow("%s %s", option, kind) << option << kind;
    }
}

// Starts from the device and replaces table and message for the other kinds. Both options go
// through the same checks and give the same text.
void TestConvertCli::tablesAreSmallRegularFiles()
{
#ifdef Q_OS_UNIX
    QFETCH(QString, option);
    QFETCH(QString, kind);
    const QString exportFile = fixture->copyFixture(QStringLiteral("visits.csv"));
    QString table = QStringLiteral("/dev/zero");
    QString message = QStringLiteral("'/dev/zero' is not a regular file");
    if (kind == QLatin1String("pipe")) {
        table = fixture->path(QStringLiteral("pipe"));
        // Nothing ever writes to this pipe, so opening it for reading would block. The tool has to
        // look at the kind of file first; if it did not, the time limit of `run` would end the
        // test.
        QCOMPARE(::mkfifo(QFile::encodeName(table).constData(), 0600), 0);
        message = QStringLiteral("'%1' is not a regular file").arg(table);
    } else if (kind == QLatin1String("huge")) {
        table = fixture->path(QStringLiteral("huge.tdf"));
        QFile file(table);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // One megabyte above the limit of 64.
        QVERIFY(file.resize(65LL * 1024 * 1024)); // sparse: no disk space taken
        message = QStringLiteral("'%1' is larger than 64 MB, too large for a table of codes or sessions").arg(table);
    }
    const Outcome outcome = fixture->run({option, table, exportFile});
    QVERIFY(!outcome.crashed);
    QCOMPARE(outcome.exitCode, 2);
    QCOMPARE(outcome.errLines.value(0), QStringLiteral("tallowick-convert: ") + message);
    QVERIFY(!QFile::exists(fixture->path(QStringLiteral("visits.erx"))));
#else
    QSKIP("needs devices and pipes");
#endif
}

// "-o -" writes the .erx to standard output; the log stays on standard error.
void TestConvertCli::standardOutput()
{
    // With the output on standard output there is no file to name, so the log ends after the check
    // and has no line about saving.
    const QString exportFile = fixture->copyFixture(QStringLiteral("visits.csv"));
    const Outcome outcome = fixture->run({QStringLiteral("-o"), QStringLiteral("-"), exportFile});
    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(outcome.errLines, QStringList{"* visits.csv is OK"});
    QVERIFY(outcome.out.startsWith(ConvertedByLine));
    QVERIFY(outcome.out.contains("\r\nTimed <seconds>\r\n"));
    QVERIFY(outcome.out.endsWith(" /\r\n"));
    QVERIFY(!QFile::exists(fixture->path(QStringLiteral("visits.erx"))));
    // The dash must not be taken as a file name.
    QVERIFY(!QFile::exists(fixture->path(QStringLiteral("-"))));
}

// An output too large for memory goes through a temporary file to standard
// output too, byte for byte what the file gets.
void TestConvertCli::spilledOutputToStandardOutput()
{
    // Runs the same export twice, once to standard output and once to a file, and compares the
    // two. A third run takes away the room for temporary files.
    const QString source = fixture->path(QStringLiteral("long.csv"));
    writeAll(source, repeatedPreambleExport(1000, 100)); // some 10 MB of output
    const Outcome piped = fixture->run({QStringLiteral("-o"), QStringLiteral("-"), source});
    QCOMPARE(piped.exitCode, 0);
    const Outcome saved = fixture->run({QStringLiteral("-o"), QStringLiteral("long.erx"), source});
    QCOMPARE(saved.exitCode, 0);
    const QByteArray file = readAll(fixture->path(QStringLiteral("long.erx")));
    // Makes sure that the output is larger than what is kept in memory; with a smaller one the way
    // through the temporary file would not be tested.
    QVERIFY(file.size() > ErxOutput::DefaultMemoryLimit);
    // The first line holds the time of the run.
    QCOMPARE(piped.out.mid(piped.out.indexOf('\n')), file.mid(file.indexOf('\n')));
    // Nothing is left beside the output.
    QCOMPARE(QDir(fixture->dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name),
             (QStringList{"long.csv", "long.erx"}));

#ifdef Q_OS_UNIX
    // A temporary folder that takes no byte (a file-size limit stands in for
    // a full disk) is named as what failed, not standard output, which had room.
    fixture->setVariables.insert(QStringLiteral("TMPDIR"), fixture->path(QStringLiteral("tmp")));
    QVERIFY(QDir(fixture->dir.path()).mkdir(QStringLiteral("tmp")));
    // The limit applies to regular files and standard output is a pipe here, so the temporary file
    // is the one that fails.
    const Outcome full = fixture->run({QStringLiteral("-o"), QStringLiteral("-"), source}, [] {
        std::signal(SIGXFSZ, SIG_IGN);
        const rlimit none{0, 0};
        setrlimit(RLIMIT_FSIZE, &none);
    });
    QCOMPARE(full.exitCode, 1);
    const QString line = full.errLines.value(full.errLines.size() - 1);
    const QString folder = fixture->path(QStringLiteral("tmp/"));
    QVERIFY2(line.startsWith(QStringLiteral("Cannot write the temporary file ") + folder) &&
                 line.endsWith(QStringLiteral(": File too large")),
             qPrintable(line));
    // The temporary file was created but could not be filled; it has to be gone after the failure
    // too.
    QCOMPARE(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList());
#endif
}

// --timeline draws every session of the run, beside the .erx (also one on
// standard output), where no display is.
void TestConvertCli::timelinePicture_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("output");
    QTest::newRow("PNG") << "timeline.png"
                         << "all.erx";
    QTest::newRow("SVG, .erx to standard output") << "Timeline.SVG"
                                                  << "-";
}

// Draws the same two exports as PNG or as SVG and looks for signs of a real drawing instead of
// comparing with a stored picture, which would depend on the fonts of the machine.
void TestConvertCli::timelinePicture()
{
    QFETCH(QString, picture);
    QFETCH(QString, output);
    const QString first = fixture->copyFixture(QStringLiteral("visits.csv"));
    const QString second = fixture->copyFixture(QStringLiteral("more-visits.csv"));
    // With no display and no platform chosen, the tool has to manage by itself to draw without a
    // screen.
    fixture->unsetVariables = {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"};
    const Outcome outcome = fixture->run({"--timeline", picture, "-o", output, first, second});
    QVERIFY(!outcome.crashed);
    QCOMPARE(outcome.exitCode, 0);
    // The order matters: both checks, then the .erx, then the picture. With "-" as output the line
    // for the .erx drops out.
    QStringList log{"* visits.csv is OK", "* more-visits.csv is OK"};
    if (output != QLatin1String("-"))
        log << "* all.erx saved";
    log << "* " + picture + " saved";
    QCOMPARE(outcome.errLines, log);
    if (output == QLatin1String("-"))
        QVERIFY(outcome.out.startsWith(ConvertedByLine));
    else
        QVERIFY(readAll(fixture->path(output)).startsWith(ConvertedByLine));

    const QByteArray bytes = readAll(fixture->path(picture));
    if (picture.endsWith(QLatin1String(".png"))) {
        QImage image;
        QVERIFY(image.loadFromData(bytes, "PNG"));
        // The longest session fills 1200 pixels; three panels of three lanes.
        QVERIFY2(image.width() > 1200 && image.width() < 1600, qPrintable(QString::number(image.width())));
        QVERIFY2(image.height() > 150 && image.height() < 1000, qPrintable(QString::number(image.height())));
        // Every second pixel in both directions is enough to tell a drawing from an empty or plain
        // surface; more than four colours have to turn up.
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); y += 2) {
            for (int x = 0; x < image.width(); x += 2)
                colours.insert(image.pixel(x, y));
        }
        QVERIFY(colours.size() > 4);
        return;
    }
    QXmlStreamReader svg(bytes);
    QVERIFY(svg.readNextStartElement());
    QCOMPARE(svg.name(), QStringLiteral("svg"));
    int shapes = 0;
    QStringList texts;
    // Ends at the end of the document or at the first error. Which of the two it was is asked
    // after the loop, so a damaged file does not pass as a short one.
    while (svg.readNext() != QXmlStreamReader::Invalid && !svg.atEnd()) {
        if (!svg.isStartElement())
            continue;
        if (svg.name() == QLatin1String("text"))
            texts << svg.readElementText(QXmlStreamReader::IncludeChildElements).simplified();
        else if (svg.name() == QLatin1String("rect") || svg.name() == QLatin1String("path"))
            ++shapes;
    }
    QVERIFY2(!svg.hasError(), qPrintable(svg.errorString()));
    QVERIFY2(shapes > 10, qPrintable(QString::number(shapes)));
    for (const char *label : {"Visit A", "Visit B", "Visit C"})
        QVERIFY2(texts.contains(QLatin1String(label)), qPrintable(texts.join(u'|')));
}

// A picture that cannot be written stops the run as a failed save does; the
// .erx saved before it stays.
void TestConvertCli::timelineWriteFails()
{
    // The .erx is finished before the drawing is saved, so the log holds its save and then the
    // error. The whole run still counts as failed.
    const QString source = fixture->copyFixture(QStringLiteral("visits.csv"));
    const Outcome outcome = fixture->run({"--timeline", "missing/timeline.png", source});
    QCOMPARE(outcome.exitCode, 1);
    QCOMPARE(outcome.errLines.size(), 3);
    QCOMPARE(outcome.errLines.mid(0, 2), (QStringList{"* visits.csv is OK", "* visits.erx saved"}));
    QVERIFY2(outcome.errLines.last().endsWith(QLatin1String("; the file is timeline.png")),
             qPrintable(outcome.errLines.last()));
    QVERIFY(readAll(fixture->path(QStringLiteral("visits.erx"))).startsWith(ConvertedByLine));
    // As with the other outputs, the missing folder is not created.
    QVERIFY(!QFileInfo::exists(fixture->path(QStringLiteral("missing"))));
}

// A tool without its drawing module beside it (a broken installation)
// says so at once for a run with --timeline, before it converts anything;
// a run without one has no use for the module.
void TestConvertCli::timelineWithoutDrawingModule()
{
    const QString source = fixture->copyFixture(QStringLiteral("visits.csv"));
    // The program is copied alone into the test's folder, so whatever it expects beside itself is
    // absent. QFile::copy keeps the permissions, and the copy can be run.
    fixture->program = fixture->path(QFileInfo(Program).fileName());
    QVERIFY(QFile::copy(Program, fixture->program));
    Outcome outcome = fixture->run({"--timeline", "timeline.svg", source});
    QCOMPARE(outcome.exitCode, 1);
    // A single line: not even the check of the export has been reported, so the fault was found
    // before the files were read.
    QCOMPARE(outcome.errLines.size(), 1);
    QVERIFY2(outcome.errLines.first().startsWith(QLatin1String("tallowick-convert: cannot draw the timeline: ")) &&
                 outcome.errLines.first().endsWith(QLatin1String(" is missing")),
             qPrintable(outcome.errLines.first()));
    QVERIFY(!QFileInfo::exists(fixture->path(QStringLiteral("visits.erx"))));

    // The same incomplete copy converts normally without a timeline, which shows that the module
    // is looked for when it is needed.
    outcome = fixture->run({source});
    QCOMPARE(outcome.exitCode, 0);
    QCOMPARE(outcome.errLines, (QStringList{"* visits.csv is OK", "* visits.erx saved"}));
}

// A file that cannot be held in the memory there is ends the run with a
// line that says so, not with a crash.
void TestConvertCli::fileTooLargeForMemory()
{
#if !defined(Q_OS_UNIX)
    QSKIP("needs an address-space limit for the child process");
#elif defined(TALLOWICK_SANITIZED)
    QSKIP("an address-space limit does not work under AddressSanitizer");
#else
    const QString source = fixture->path(QStringLiteral("huge.csv"));
    {
        // The inner block closes the file, and with that writes it out, before the tool opens it.
        QFile file(source);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(readAll(QDir(DataDir).filePath(QStringLiteral("visits.csv"))));
        // The beginning is a valid export; the zeros after it bring the file to 16 GiB, sixteen
        // times the address space allowed below.
        QVERIFY(file.resize(16LL << 30)); // sparse: no disk is used
    }
    for (const QString &option : {QStringLiteral("--check"), QStringLiteral("--show")}) {
        // Limits the child to 1 GiB of addresses. Both ways of running have to end with the same
        // line: the check, and the conversion that echoes its result.
        const Outcome outcome = fixture->run({option, source}, addressSpaceLimit(1 << 30));
        QVERIFY(!outcome.crashed);
        QCOMPARE(outcome.exitCode, 1);
        QCOMPARE(outcome.errLines, QStringList{"*** huge.csv is too large to convert with the memory available."});
    }
    QVERIFY(!QFile::exists(fixture->path(QStringLiteral("huge.erx"))));
    QFile::remove(source);
#endif
}

void TestConvertCli::everyMemoryLimitEndsInAnswer_data()
{
    // The number of cores a process may use can change how much it does at once and so how much
    // memory it takes; both cases are tried.
    QTest::addColumn<bool>("oneCore");
    QTest::newRow("one core") << true;
    QTest::newRow("every core") << false;
}

// An export of very many codes (nearly every line its own combination of six
// modifiers, sessions interleaved line by line) under a limit anywhere from
// too little to enough: the run either converts it or says it is too large,
// and never ends in an abort.
void TestConvertCli::everyMemoryLimitEndsInAnswer()
{
#if !defined(Q_OS_LINUX)
    QSKIP("needs an address-space limit and a core mask for the child process");
#elif defined(TALLOWICK_SANITIZED)
    QSKIP("an address-space limit does not work under AddressSanitizer");
#else
    QFETCH(bool, oneCore);
    // A fixed seed gives the same export each time, so a failure at some limit can be repeated.
    QRandomGenerator random(2027);
    QByteArray bytes = "Time_Relative_sf\tObservation\tSubject\tBehavior\tModifier_1\tModifier_2\tModifier_3\t"
                       "Modifier_4\tModifier_5\tModifier_6\tEvent_Type\tComment\n";
    static const char *const types[] = {"State start", "State stop", "Point"};
    // Times run from 0.000 to 599.990 in steps of a hundredth. The session is drawn anew for each
    // line, so the lines of one session are scattered over the whole file.
    for (int i = 0; i < 60000; ++i) {
        bytes += QByteArray::number(i / 100.0, 'f', 3) + "\tSession " + QByteArray::number(random.bounded(12)) +
            "\tSubject" + QByteArray::number(random.bounded(4)) + "\tBehavior" + QByteArray::number(random.bounded(30));
        // Six columns with 400 values each, such as "m3v127", make a repeated combination very
        // unlikely among 60000 lines.
        for (int m = 0; m < 6; ++m)
            bytes += "\tm" + QByteArray::number(m) + "v" + QByteArray::number(random.bounded(400));
        bytes += QByteArray("\t") + types[random.bounded(3)] + "\t\n";
    }
    const QString source = fixture->path(QStringLiteral("codes.txt"));
    writeAll(source, bytes);
    const QString target = fixture->path(QStringLiteral("codes.erx"));
    const QString tooLarge = QStringLiteral("*** codes.txt is too large to convert with the memory available.");
    bool converted = false;
    // Goes up from 96 to 320 MB in steps of 8, at most 29 runs, and stops at the first limit that
    // is enough. Each limit below that has to give the answer "too large".
    for (rlim_t megabytes = 96; megabytes <= 320; megabytes += 8) {
        const auto limit = addressSpaceLimit(megabytes << 20);
        const Outcome outcome = fixture->run(
            {QStringLiteral("--allow-duplicates"), QStringLiteral("-o"), target, source}, [oneCore, limit] {
                // The mask is set before the limit and stays in force when the tool is loaded, so
                // the whole run sees one core.
                if (oneCore) {
                    cpu_set_t first;
                    CPU_ZERO(&first);
                    CPU_SET(0, &first);
                    sched_setaffinity(0, sizeof first, &first);
                }
                limit();
            });
        // Carries the limit and the last log line into the failure message, since the loop would
        // not show at which limit it stopped.
        const QString at =
            QStringLiteral("at %1 MB: %2").arg(megabytes).arg(outcome.errLines.value(outcome.errLines.size() - 1));
        QVERIFY2(!outcome.crashed, qPrintable(at));
        QVERIFY2(outcome.exitCode == 0 || outcome.exitCode == 1, qPrintable(at));
        if (outcome.exitCode == 1) {
            QVERIFY2(outcome.errLines.value(outcome.errLines.size() - 1) == tooLarge, qPrintable(at));
            // A run that gave up must not leave a partial output under the final name.
            QVERIFY(!QFile::exists(target));
        } else {
            QCOMPARE(outcome.errLines.last(), QStringLiteral("* codes.erx saved"));
            converted = true;
            break;
        }
    }
    // Without this the test would also pass if the tool refused at every limit.
    QVERIFY(converted);
#endif
}

// An output far larger than the memory there is is never held whole: it
// goes to disk as it is made and is saved whole.
void TestConvertCli::outputLargerThanMemory()
{
#if !defined(Q_OS_UNIX)
    QSKIP("needs an address-space limit for the child process");
#elif defined(TALLOWICK_SANITIZED)
    QSKIP("an address-space limit does not work under AddressSanitizer");
#else
    // A session takes about 2.14 MB, 20000 times 107 bytes and a little more. 600 of them go well
    // beyond the 512 MB of address space the tool gets.
    constexpr int PreambleLines = 20000; // 2 MB
    constexpr int Sessions = 600;        // some 1.3 GB of output
    const QString source = fixture->path(QStringLiteral("long.csv"));
    writeAll(source, repeatedPreambleExport(PreambleLines, Sessions));
    const QString target = fixture->path(QStringLiteral("long.erx"));
    const Outcome outcome = fixture->run({QStringLiteral("-o"), target, source}, addressSpaceLimit(512 << 20));
    QVERIFY(!outcome.crashed);
    QCOMPARE(outcome.errLines, (QStringList{"* long.csv is OK", "* long.erx saved"}));
    QCOMPARE(outcome.exitCode, 0);

    QFile file(target);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // Only the first and last 4096 bytes are read, so the test does not hold the large output in
    // its own memory either.
    const QByteArray head = file.read(4096);
    QVERIFY(head.startsWith(ConvertedByLine));
    // Everything before the first session is the declaration. Its length is taken from the file,
    // so the size calculation does not depend on how it is laid out.
    const qsizetype body = head.indexOf("<Visit 1>\r\n");
    QVERIFY(body > 0);
    QVERIFY(head.mid(body).startsWith("<Visit 1>\r\n % Note 0000000" + QByteArray(88, 'p') + " %\r\n"));
    qint64 expectedSize = body;
    for (int k = 1; k <= Sessions; ++k)
        expectedSize += repeatedPreambleSessionBytes(PreambleLines, k);
    // Together with the checks of head and tail, the exact size shows that no session was cut
    // short or written twice.
    QCOMPARE(file.size(), expectedSize);
    QVERIFY(file.seek(file.size() - 4096));
    const QByteArray tail = file.read(4096);
    // The last preamble line has the number 19999, since counting starts at 0, and the event lines
    // of the last session follow it directly.
    QVERIFY(tail.endsWith(" % Note 0019999" + QByteArray(88, 'p') + " %\r\n" + QByteArray(EventLines)));
    file.close();
    // Over a gigabyte is given back at once instead of at cleanup, and the listing below can then
    // expect the export alone.
    QFile::remove(target);
    // Nothing is left beside the output.
    QCOMPARE(QDir(fixture->dir.path()).entryList(QDir::Files | QDir::Hidden, QDir::Name), QStringList{"long.csv"});
#endif
}

// Runs the tests with a core application, so no display is needed. The generated meta-object code
// is included after this line because the class with Q_OBJECT is declared in this source file and
// not in a header.
QTEST_GUILESS_MAIN(TestConvertCli)
#include "tst_convertcli.moc"
