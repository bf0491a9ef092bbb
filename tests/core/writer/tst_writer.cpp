// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app/Constants.h"
#include "core/app/ConversionState.h"
#include "core/app/Log.h"
#include "core/app/SafeSave.h"
#include "core/platform/FileSync.h"
#include "core/roles/LineKinds.h"
#include "core/roles/ScannedFile.h"
#include "core/roles/TimeValues.h"
#include "core/wizard/NameCleaning.h"
#include "core/writer/ConversionRun.h"
#include "core/writer/Convert.h"
#include "core/writer/EditedCodes.h"
#include "core/writer/ErxOutput.h"
#include "core/writer/EventTable.h"
#include "core/writer/LineAssembly.h"
#include "core/writer/SecondPass.h"

#include "WriterFixture.h"
#include "support/CancellingProgress.h"
#include "support/FileSizeLimit.h"
#include "support/OutputLines.h"
#include "support/ScriptedPrompter.h"

#include <QtTest>

#include <algorithm>
#include <functional>
#include <new>
#include <utility>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

using namespace WriterFixture;

// Line assembly, code lookup, factor normalisation, the log echo, files that
// changed since the validation pass, saving, and the pairing of Starts.
class TestWriter : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }

    void lineAssembly_data();
    void lineAssembly();
    void linkSameCodes();
    void lookupEdited_data();
    void lookupEdited();
    void normaliseFactors_data();
    void normaliseFactors();
    void showConvertEcho();
    void echoInBlocks_data();
    void echoInBlocks();
    void longDeclarationEchoed_data();
    void longDeclarationEchoed();
    void cancelWritesNothing_data();
    void cancelWritesNothing();
    void progressRunsOnceThroughEachFile_data();
    void progressRunsOnceThroughEachFile();
    void changedFileStops_data();
    void changedFileStops();
    void changedWhileConvertedStops_data();
    void changedWhileConvertedStops();
    void keptTextOnlyWhileUnchanged_data();
    void keptTextOnlyWhileUnchanged();
    void recordsConvertAsDecidedAfresh_data();
    void recordsConvertAsDecidedAfresh();
    void handOverEdgesConvertAsDecidedAfresh_data();
    void handOverEdgesConvertAsDecidedAfresh();
    void saveWritesCrLfWithoutBom();
    void saveIntoMissingFolderFails();
    void saveTellsItsProgress_data();
    void saveTellsItsProgress();
    void failedWriteKeepsOldFile_data();
    void failedWriteKeepsOldFile();
    void outOfMemoryEndsTheFile_data();
    void outOfMemoryEndsTheFile();
    void pairingMatchesScan_data();
    void pairingMatchesScan();
    void manyParts();
    void longOutputSyncedAsWritten();
    void syncBehindTellsFailure();
    void pairingProblems_data();
    void pairingProblems();
    void timelineMarks_data();
    void timelineMarks();
    void timelineSeconds_data();
    void timelineSeconds();

private:
    // Writes long.csv (two sessions of 20,000 lines, so that it can be
    // converted in two parts at once) and short.csv, the state's files.
    ConversionState longAndShortFiles();

    QTemporaryDir m_dir;
};

namespace {

const QString Stamp = QStringLiteral("12/05/2010 14:03:07");

// What ShowConvert logs of an output of these lines: the sessions, then the
// declaration (the lines before the empty one that closes it).
QStringList EchoOf(const QStringList &lines)
{
    const qsizetype declarationEnd = lines.indexOf(QString());
    return QStringList{QString(), QStringLiteral("* Ervix-formatted data:")} + lines.mid(declarationEnd + 1) +
        QStringList{QString(), QStringLiteral("* Ervix-formatted declaration:")} + lines.mid(0, declarationEnd);
}

// An export of one session A of `count` Points of Look, one a second.
QByteArray LookPoints(int count)
{
    QByteArray bytes = "Time_Relative,Observation,Behavior,Type\n";
    for (int i = 1; i <= count; ++i)
        bytes += QByteArray::number(i) + ",A,Look,Point\n";
    return bytes;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

QByteArray readFile(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The example export of the documentation, one session Obs1.
const QByteArray ExampleExport = "Observation export\n"
                                 "Date: 2010-05-12\n"
                                 "\n"
                                 "Time_Relative,Observation,Subject,Behavior,Modifier,Type,Comment\n"
                                 "1.0,Obs1,Mother,Play,,State start,\n"
                                 "2.5,Obs1,Child,Cry,loud,Point,\n"
                                 "4.0,Obs1,Mother,Play,,State stop,ends\n"
                                 "6.0,Obs1,Child,Look,,State start,\n"
                                 "10.0,Obs1,Child,Look,,State stop,\n";

// Log lines and message boxes in the order they reached the user, and the
// sizes of the blocks in which log lines came.
class Journal : public Log
{
public:
    void append(const QString &line) override
    {
        entries.append(line);
        blocks.append(1);
    }
    void appendLines(const QStringList &lines) override
    {
        entries.append(lines);
        blocks.append(lines.size());
    }
    QStringList entries;
    QList<qsizetype> blocks;
};

class JournalPrompter : public ScriptedPrompter
{
public:
    explicit JournalPrompter(Journal &journal)
        : m_journal(journal)
    {
    }
    void error(const QString &text) override { m_journal.entries.append(QStringLiteral("error: ") + text); }

private:
    Journal &m_journal;
};

} // namespace

void TestWriter::lineAssembly_data()
{
    QTest::addColumn<int>("maxLength");
    QTest::addColumn<QString>("buffer");
    QTest::addColumn<QStringList>("items");
    QTest::addColumn<bool>("flush");
    QTest::addColumn<bool>("showConvert");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("bufferAfter");

    const QString a70(70, u'a');
    QTest::newRow("70 + 9 joins to 80") << 80 << a70 << QStringList{QString(9, u'b')} << false << true << QStringList{}
                                        << a70 + u' ' + QString(9, u'b');
    QTest::newRow("70 + 10 breaks") << 80 << a70 << QStringList{QString(10, u'b')} << false << true << QStringList{a70}
                                    << QString(10, u'b');
    QTest::newRow("100-char item stands alone")
        << 80 << QString() << QStringList{QString(100, u'c'), QStringLiteral("d")} << false << true
        << QStringList{QString(100, u'c')} << QStringLiteral("d");
    QTest::newRow("MaxLineLength 0: an item a line")
        << 0 << QString() << QStringList{QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")} << true << true
        << QStringList{QStringLiteral("x"), QStringLiteral("y"), QStringLiteral("z")} << QString();
    QTest::newRow("items keep their own blanks")
        << 80 << QString() << QStringList{QStringLiteral("A,0:1 "), QStringLiteral(" ,0:1)"), QStringLiteral(" /")}
        << true << true << QStringList{QStringLiteral("A,0:1   ,0:1)  /")} << QString();
    QTest::newRow("FlushLine on an empty buffer")
        << 80 << QString() << QStringList{} << true << true << QStringList{} << QString();
    QTest::newRow("ShowConvert off: no log lines")
        << 0 << QString() << QStringList{QStringLiteral("x"), QStringLiteral("y")} << true << false
        << QStringList{QStringLiteral("x"), QStringLiteral("y")} << QString();
}

void TestWriter::lineAssembly()
{
    QFETCH(int, maxLength);
    QFETCH(QString, buffer);
    QFETCH(QStringList, items);
    QFETCH(bool, flush);
    QFETCH(bool, showConvert);
    QFETCH(QStringList, lines);
    QFETCH(QString, bufferAfter);

    RecordingLog log;
    LineList target;
    LineAssembler assembler(target, maxLength, showConvert ? &log : nullptr);
    // The line so far, then the items.
    if (!buffer.isEmpty())
        assembler.addItem({buffer});
    for (const QString &item : items)
        assembler.addItem({ItemPiece(item, EncodeOutputText(item))});
    if (flush)
        assembler.flushLine();

    QCOMPARE(target.lines, EncodedLines(lines));
    assembler.flushLine();
    QCOMPARE(target.lines, EncodedLines(bufferAfter.isEmpty() ? lines : lines + QStringList{bufferAfter}));
    QStringList finished;
    for (const QByteArray &line : std::as_const(target.lines))
        finished.append(CodePage::ansi().decode(line));
    QCOMPARE(log.lines, showConvert ? finished : QStringList());
}

// Every event is linked to the next of its code, whether the last one seen
// is kept by code number or, among very many codes, in a table of the
// session's own: random sessions against a plain search.
void TestWriter::linkSameCodes()
{
    QRandomGenerator random(23);
    EventTable events;
    for (int session = 0; session < 200; ++session) {
        events.clear();
        const int count = random.bounded(1, session % 10 == 0 ? 3000 : 40);
        const int codes = random.bounded(1, 2 * count + 2);
        std::vector<int> codeOf;
        for (int i = 0; i < count; ++i) {
            codeOf.push_back(random.bounded(codes));
            events.addNoted(codeOf.back(), false, false, quint32(i), 0, i + 1, QStringView());
        }
        for (const int codeCount : {codes, EventTable::DirectCodes + 1, 1 << 24}) {
            const ZeroedArray<qsizetype> &next = events.linkSameCodes(codeCount);
            for (int i = 0; i < count; ++i) {
                const auto later = std::find(codeOf.begin() + i + 1, codeOf.end(), codeOf[size_t(i)]);
                const qsizetype expected = later == codeOf.end() ? -1 : qsizetype(later - codeOf.begin());
                if (next[size_t(i)] != expected)
                    QFAIL(qPrintable(
                        QStringLiteral("session %1, event %2 of %3 codes").arg(session).arg(i).arg(codeCount)));
            }
        }
    }
}

void TestWriter::lookupEdited_data()
{
    QTest::addColumn<QStringList>("found");
    QTest::addColumn<QStringList>("edited");
    QTest::addColumn<QString>("code");
    QTest::addColumn<QString>("expected");

    const QStringList found{QStringLiteral("Walk"), QStringLiteral("Run"), QStringLiteral("Walk")};
    const QStringList edited{QStringLiteral("W1"), QStringLiteral("R"), QStringLiteral("W2")};
    QTest::newRow("first row of a code wins") << found << edited << QStringLiteral("Walk") << QStringLiteral("W1");
    QTest::newRow("letter case counts") << found << edited << QStringLiteral("walk") << QStringLiteral("???");
    QTest::newRow("blanks count") << found << edited << QStringLiteral("Run ") << QStringLiteral("???");
    QTest::newRow("the heading row is not a code")
        << found << edited << QStringLiteral("OBS behavior codes") << QStringLiteral("???");
    QTest::newRow("an empty edited code is found")
        << QStringList{QStringLiteral("Sit")} << QStringList{QString()} << QStringLiteral("Sit") << QString();
    // The check's codes in their order, as the tables are filled.
    const QStringList inOrder{QStringLiteral("Run"), QStringLiteral("Sit"), QStringLiteral("Walk")};
    const QStringList editedInOrder{QStringLiteral("R"), QStringLiteral("S"), QStringLiteral("W")};
    QTest::newRow("the codes in order, a middle one")
        << inOrder << editedInOrder << QStringLiteral("Sit") << QStringLiteral("S");
    QTest::newRow("the codes in order, the last one")
        << inOrder << editedInOrder << QStringLiteral("Walk") << QStringLiteral("W");
    QTest::newRow("the codes in order, one they lack")
        << inOrder << editedInOrder << QStringLiteral("Sit ") << QStringLiteral("???");
}

void TestWriter::lookupEdited()
{
    QFETCH(QStringList, found);
    QFETCH(QStringList, edited);
    QFETCH(QString, code);
    QFETCH(QString, expected);

    TextTable table;
    table.setColumnCount(2);
    table.setRowCount(int(found.size()) + 1);
    table.setCell(0, 0, QStringLiteral("OBS behavior codes"));
    table.setCell(1, 0, QStringLiteral("Edited behavior codes"));
    for (int i = 0; i < found.size(); ++i) {
        table.setCell(0, i + 1, found.at(i));
        table.setCell(1, i + 1, edited.at(i));
    }
    // The walk down the rows that the index stands for.
    QString walked = QStringLiteral("???");
    for (int row = table.rowCount() - 1; row >= 1; --row)
        if (table.cell(0, row) == code)
            walked = table.cell(1, row);
    QCOMPARE(walked, expected);
    QCOMPARE(EditedCodeIndex(table).lookup(code), expected);
    // And through the set the table was filled from, which finds a code by
    // its own index when the table lists its codes in order.
    CodeSet set;
    for (const QString &text : std::as_const(found))
        set.add(text);
    QCOMPARE(EditedCodeIndex(table, set).lookup(code), expected);
    // A table edited out of the set's order is read afresh.
    if (table.rowCount() > 2) {
        table.setCell(0, 1, table.cell(0, 2));
        table.setCell(0, 2, found.at(0));
        table.setCell(1, 1, table.cell(1, 2));
        table.setCell(1, 2, edited.at(0));
        QCOMPARE(EditedCodeIndex(table, set).lookup(code), EditedCodeIndex(table).lookup(code));
    }
}

void TestWriter::normaliseFactors_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("levels");
    QTest::addColumn<QString>("nameAfter");
    QTest::addColumn<QStringList>("levelsAfter");

    QTest::newRow("empty levels take the one above")
        << QStringLiteral("Group") << QStringList{"", "", "B", ""} << QStringLiteral("Group")
        << QStringList{"Level#l", "Level#l", "B", "B"};
    QTest::newRow("name and first level cleaned, later levels kept")
        << QStringLiteral("my group") << QStringList{"x y", "my group", ""} << QStringLiteral("my_group")
        << QStringList{"x_y", "my group", "my group"};
    QTest::newRow("empty factor name stays empty") << QString() << QStringList{"a"} << QString() << QStringList{"a"};
}

void TestWriter::normaliseFactors()
{
    QFETCH(QString, name);
    QFETCH(QStringList, levels);
    QFETCH(QString, nameAfter);
    QFETCH(QStringList, levelsAfter);

    ConversionState state;
    WizardTables tables;
    tables.GridUnit.setColumnCount(3);
    tables.GridUnit.setRowCount(int(levels.size()) + 1);
    SetFactorCount(tables, 1);
    QCOMPARE(tables.FactorCount, 1);
    tables.GridFactorNames.setCell(3, 0, name);
    for (int i = 0; i < levels.size(); ++i) {
        tables.GridUnit.setCell(1, i + 1, QStringLiteral("label %1").arg(i));
        tables.GridUnit.setCell(3, i + 1, levels.at(i));
    }
    NormaliseFactors(tables, state);

    QCOMPARE(tables.GridFactorNames.cell(3, 0), nameAfter);
    QStringList after;
    for (int i = 0; i < levels.size(); ++i) {
        after.append(tables.GridUnit.cell(3, i + 1));
        QCOMPARE(tables.GridUnit.cell(1, i + 1), QStringLiteral("label %1").arg(i)); // labels never cleaned
    }
    QCOMPARE(after, levelsAfter);
}

void TestWriter::showConvertEcho()
{
    const QString path = m_dir.filePath(QStringLiteral("echo.csv"));
    writeFile(path, ExampleExport);
    ConversionState state;
    state.setDefaultWords();
    state.RoundIndex = 1;
    state.MaxLineIndex = 1;
    state.ShowConvert = true;
    state.DataFiles = {path};
    RecordingLog log;
    ScriptedPrompter prompter;
    const CheckResult checked = BuildInventories(state, log, prompter);
    QVERIFY(checked);
    WizardTables tables = TablesOf(checked, state);
    log.lines.clear();

    ConversionOptions options;
    const ConversionResult result = RunConversion(state, checked.inventories, tables, log, prompter, options);
    QVERIFY(result.ok);

    const QStringList lines = LinesOf(result.output);
    const qsizetype declarationEnd = lines.indexOf(QString()); // the empty line closing the declaration
    QVERIFY(declarationEnd > 0);
    QVERIFY(lines.first().startsWith(QLatin1String("% File converted by Tallowick ")));
    QVERIFY(lines.first().size() > 31); // the current date and time follow
    const QStringList sessions = lines.mid(declarationEnd + 1);
    QCOMPARE(sessions.first(), QStringLiteral("<Obs1>"));
    QCOMPARE(log.lines, EchoOf(lines));
}

void TestWriter::echoInBlocks_data()
{
    QTest::addColumn<bool>("secondChanged");
    QTest::newRow("converted") << false;
    QTest::newRow("second file changed") << true;
}

// A long echo reaches the log in a few blocks, with the other log lines of
// the conversion and its message boxes in their places.
void TestWriter::echoInBlocks()
{
    QFETCH(bool, secondChanged);

    // Session A of 6000 points, a line the splitter refuses (logged twice,
    // once by each pass), session B of one point.
    QByteArray bytes = LookPoints(6000);
    bytes += "6001,A,\"Look,Point\n";
    bytes += "6002,B,Look,Point\n";
    const QString first = m_dir.filePath(QStringLiteral("long.csv"));
    const QString second = m_dir.filePath(QStringLiteral("short.csv"));
    writeFile(first, bytes);
    writeFile(second, ExampleExport);

    ConversionState state;
    state.setDefaultWords();
    state.ShowConvert = true;
    state.DataFiles = {first, second};
    Journal journal;
    JournalPrompter prompter(journal);
    const CheckResult checked = BuildInventories(state, journal, prompter);
    QVERIFY(checked);
    WizardTables tables = TablesOf(checked, state);
    journal.entries.clear();
    journal.blocks.clear();
    if (secondChanged)
        writeFile(second, QByteArray(ExampleExport).replace("Obs1", "Obs9"));

    ConversionOptions options;
    options.timestamp = Stamp;
    const ConversionResult result = RunConversion(state, checked.inventories, tables, journal, prompter, options);
    QCOMPARE(result.ok, !secondChanged);

    QStringList sessionA{"<A>"};
    for (int i = 1; i <= 6000; ++i)
        sessionA.append(QStringLiteral("Look,%1 ").arg(FormatTime(QString::number(i), state.RoundIndex)));
    sessionA << QStringLiteral(" ,%1)").arg(FormatTime(QStringLiteral("6000"), state.RoundIndex)) << " /";
    const QStringList expectedStart =
        QStringList{"", "* Ervix-formatted data:", "*** No closing \" or no comma after closing \"; line ignored.",
                    "6001,A,\"Look,Point"} +
        sessionA + QStringList{"<B>"};
    QCOMPARE(journal.entries.mid(0, expectedStart.size()), expectedStart);
    if (secondChanged) {
        QCOMPARE(journal.entries.last(), QStringLiteral("error: ") + ChangedFileMessage(QStringLiteral("short.csv")));
    } else {
        const QStringList lines = LinesOf(result.output);
        const qsizetype declarationEnd = lines.indexOf(QString());
        const QStringList expected =
            QStringList{"", "* Ervix-formatted data:", expectedStart.at(2), expectedStart.at(3)} +
            lines.mid(declarationEnd + 1) + QStringList{"", "* Ervix-formatted declaration:"} +
            lines.mid(0, declarationEnd);
        QCOMPARE(journal.entries, expected);
    }
    // Blocks, not lines: none longer than BlockLog's, and few of them.
    QVERIFY(std::all_of(journal.blocks.begin(), journal.blocks.end(),
                        [](qsizetype size) { return size >= 1 && size <= BlockLog::DefaultBlockLines; }));
    QVERIFY2(journal.blocks.size() <= 4, qPrintable(QString::number(journal.blocks.size())));
}

void TestWriter::longDeclarationEchoed_data()
{
    QTest::addColumn<bool>("showConvert");
    QTest::addColumn<int>("maxLineIndex");

    for (const bool show : {true, false}) {
        const char *const echo = show ? "echoed" : "not echoed";
        QTest::addRow("80 a line, %s", echo) << show << 1;
        QTest::addRow("a code a line, %s", echo) << show << 0;
    }
}

// A declaration of tens of thousands of codes (more than a chunk of the
// output), on many lines, with two factors: made in memory and written straight into
// its target, the file holds the same bytes and the log the same lines,
// the echoed declaration after the sessions, without its closing empty line.
void TestWriter::longDeclarationEchoed()
{
    QFETCH(bool, showConvert);
    QFETCH(int, maxLineIndex);

    // Sessions of an event or two, nearly every event a code of its own (more
    // codes than are sorted at once), one code with a letter outside ASCII.
    QByteArray bytes = "Time_Relative,Observation,Behavior,Type\n";
    for (int i = 1; i <= 70000; ++i)
        bytes += QByteArray::number(i) + (i % 2 ? ",S1,Behaviour_" : ",S2,Behaviour_") + QByteArray::number(i % 69000) +
            ",Point\n";
    bytes += "70001,S2,B\xe4r,Point\n";
    const QString path = m_dir.filePath(QStringLiteral("codes.csv"));
    writeFile(path, bytes);
    ConversionState state;
    state.setDefaultWords();
    state.MaxLineIndex = maxLineIndex;
    state.ShowConvert = showConvert;
    state.DataFiles = {path};
    RecordingLog log;
    ScriptedPrompter prompter;
    const CheckResult checked = BuildInventories(state, log, prompter);
    QVERIFY(checked);
    WizardTables tables = TablesOf(checked, state);
    // Two codes edited into one, declared once.
    tables.GridBeh.setCell(1, 2, tables.GridBeh.cell(1, 1));
    SetFactorCount(tables, 2);
    QCOMPARE(tables.FactorCount, 2);
    tables.setFactorName(1, QStringLiteral("Group"));
    tables.setFactorName(2, QStringLiteral("Day"));
    for (int row = 1; row < tables.GridUnit.rowCount(); ++row) {
        tables.setFactorLevel(1, row, row % 2 ? QStringLiteral("Control") : QStringLiteral("Test"));
        tables.setFactorLevel(2, row, QStringLiteral("Monday"));
    }
    log.lines.clear();

    ConversionOptions options;
    options.timestamp = Stamp;
    const ConversionResult held = RunConversion(state, checked.inventories, tables, log, prompter, options);
    QVERIFY(held.ok);
    const QStringList heldLog = std::exchange(log.lines, QStringList());

    const QStringList lines = LinesOf(held.output);
    const qsizetype declarationEnd = lines.indexOf(QString());
    QVERIFY(declarationEnd > (maxLineIndex == 0 ? 68000 : 9000));
    if (maxLineIndex == 0)
        QCOMPARE(lines.count(QLatin1Char(' ') + tables.GridBeh.cell(1, 1)), 1);
    QCOMPARE(lines.at(declarationEnd - 2), QStringLiteral("* Group (Control Test )"));
    QCOMPARE(lines.at(declarationEnd - 1), QStringLiteral("  Day (Monday ) ;"));
    QVERIFY(lines.mid(0, declarationEnd).join(u'\n').contains(QStringLiteral(" B\u00e4r")));
    QCOMPARE(heldLog, showConvert ? EchoOf(lines) : QStringList());

    QTemporaryDir targetDir;
    options.target = targetDir.filePath(QStringLiteral("codes.erx"));
    ConversionResult straight = RunConversion(state, checked.inventories, tables, log, prompter, options);
    QVERIFY(straight.ok);
    QVERIFY(straight.output.isWritingTo(options.target));
    QCOMPARE(straight.output.lineCount(), held.output.lineCount());
    QCOMPARE(straight.output.byteCount(), held.output.byteCount());
    QString error;
    QVERIFY2(straight.output.commitFile(&error), qPrintable(error));
    QCOMPARE(readFile(options.target), held.output.bytes());
    QCOMPARE(log.lines, heldLog);
    QCOMPARE(prompter.shown, QStringList());
}

void TestWriter::cancelWritesNothing_data()
{
    QTest::addColumn<int>("cancelFile");
    QTest::addColumn<qint64>("cancelLines");
    QTest::addColumn<QStringList>("begun");

    QTest::newRow("before the first file") << 0 << qint64(0) << QStringList{};
    QTest::newRow("inside the first file") << 1 << qint64(1) << QStringList{"long.csv 1 of 2"};
    QTest::newRow("as the last file begins") << 2 << qint64(0) << QStringList{"long.csv 1 of 2", "short.csv 2 of 2"};
}

// A cancelled conversion returns no output and shows no box; it can run
// again, whole, on the same tables.
ConversionState TestWriter::longAndShortFiles()
{
    QByteArray bytes = LookPoints(20000);
    for (int i = 20001; i <= 40000; ++i)
        bytes += QByteArray::number(i) + ",B,Look,Point\n";
    ConversionState state;
    state.setDefaultWords();
    state.DataFiles = {m_dir.filePath(QStringLiteral("long.csv")), m_dir.filePath(QStringLiteral("short.csv"))};
    writeFile(state.DataFiles.at(0), bytes);
    writeFile(state.DataFiles.at(1), ExampleExport);
    return state;
}

void TestWriter::cancelWritesNothing()
{
    QFETCH(int, cancelFile);
    QFETCH(qint64, cancelLines);
    QFETCH(QStringList, begun);

    ConversionState state = longAndShortFiles();
    RecordingLog log;
    ScriptedPrompter prompter;
    const CheckResult checked = BuildInventories(state, log, prompter);
    QVERIFY(checked);
    WizardTables tables = TablesOf(checked, state);
    ConversionState referenceState = state;
    WizardTables referenceTables = tables;
    ConversionOptions options;
    options.timestamp = Stamp;
    const QByteArray reference =
        RunConversion(referenceState, checked.inventories, referenceTables, log, prompter, options).output.bytes();
    QVERIFY(!reference.isEmpty());
    log.lines.clear();

    for (const qsizetype splitLines : {0, 1}) { // converted whole, and in parts at once
        CancellingProgress progress(cancelFile, cancelLines);
        options.progress = &progress;
        options.splitLines = splitLines;
        const ConversionResult cancelled = RunConversion(state, checked.inventories, tables, log, prompter, options);
        QVERIFY(!cancelled.ok);
        QCOMPARE(cancelled.output.lineCount(), 0);
        QCOMPARE(cancelled.output.byteCount(), 0);
        QCOMPARE(progress.begun, begun);
        QCOMPARE(progress.finished, 1);
        QCOMPARE(prompter.shown, QStringList());
        QCOMPARE(log.lines, QStringList());
    }

    NullProgress quiet;
    options.progress = &quiet;
    const ConversionResult whole = RunConversion(state, checked.inventories, tables, log, prompter, options);
    QVERIFY(whole.ok);
    QCOMPARE(whole.output.bytes(), reference);
}

void TestWriter::changedFileStops_data()
{
    QTest::addColumn<QByteArray>("later"); // the first file's bytes at conversion time
    QTest::addColumn<bool>("removeFirst"); // the first file is gone
    QTest::addColumn<bool>("swapFiles");   // DataFiles reordered after the check
    QTest::addColumn<QString>("namedFile");
    // Whether only a run that writes its declaration first notices the change
    // by the file's contents alone (every run notices that the file's
    // identity has changed).
    QTest::addColumn<bool>("onlyStraight");

    const QByteArray checked = ExampleExport + "12.0,Extra,Child,Look,far,Point,\n";
    QByteArray renamed = checked;
    renamed.replace("Obs1", "Obs2");
    QByteArray noHeader = checked;
    noHeader.replace("Behavior", "Behaviour");
    QTest::newRow("session renamed") << renamed << false << false << QStringLiteral("first.csv") << false;
    QTest::newRow("session added") << checked + "13.0,Obs3,Child,Look,,Point,\n"
                                   << false << false << QStringLiteral("first.csv") << false;
    QTest::newRow("session gone") << ExampleExport << false << false << QStringLiteral("first.csv") << false;
    // The lines stay where they were, the first session's emptied: a file cut
    // in two parts at the second session must miss the first one all the same.
    QByteArray emptied = checked.left(checked.indexOf("1.0,Obs1"));
    emptied += QByteArray(5, '\n') + checked.mid(checked.indexOf("12.0,Extra"));
    QTest::newRow("session emptied") << emptied << false << false << QStringLiteral("first.csv") << false;
    QTest::newRow("header gone") << noHeader << false << false << QStringLiteral("first.csv") << false;
    QTest::newRow("file vanished") << QByteArray() << true << false << QStringLiteral("first.csv") << false;
    QTest::newRow("files in another order") << checked << false << true << QStringLiteral("second.csv") << false;
    QByteArray badTime = checked;
    badTime.replace("12.0,Extra", "12.0.5,Extra");
    QTest::newRow("time made invalid") << badTime << false << false << QStringLiteral("first.csv") << false;
    QByteArray hugeTime = checked;
    hugeTime.replace("12.0,Extra", "99999999999999999999999999,Extra");
    QTest::newRow("time past any range") << hugeTime << false << false << QStringLiteral("first.csv") << false;
    QByteArray badType = checked;
    badType.replace("Look,far,Point", "Look,far,Moment");
    QTest::newRow("event type made unknown") << badType << false << false << QStringLiteral("first.csv") << false;
    // Codes the check never met: without the stop, every event of them
    // would get "???" and distinct behaviors would merge.
    QByteArray newBehavior = checked;
    newBehavior.replace("Child,Look,far,Point", "Child,Stare,far,Point");
    QTest::newRow("behavior changed") << newBehavior << false << false << QStringLiteral("first.csv") << false;
    QByteArray newActor = checked;
    newActor.replace("Extra,Child,Look", "Extra,Nurse,Look");
    QTest::newRow("actor changed") << newActor << false << false << QStringLiteral("first.csv") << false;
    QByteArray newModifier = checked;
    newModifier.replace("Child,Look,far,Point", "Child,Look,fast,Point");
    QTest::newRow("modifier changed") << newModifier << false << false << QStringLiteral("first.csv") << false;
    // Every event of a code the check met is gone: the declaration, made
    // before the sessions when the output goes straight into its target,
    // would list a code no event has.
    QByteArray codeGone = checked;
    codeGone.replace("Extra,Child,Look,far,Point", "Extra,Child,Look,,Point");
    QTest::newRow("code gone") << codeGone << false << false << QStringLiteral("first.csv") << true;
    QByteArray codesCombined = checked;
    codesCombined.replace("Extra,Child,Look,far,Point", "Extra,Child,Cry,far,Point");
    QTest::newRow("known codes combined anew")
        << codesCombined << false << false << QStringLiteral("first.csv") << true;
#ifdef Q_OS_UNIX
    // A pipe in the file's place would hang the second read.
    QTest::newRow("replaced by a pipe") << QByteArray("fifo") << true << false << QStringLiteral("first.csv") << false;
#endif
}

void TestWriter::changedFileStops()
{
    QFETCH(QByteArray, later);
    QFETCH(bool, removeFirst);
    QFETCH(bool, swapFiles);
    QFETCH(QString, namedFile);
    QFETCH(bool, onlyStraight);

    const QString first = m_dir.filePath(QStringLiteral("first.csv"));
    const QString second = m_dir.filePath(QStringLiteral("second.csv"));
    writeFile(first, ExampleExport + "12.0,Extra,Child,Look,far,Point,\n");
    QByteArray secondBytes = ExampleExport;
    secondBytes.replace("Obs1", "Day2");
    writeFile(second, secondBytes);

    ConversionState state;
    state.setDefaultWords();
    state.DataFiles = {first, second};
    RecordingLog log;
    ScriptedPrompter prompter;
    const CheckResult checked = BuildInventories(state, log, prompter);
    QVERIFY(checked);
    WizardTables tables = TablesOf(checked, state);

    if (removeFirst)
        QVERIFY(QFile::remove(first));
#ifdef Q_OS_UNIX
    if (later == "fifo")
        QCOMPARE(::mkfifo(QFile::encodeName(first).constData(), 0600), 0);
    else
#endif
        if (!removeFirst)
        writeFile(first, later);
    if (swapFiles)
        state.DataFiles = {second, first};

    // Made in memory, in parts at once, and written straight into a
    // target that already holds a file: that file is left as it was, with
    // nothing beside it. Then the same by the contents alone, as if the
    // check had not noted what the files were.
    QTemporaryDir targetDir;
    const QString target = targetDir.filePath(QStringLiteral("out.erx"));
    writeFile(target, "old\r\n");
    Inventories byContents = checked.inventories;
    byContents.FileIdentities.clear();
    enum Way { Plain, Split, Straight };
    for (const Inventories *inventories : {&checked.inventories, static_cast<const Inventories *>(&byContents)}) {
        for (const Way way : {Plain, Split, Straight}) {
            const bool straight = way == Straight;
            ConversionOptions options;
            options.splitLines = way == Split ? 1 : 0;
            if (straight)
                options.target = target;
            const qsizetype shown = prompter.shown.size();
            const ConversionResult result = RunConversion(state, *inventories, tables, log, prompter, options);
            if (!straight && onlyStraight && inventories == &byContents) {
                QVERIFY(result.ok);
                continue;
            }
            QVERIFY(!result.ok);
            QCOMPARE(result.output.lineCount(), 0);
            QVERIFY(prompter.shown.size() > shown);
            QVERIFY2(prompter.shown.last().startsWith(QLatin1String("error: ")), qPrintable(prompter.shown.last()));
            QVERIFY2(prompter.shown.last().contains(namedFile), qPrintable(prompter.shown.last()));
        }
    }
    QCOMPARE(readFile(target), QByteArray("old\r\n"));
    QCOMPARE(QDir(targetDir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("out.erx")});
}

// Remembers, for each file begun, its total and whether the lines done
// ever went back or past it.
class ForwardProgress : public Progress
{
public:
    void begin(const QString &, qint64 total, int, int) override
    {
        totals.append(total);
        last.append(0);
    }
    void advance(qint64 done) override
    {
        if (done < last.back() || done > totals.back())
            wrong = true;
        last.back() = done;
    }
    void finish() override {}

    QList<qint64> totals;
    QList<qint64> last;
    bool wrong = false;
};

void TestWriter::progressRunsOnceThroughEachFile_data()
{
    QTest::addColumn<qsizetype>("splitLines");
    QTest::newRow("whole") << qsizetype(0);
    QTest::newRow("in parts at once") << qsizetype(1);
}

// A file read again is scanned again before it is converted: the two walks
// share its progress, which goes forward once from its first line to its last.
void TestWriter::progressRunsOnceThroughEachFile()
{
    QFETCH(qsizetype, splitLines);
    ConversionState state = longAndShortFiles();
    RecordingLog log;
    ScriptedPrompter prompter;
    const CheckResult checked = BuildInventories(state, log, prompter);
    QVERIFY(checked);
    WizardTables tables = TablesOf(checked, state);
    ForwardProgress progress;
    ConversionOptions options;
    options.progress = &progress;
    options.splitLines = splitLines;
    QVERIFY(RunConversion(state, checked.inventories, tables, log, prompter, options).ok);
    QCOMPARE(progress.totals.size(), 2);
    QVERIFY(!progress.wrong);
    QCOMPARE(progress.last, progress.totals);
}

// Changes a file the moment a conversion begins to read it: after it was
// opened (and mapped or read), before its lines are converted.
class ChangingProgress : public NullProgress
{
public:
    explicit ChangingProgress(std::function<void()> change)
        : m_change(std::move(change))
    {
    }
    void begin(const QString &, qint64, int, int) override
    {
        if (m_change)
            std::exchange(m_change, nullptr)();
    }

private:
    std::function<void()> m_change;
};

void TestWriter::changedWhileConvertedStops_data()
{
    QTest::addColumn<bool>("during"); // as the conversion reads the file, else between the passes
    QTest::addColumn<int>(
        "change"); // 0 rewritten in place, same size; 1 extended; 2 replaced, same size and time; 3 cut short

    for (const bool during : {false, true}) {
        const char *const when = during ? "while converted" : "between the passes";
        QTest::addRow("rewritten in place, %s", when) << during << 0;
        QTest::addRow("extended, %s", when) << during << 1;
        QTest::addRow("replaced, %s", when) << during << 2;
        QTest::addRow("cut short, %s", when) << during << 3;
    }
}

// An export changed after the check, even to the same size or while the
// conversion reads it, stops the conversion: nothing is written, whether
// the file is read again, taken from the check or converted in parts.
void TestWriter::changedWhileConvertedStops()
{
    QFETCH(bool, during);
    QFETCH(int, change);

    const QString path = m_dir.filePath(QStringLiteral("changing.csv"));
    QByteArray before = ExampleExport;
    before += QByteArray(ExampleExport).replace("Obs1", "Obs2").mid(before.indexOf("1.0,Obs1"));
    QByteArray after = before;
    after.replace("2.5,Obs2", "2.7,Obs2");
    QCOMPARE(after.size(), before.size());
    // The time the file had when the check read it: any write gives it another.
    const QDateTime checkedTime = QDateTime::currentDateTime().addDays(-3);
    const auto setTime = [&checkedTime](const QString &file) {
        QFile f(file);
        QVERIFY(f.open(QIODevice::ReadWrite));
        QVERIFY(f.setFileTime(checkedTime, QFileDevice::FileModificationTime));
    };
    const auto changeFile = [&] {
        if (change == 0) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QCOMPARE(file.write(after), after.size());
        } else if (change == 1) {
            QFile file(path);
            QVERIFY(file.open(QIODevice::Append));
            file.write("12.0,Obs2,Child,Look,,Point,\n");
        } else if (change == 3) {
            QVERIFY(QFile::resize(path, before.size() / 2));
        } else {
            const QString other = path + QStringLiteral(".new");
            writeFile(other, after);
            setTime(other);
            QCOMPARE(::rename(QFile::encodeName(other).constData(), QFile::encodeName(path).constData()), 0);
        }
    };

    QTemporaryDir targetDir;
    const QString target = targetDir.filePath(QStringLiteral("out.erx"));
    writeFile(target, "old\r\n");
    enum Way { Again, Split, Kept };
    for (const Way way : {Again, Split, Kept}) {
        writeFile(path, before);
        setTime(path);
        ConversionState state;
        state.setDefaultWords();
        state.DataFiles = {path};
        RecordingLog log;
        ScriptedPrompter prompter;
        NullProgress checking;
        CheckResult checked = ValidateFiles(state, log, prompter, checking, {ValidationQuestions::Never, way == Kept});
        QVERIFY(checked);
        const WizardTables tables = TablesOf(checked, state);

        ChangingProgress converting(during ? std::function<void()>(changeFile) : std::function<void()>());
        if (!during)
            changeFile();
        ConversionOptions options;
        options.progress = &converting;
        options.target = target;
        options.splitLines = way == Split ? 1 : 0;
        if (way == Kept)
            options.scanned = &checked.scanned;
        const ConversionResult result = RunConversion(state, checked.inventories, tables, log, prompter, options);
        QVERIFY(!result.ok);
        QCOMPARE(prompter.shown,
                 QStringList{QStringLiteral("error: ") + ChangedFileMessage(QStringLiteral("changing.csv"))});
        QCOMPARE(readFile(target), QByteArray("old\r\n"));
        QCOMPARE(QDir(targetDir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("out.erx")});
    }
}

void TestWriter::keptTextOnlyWhileUnchanged_data()
{
    QTest::addColumn<QByteArray>("later"); // the file's bytes at conversion time, or empty
    QTest::addColumn<bool>("sameTime");    // its time of last change put back as it was

    QTest::newRow("unchanged") << QByteArray() << false;
    QByteArray renamed = ExampleExport;
    renamed.replace("Obs1", "Obs2");
    QTest::newRow("rewritten, same size") << renamed << false;
    QTest::newRow("rewritten, same size and time") << renamed << true;
}

// The check's text stands in for a second read only while the file is as
// the check read it.
void TestWriter::keptTextOnlyWhileUnchanged()
{
    QFETCH(QByteArray, later);
    QFETCH(bool, sameTime);

    const QString path = m_dir.filePath(QStringLiteral("kept.csv"));
    writeFile(path, ExampleExport);
    ConversionState state;
    state.setDefaultWords();
    state.DataFiles = {path};
    RecordingLog log;
    ScriptedPrompter prompter;
    NullProgress progress;
    CheckResult checked = ValidateFiles(state, log, prompter, progress, {ValidationQuestions::Never, true});
    QVERIFY(checked);
    const WizardTables tables = TablesOf(checked, state);
    ConversionOptions options;
    options.timestamp = QStringLiteral("12/05/2010 14:03:07");
    const QByteArray reference =
        RunConversion(state, checked.inventories, tables, log, prompter, options).output.bytes();

    if (!later.isEmpty()) {
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadWrite));
        const QDateTime modified = file.fileTime(QFileDevice::FileModificationTime);
        QTest::qWait(20); // the status changes later than it was noted
        QCOMPARE(file.write(later), later.size());
        file.close();
        if (sameTime) {
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(modified, QFileDevice::FileModificationTime));
        }
    }
    options.scanned = &checked.scanned;
    const ConversionResult result = RunConversion(state, checked.inventories, tables, log, prompter, options);
    QCOMPARE(result.ok, later.isEmpty());
    if (later.isEmpty())
        QCOMPARE(result.output.bytes(), reference);
    else
        QCOMPARE(prompter.shown.value(0), QStringLiteral("error: ") + ChangedFileMessage(QStringLiteral("kept.csv")));
    // Given back by the conversion that used it; dropped by one that did not.
    SourceText left;
    QCOMPARE(checked.scanned.takeText(path, left), later.isEmpty());
    if (later.isEmpty())
        QCOMPARE(left.line(1), QStringLiteral("Observation export"));
}

void TestWriter::recordsConvertAsDecidedAfresh_data()
{
    QTest::addColumn<qsizetype>("checkSplit");   // the check's splitLines
    QTest::addColumn<qsizetype>("convertSplit"); // the conversion's
    QTest::addColumn<int>("threads");            // of both passes
    QTest::addColumn<int>("spoil"); // 0: the check's tags; 1..3: scrambled, of another file, header or separator

    QTest::newRow("whole") << qsizetype(0) << qsizetype(0) << 2 << 0;
    QTest::newRow("checked in parts, converted whole") << qsizetype(1) << qsizetype(0) << 2 << 0;
    QTest::newRow("checked whole, converted in parts") << qsizetype(0) << qsizetype(1) << 2 << 0;
    QTest::newRow("both in parts") << qsizetype(1) << qsizetype(1) << 2 << 0;
    QTest::newRow("both in parts, by five threads") << qsizetype(1) << qsizetype(1) << 5 << 0;
    QTest::newRow("tags of another file") << qsizetype(1) << qsizetype(1) << 2 << 1;
    QTest::newRow("tags of another header") << qsizetype(1) << qsizetype(1) << 2 << 2;
    QTest::newRow("tags of another separator") << qsizetype(1) << qsizetype(1) << 2 << 3;
}

// A conversion that takes the check's text and the kinds it found of its
// lines writes what one that decides every line afresh writes, whichever
// thread tagged a line and whichever converts it; tags that are not those
// of the text's lines, by its header, are not used.
void TestWriter::recordsConvertAsDecidedAfresh()
{
    QFETCH(qsizetype, checkSplit);
    QFETCH(qsizetype, convertSplit);
    QFETCH(int, threads);
    QFETCH(int, spoil);

    static const char *const types[] = {"state start", "state stop", "point"};
    QRandomGenerator random(77);
    // The time is not the first field, and the first reads as a time too.
    // Among them, lines of 51 and 60 fields and lines with an unclosed quote:
    // splitting each logs a problem, in the check and again in the conversion.
    QByteArray file = "Rank,Time_Relative,Observation,Subject,Behavior,Modifier_1,Type,Comment\n";
    for (int i = 0; i < 24000; ++i) {
        if (i % 5000 == 1777) {
            file += QStringLiteral("99999.9999,%1.%2,\"S%3,child0,code1\n")
                        .arg(i / 10)
                        .arg(i % 10)
                        .arg(i / 3000)
                        .toLatin1();
            continue;
        }
        file += QStringLiteral("99999.9999,%1.%2,S%3,%4,code%5,%6,%7,%8%9\n")
                    .arg(i / 10)
                    .arg(i % 10)
                    .arg(i / 3000)
                    .arg(random.bounded(3) == 0 ? QString() : QStringLiteral("child%1").arg(random.bounded(3)))
                    .arg(random.bounded(12))
                    .arg(random.bounded(2) == 0 ? QString() : QStringLiteral("mod%1").arg(random.bounded(4)))
                    .arg(QLatin1String(types[random.bounded(3)]))
                    .arg(random.bounded(40) == 0 ? QStringLiteral("note %1").arg(i) : QString())
                    .arg(i % 3000 == 1234 ? QString(i / 3000 % 2 == 0 ? 43 : 52, u',') : QString())
                    .toLatin1();
    }
    const QString path = m_dir.filePath(QStringLiteral("tagged.csv"));
    writeFile(path, file);
    ConversionState state;
    state.setDefaultWords();
    state.DataFiles = {path};
    RecordingLog log;
    ScriptedPrompter prompter;
    NullProgress progress;
    CheckOptions checking{ValidationQuestions::Never, true};
    checking.splitLines = checkSplit;
    checking.threads = threads;
    CheckResult checked = ValidateFiles(state, log, prompter, progress, checking);
    QVERIFY(checked);
    QCOMPARE(checked.scanned.fileIndex, 0);
    QCOMPARE(checked.scanned.records.size(), size_t(24002));
    if (spoil > 0) {
        // Every line tagged alike: used, they would give every event one code.
        for (ScannedFile::LineRecord &line : checked.scanned.records)
            line.tag = ScannedFile::tagOf(0, 0, 1);
        if (spoil == 1)
            checked.scanned.fileIndex = 1;
        else if (spoil == 2)
            ++checked.scanned.layout.FirstDataLine;
        else
            checked.scanned.csvSeparator = u';';
    }
    const WizardTables tables = TablesOf(checked, state);
    ConversionOptions options;
    options.timestamp = Stamp;
    options.splitLines = convertSplit;
    options.threads = threads;
    RecordingLog afreshLog;
    const ConversionResult afresh = RunConversion(state, checked.inventories, tables, afreshLog, prompter, options);
    QVERIFY(afresh.ok);
    QCOMPARE(afreshLog.lines.count(QStringLiteral("*** More than 50items; excess ignored.")), 8);
    QCOMPARE(afreshLog.lines.count(QStringLiteral("*** No closing \" or no comma after closing \"; line ignored.")), 5);

    options.scanned = &checked.scanned;
    RecordingLog taggedLog;
    const ConversionResult tagged = RunConversion(state, checked.inventories, tables, taggedLog, prompter, options);
    QVERIFY(tagged.ok);
    QCOMPARE(tagged.output.bytes(), afresh.output.bytes());
    QCOMPARE(taggedLog.lines, afreshLog.lines);
    // The text is given back for the next conversion of the same check.
    RecordingLog againLog;
    const ConversionResult again = RunConversion(state, checked.inventories, tables, againLog, prompter, options);
    QVERIFY(again.ok);
    QCOMPARE(again.output.bytes(), afresh.output.bytes());
    QCOMPARE(againLog.lines, afreshLog.lines);
}

void TestWriter::handOverEdgesConvertAsDecidedAfresh_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<int>("threads"); // of the check, whose tags count them
    QTest::addColumn<bool>("inParts");
    QTest::addColumn<int>("untagged"); // data lines the check could not tag, at least

    const QByteArray header = "Observation,Pad,Time_Relative,Behavior,Event_Type\n";
    // More kinds of line than the check's table of kinds holds: the lines
    // of the kinds past it are not tagged.
    QByteArray manyKinds = header;
    const int kinds = int(LineKinds::MaxEntries) + 3000;
    for (int i = 0; i < kinds; ++i)
        manyKinds += QStringLiteral("S%1,x,%2.5,code%3,point\n").arg(i / 20000).arg(i).arg(i).toLatin1();
    QTest::newRow("a full table of kinds") << manyKinds << 1 << false << 3000;

    // Tags number the kinds of every thread apart (kind times threads):
    // past the 18 bits of a tag, a line is not tagged. 64 threads and
    // 4,200 kinds a part go past them.
    QByteArray wideTags = header;
    for (int i = 0; i < 8400; ++i)
        wideTags += QStringLiteral("S%1,x,%2.5,code%3,point\n").arg(i / 4200).arg(i).arg(i).toLatin1();
    QTest::newRow("tags that no longer fit") << wideTags << 64 << true << 100;

    // The time is noted where it lies in the first 127 bytes of its line
    // and is at most 63 long, and in milliseconds below 2^32: lines on both
    // sides of each edge.
    QByteArray edges = header;
    for (int i = 0; i < 300; ++i) {
        const int pad = 118 + i % 12; // the time field begins at byte 124 to 135
        const QString time = i % 3 == 0
            ? QStringLiteral("%1.%2").arg(4294967).arg(290 + i % 10, 3, 10, QLatin1Char('0'))
            : QStringLiteral("%1.25").arg(i);
        edges += QStringLiteral("S%1,%2,%3,code%4,state %5\n")
                     .arg(i / 100)
                     .arg(QString(pad, u'p'), time)
                     .arg(i % 7)
                     .arg(QLatin1String(i % 2 == 0 ? "start" : "stop"))
                     .toLatin1();
    }
    QTest::newRow("time fields where the noting stops") << edges << 1 << false << 0;

    // The same with a comment on some of the lines, on both sides of the
    // edges: the comment the check noted comes with the time read from the
    // field.
    QByteArray commented = "Observation,Pad,Time_Relative,Behavior,Event_Type,Comment\n";
    for (const QByteArray &line : edges.split('\n').mid(1)) {
        if (line.isEmpty())
            continue;
        commented +=
            line + (commented.count('\n') % 5 < 2 ? ",said \xe9" + QByteArray::number(commented.size()) : ",") + '\n';
    }
    QTest::newRow("time fields where the noting stops, with comments") << commented << 1 << false << 0;
}

// At the edges of what the check can hand on (a kind table that is full,
// a tag that does not fit, a time field or a time the record cannot hold),
// the conversion that takes the check's text and records writes and logs
// what one that decides every line afresh does.
void TestWriter::handOverEdgesConvertAsDecidedAfresh()
{
    QFETCH(QByteArray, file);
    QFETCH(int, threads);
    QFETCH(bool, inParts);
    QFETCH(int, untagged);

    const QString path = m_dir.filePath(QStringLiteral("edges.csv"));
    writeFile(path, file);
    ConversionState state;
    state.setDefaultWords();
    state.RoundIndex = 3;
    state.DataFiles = {path};
    RecordingLog log;
    ScriptedPrompter prompter;
    NullProgress progress;
    CheckOptions checking{ValidationQuestions::Never, true};
    const qsizetype lines = file.count('\n');
    // Two parts: a file of at least as many lines as splitLines is cut in
    // one part for every half of them.
    checking.splitLines = inParts ? lines - 1 : 0;
    checking.threads = threads;
    CheckResult checked = ValidateFiles(state, log, prompter, progress, checking);
    QVERIFY2(checked, qPrintable(log.lines.join(u'\n')));
    const ScannedFile &scanned = checked.scanned;
    qsizetype notTagged = 0;
    qsizetype timesNoted = 0;
    qsizetype fieldsNoted = 0;
    for (qsizetype number = 2; number <= lines; ++number) {
        const ScannedFile::LineRecord record = scanned.at(number);
        notTagged += record.tag == 0 ? 1 : 0;
        timesNoted += record.hasMilliseconds() ? 1 : 0;
        fieldsNoted += record.timeLength > 0 ? 1 : 0;
    }
    QVERIFY2(notTagged >= untagged, qPrintable(QString::number(notTagged)));
    if (QByteArrayView(QTest::currentDataTag()).startsWith("time fields where the noting stops")) {
        // Some times past 2^32 milliseconds, and some fields too far in.
        QVERIFY(timesNoted > 0 && timesNoted < lines - 1);
        QVERIFY(fieldsNoted > 0 && fieldsNoted < lines - 1);
    }

    const WizardTables tables = TablesOf(checked, state);
    ConversionOptions options;
    options.timestamp = Stamp;
    options.splitLines = 0;
    RecordingLog afreshLog;
    const ConversionResult afresh = RunConversion(state, checked.inventories, tables, afreshLog, prompter, options);
    QVERIFY(afresh.ok);
    options.scanned = &checked.scanned;
    RecordingLog keptLog;
    const ConversionResult kept = RunConversion(state, checked.inventories, tables, keptLog, prompter, options);
    QVERIFY(kept.ok);
    QCOMPARE(kept.output.bytes(), afresh.output.bytes());
    QCOMPARE(keptLog.lines, afreshLog.lines);
}

void TestWriter::saveWritesCrLfWithoutBom()
{
    const QString path = m_dir.filePath(QStringLiteral("plain.erx"));
    writeFile(path, "old contents that are longer than the new ones\r\n");
    QString error;
    ErxOutput lines;
    AppendLines(lines,
                {QStringLiteral("Timed <seconds>"), QStringLiteral(" ;"), QString(), QStringLiteral(" % M\u00fcde")});
    QVERIFY(SaveErxFile(path, lines, &error));
    QCOMPARE(readFile(path),
             QByteArray("Timed <seconds>\r\n ;\r\n\r\n % M\xfc"
                        "de\r\n"));

    ErxOutput output;
    AppendLines(output, {QStringLiteral("<S>"), QStringLiteral(" /")});
    output.setDeclaration({" ;", QByteArray()});
    QVERIFY(SaveErxFile(path, output, &error));
    QCOMPARE(readFile(path), QByteArray(" ;\r\n\r\n<S>\r\n /\r\n"));
    QCOMPARE(output.bytes(), readFile(path));
}

void TestWriter::saveIntoMissingFolderFails()
{
    const QString path = m_dir.filePath(QStringLiteral("no such folder/out.erx"));
    QString error;
    ErxOutput output;
    AppendLines(output, {QStringLiteral(" ;")});
    QVERIFY(!SaveErxFile(path, output, &error));
    QVERIFY2(error.contains(QLatin1String("out.erx")), qPrintable(error));
    QVERIFY(!QFile::exists(path));
}

// The save tells how many of its bytes are written, from none to all, and
// one stopped by its progress leaves the old file, with no error to show.
void TestWriter::saveTellsItsProgress_data()
{
    QTest::addColumn<int>("stopAt"); // the call that answers false; -1: none
    QTest::addColumn<bool>("spilled");
    QTest::newRow("to the end") << -1 << false;
    QTest::newRow("to the end, from a temporary file") << -1 << true;
    QTest::newRow("stopped before the first byte") << 0 << false;
    QTest::newRow("stopped part way, from a temporary file") << 2 << true;
}

void TestWriter::saveTellsItsProgress()
{
    QFETCH(int, stopAt);
    QFETCH(bool, spilled);
    const QString path = m_dir.filePath(QStringLiteral("told.erx"));
    writeFile(path, "old\r\n");
    ErxOutput output;
    output.setMemoryLimit(spilled ? 0 : qsizetype(64) << 20);
    output.setSpillFolder(m_dir.path());
    const QByteArray line(1000, 'x');
    for (int i = 0; i < 40000; ++i) // 40 MB: several pieces
        output.appendLine(line);
    output.finish();
    output.setDeclaration({" ;"});
    QCOMPARE(output.isSpilled(), spilled);
    QList<qint64> told;
    QString error = QStringLiteral("unset");
    const bool saved = SaveErxFile(path, output, &error, [&](qint64 written, qint64 total) {
        if (total != output.byteCount())
            return false;
        told.append(written);
        return told.size() - 1 != stopAt;
    });
    QCOMPARE(saved, stopAt < 0);
    QCOMPARE(told.first(), 0);
    QVERIFY(std::is_sorted(told.begin(), told.end()));
    if (saved) {
        QVERIFY(told.size() > 3);
        QCOMPARE(told.last(), output.byteCount());
        QCOMPARE(QFileInfo(path).size(), output.byteCount());
    } else {
        QCOMPARE(told.size(), stopAt + 1);
        QCOMPARE(error, QString());
        QCOMPARE(readFile(path), QByteArray("old\r\n"));
    }
}

void TestWriter::failedWriteKeepsOldFile_data()
{
    QTest::addColumn<int>("lineCount");
    QTest::addColumn<int>("sizeLimit");
    QTest::addColumn<bool>("spilled"); // the session lines wait in a temporary file beside
    QTest::addColumn<int>("reason");
    QTest::newRow("refused part way") << 2000 << 4096 << false << EFBIG;
    // A small file sits in the save file's buffer until commit() flushes it.
    QTest::newRow("refused in the last flush") << 3 << 16 << false << EFBIG;
    QTest::newRow("refused part way, from a temporary file") << 2000 << 4096 << true << EFBIG;
}

void TestWriter::failedWriteKeepsOldFile()
{
    QFETCH(int, lineCount);
    QFETCH(int, sizeLimit);
    QFETCH(bool, spilled);
    QFETCH(int, reason);
    // A write that the system refuses (the file-size limit stands in for a
    // full disk): the file that was there stays as it was.
    const QString path = m_dir.filePath(QStringLiteral("kept.erx"));
    const QByteArray old = "the earlier conversion\r\n";
    writeFile(path, old);
    {
        ErxOutput output;
        if (spilled) {
            output.setSpillFolder(m_dir.path());
            output.setMemoryLimit(0);
        }
        for (int i = 0; i < lineCount; ++i)
            output.appendLine(QStringLiteral("Walk,0:%1 ").arg(i).toLatin1());
        output.finish(); // every line handed on (and spilled) before the limit
        QCOMPARE(output.isSpilled(), spilled);

        QString error;
        const bool saved_ok = underFileSizeLimit(rlim_t(sizeLimit), [&] { return SaveErxFile(path, output, &error); });

        QVERIFY(!saved_ok);
        QVERIFY2(error.contains(QLatin1String("kept.erx")), qPrintable(error));
        // The system's reason, not Qt's "Unknown error".
        QVERIFY2(error.endsWith(qt_error_string(reason)), qPrintable(error));
        QCOMPARE(readFile(path), old);
        QCOMPARE(QDir(m_dir.path()).entryList({QStringLiteral("kept.erx*")}, QDir::Files),
                 QStringList{QStringLiteral("kept.erx")}); // no temporary file of the save left behind
    }
    // Nor of the output, once it is dropped.
    QCOMPARE(
        QDir(m_dir.path()).entryList({QStringLiteral("kept.erx*"), QStringLiteral(".*")}, QDir::Files | QDir::Hidden),
        QStringList{QStringLiteral("kept.erx")});
}

namespace {

// A log that fails once, as if memory ran out, when it is handed a line
// that `trigger` picks (alone or in a block).
class FailingLog : public Journal
{
public:
    std::function<bool(const QString &)> trigger;
    void append(const QString &line) override
    {
        failOn({line});
        Journal::append(line);
    }
    void appendLines(const QStringList &lines) override
    {
        failOn(lines);
        Journal::appendLines(lines);
    }

private:
    void failOn(const QStringList &lines)
    {
        if (trigger && std::any_of(lines.begin(), lines.end(), trigger)) {
            trigger = nullptr;
            throw std::bad_alloc();
        }
    }
};

} // namespace

void TestWriter::outOfMemoryEndsTheFile_data()
{
    QTest::addColumn<bool>("inConversion");
    QTest::newRow("check") << false;
    QTest::newRow("conversion") << true;
}

// Memory that runs out while a file is checked or converted ends that
// file with a line that names it; the program goes on.
void TestWriter::outOfMemoryEndsTheFile()
{
    QFETCH(bool, inConversion);
    const QByteArray bytes = LookPoints(6000);
    const QString first = m_dir.filePath(QStringLiteral("long.csv"));
    const QString second = m_dir.filePath(QStringLiteral("short.csv"));
    writeFile(first, bytes);
    writeFile(second, ExampleExport);
    const QString tooLarge = QStringLiteral("*** long.csv is too large to convert with the memory available.");

    ConversionState state;
    state.setDefaultWords();
    state.ShowConvert = true;
    state.DataFiles = {first, second};
    FailingLog log;
    ScriptedPrompter prompter;
    if (!inConversion) {
        log.trigger = [](const QString &line) { return line == QLatin1String("* long.csv is OK"); };
        QVERIFY(!BuildInventories(state, log, prompter));
        QCOMPARE(log.entries, (QStringList{tooLarge, QStringLiteral("* short.csv is OK")}));
        return;
    }
    const CheckResult checked = BuildInventories(state, log, prompter);
    QVERIFY(checked);
    WizardTables tables = TablesOf(checked, state);
    log.entries.clear();
    // The echo of the first session, in its first block.
    log.trigger = [](const QString &line) { return line == QLatin1String("<A>"); };
    const ConversionResult result = RunConversion(state, checked.inventories, tables, log, prompter);
    QVERIFY(!result.ok);
    QCOMPARE(result.output.lineCount(), 0);
    QCOMPARE(log.entries.last(), tooLarge);
    QCOMPARE(prompter.shown, QStringList());
}

namespace {

struct RandomEvent
{
    QString session, behavior, type, comment;
    int tenths;
};

// The session blocks as the documented algorithm describes them, step by
// step: each Start scans forward for the next event of its code.
QStringList referenceBlocks(const QList<RandomEvent> &events, int maxLength)
{
    QStringList lines;
    QString buffer;
    auto flush = [&] {
        if (!buffer.isEmpty())
            lines.append(buffer);
        buffer.clear();
    };
    auto add = [&](const QString &item) {
        if (buffer.isEmpty())
            buffer = item;
        else if (buffer.size() + 1 + item.size() > maxLength) {
            lines.append(buffer);
            buffer = item;
        } else
            buffer += u' ' + item;
    };
    auto time = [](int tenths) { return FormatTime(QStringLiteral("%1.%2").arg(tenths / 10).arg(tenths % 10), 1); };

    qsizetype begin = 0;
    while (begin < events.size()) {
        qsizetype end = begin;
        while (end < events.size() && events[end].session == events[begin].session)
            ++end;
        const qsizetype e = end - begin;
        const RandomEvent *rows = events.constData() + begin;
        lines.append(QLatin1Char('<') + rows[0].session + QLatin1Char('>'));
        QList<bool> consumed(e, false);
        QStringList endText(e);
        const QString last = time(rows[e - 1].tenths);
        for (qsizetype i = 0; i < e - 1; ++i) {
            if (!rows[i].type.contains(QLatin1String("start")))
                continue;
            qsizetype k = i + 1;
            while (k < e && rows[k].behavior != rows[i].behavior)
                ++k;
            if (k < e) {
                endText[i] = u'-' + time(rows[k].tenths) + u')';
                if (rows[k].type.contains(QLatin1String("stop")))
                    consumed[k] = true;
            } else {
                endText[i] = u'-' + last + u')';
            }
        }
        for (qsizetype i = 0; i < e; ++i) {
            if (!consumed[i])
                add(rows[i].behavior + u',' + time(rows[i].tenths) + endText[i] + u' ');
            if (!rows[i].comment.isEmpty()) {
                flush();
                buffer = QStringLiteral(" % ") + rows[i].comment;
                flush();
            }
        }
        add(QStringLiteral(" ,") + last + u')');
        add(QStringLiteral(" /"));
        flush();
        begin = end;
    }
    return lines;
}

} // namespace

void TestWriter::pairingMatchesScan_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<int>("maxLineIndex");
    // Behavior codes edited to texts beyond ASCII: held by the output page,
    // reduced to a stand-in, two UTF-16 units for one character, composed.
    QTest::addColumn<QStringList>("edits");
    QTest::newRow("one item a line") << 7u << 0 << QStringList();
    QTest::newRow("80 a line") << 11u << 1 << QStringList();
    QTest::newRow("240 a line, other events") << 2024u << 5 << QStringList();
    QTest::newRow("80 a line, codes beyond ASCII") << 5u << 1
                                                   << QStringList{QStringLiteral("A=Aété"), QStringLiteral("B=BΩ"),
                                                                  QStringLiteral("C=C😀x"), QStringLiteral("D=Dé")};
}

void TestWriter::pairingMatchesScan()
{
    QFETCH(quint32, seed);
    QFETCH(int, maxLineIndex);
    QFETCH(QStringList, edits);

    QRandomGenerator random(seed);
    const QStringList types{QStringLiteral("state start"), QStringLiteral("state stop"), QStringLiteral("point")};
    QList<RandomEvent> events;
    QByteArray file = "Time_Relative,Observation,Behavior,Type,Comment\n";
    int session = 0;
    for (int i = 0; i < 3000; ++i) {
        if (random.bounded(200) == 0)
            ++session;
        RandomEvent event{QStringLiteral("S%1").arg(session), QString(QLatin1Char(char('A' + random.bounded(5)))),
                          types.at(random.bounded(3)),
                          random.bounded(30) == 0 ? QStringLiteral("note %1").arg(i) : QString(), i * 7};
        events.append(event);
        file += QStringLiteral("%1.%2,%3,%4,%5,%6\n")
                    .arg(event.tenths / 10)
                    .arg(event.tenths % 10)
                    .arg(event.session, event.behavior, event.type, event.comment)
                    .toLatin1();
    }
    const QString path = m_dir.filePath(QStringLiteral("random.csv"));
    writeFile(path, file);

    ConversionState state;
    state.setDefaultWords();
    state.RoundIndex = 1;
    state.MaxLineIndex = maxLineIndex;
    state.DataFiles = {path};
    RecordingLog log;
    ScriptedPrompter prompter;
    const CheckResult checked = BuildInventories(state, log, prompter);
    QVERIFY(checked);
    WizardTables tables = TablesOf(checked, state);
    for (const QString &edit : edits) {
        const QString code = edit.section(u'=', 0, 0);
        const QString edited = edit.section(u'=', 1);
        SetEditedCode(tables.GridBeh, code, edited);
        for (RandomEvent &event : events)
            if (event.behavior == code)
                event.behavior = edited;
    }
    ConversionOptions options;
    options.timestamp = Stamp;
    const ConversionResult result = RunConversion(state, checked.inventories, tables, log, prompter, options);
    QVERIFY(result.ok);

    // The lines as the file holds them: a code's characters in the output
    // code page, the line broken by the characters of its text.
    const QStringList lines = LinesOf(result.output);
    const QStringList blocks = lines.mid(lines.indexOf(QString()) + 1);
    QStringList expected;
    for (const QString &line : referenceBlocks(events, Constants::MaxLineLengths[size_t(maxLineIndex)]))
        expected.append(CodePage::ansi().decode(EncodeOutputText(line)));
    QCOMPARE(blocks, expected);

    // Converted in parts at once, cut at sessions:
    // the same bytes, and the same pairing problems told (the first ten of
    // the file and the count of the rest).
    RecordingLog wholeLog;
    options.splitLines = 0;
    QVERIFY(RunConversion(state, checked.inventories, tables, wholeLog, prompter, options).ok);
    RecordingLog splitLog;
    options.splitLines = 1;
    const ConversionResult split = RunConversion(state, checked.inventories, tables, splitLog, prompter, options);
    QVERIFY(split.ok);
    QCOMPARE(split.output.bytes(), result.output.bytes());
    QVERIFY(wholeLog.lines.last().contains(QLatin1String("more pairing problems")));
    QCOMPARE(splitLog.lines, wholeLog.lines);
}

// A file cut into many parts (a session each), converted on two threads
// and taken in, in order, reusing the parts' buffers: in memory and
// straight into a target, the bytes are those of one walk. A part that no
// longer meets every session the check found in it stops the conversion.
void TestWriter::manyParts()
{
    QRandomGenerator random(4242);
    QByteArray file = "Time_Relative,Observation,Behavior,Type,Comment\n";
    for (int i = 0; i < 40000; ++i)
        file += QStringLiteral("%1.%2,S%3,code%4,point,%5\n")
                    .arg(i / 10)
                    .arg(i % 10)
                    .arg(i / 5000)
                    .arg(random.bounded(40))
                    .arg(random.bounded(50) == 0 ? QStringLiteral("note %1").arg(i) : QString())
                    .toLatin1();
    const QString path = m_dir.filePath(QStringLiteral("chunks.csv"));
    writeFile(path, file);

    ConversionState state;
    state.setDefaultWords();
    state.RoundIndex = 1;
    state.DataFiles = {path};
    RecordingLog log;
    ScriptedPrompter prompter;
    const CheckResult checked = BuildInventories(state, log, prompter);
    QVERIFY(checked);
    const WizardTables tables = TablesOf(checked, state);
    ConversionOptions options;
    options.timestamp = Stamp;
    options.splitLines = 0;
    const ConversionResult whole = RunConversion(state, checked.inventories, tables, log, prompter, options);
    QVERIFY(whole.ok);
    QVERIFY(whole.output.byteCount() > 500000);

    options.splitLines = 1;
    const ConversionResult split = RunConversion(state, checked.inventories, tables, log, prompter, options);
    QVERIFY(split.ok);
    QCOMPARE(split.output.lineCount(), whole.output.lineCount());
    QCOMPARE(split.output.bytes(), whole.output.bytes());

    options.target = m_dir.filePath(QStringLiteral("chunks.erx"));
    ConversionResult straight = RunConversion(state, checked.inventories, tables, log, prompter, options);
    QVERIFY(straight.ok);
    QVERIFY(straight.output.isWritingTo(options.target));
    QString error;
    QVERIFY2(straight.output.commitFile(&error), qPrintable(error));
    QFile written(options.target);
    QVERIFY(written.open(QIODevice::ReadOnly));
    QCOMPARE(written.readAll(), whole.output.bytes());

    // In four parts of two sessions each, the second part's later session
    // now goes on with the earlier one's value: every part begins with the
    // session it should, but the second meets one too few.
    file.replace(",S3,", ",S2,");
    writeFile(path, file);
    options.target.clear();
    options.splitLines = 20000;
    const qsizetype shown = prompter.shown.size();
    QVERIFY(!RunConversion(state, checked.inventories, tables, log, prompter, options).ok);
    QCOMPARE(prompter.shown.size(), shown + 1);
    QVERIFY2(prompter.shown.last().contains(QLatin1String("chunks.csv has changed")),
             qPrintable(prompter.shown.last()));
}

// An output straight into its target, long enough to be synced on a second
// thread as it is written: committed, the file holds every byte; dropped
// instead, the old file stays as it was, with nothing beside it.
void TestWriter::longOutputSyncedAsWritten()
{
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("long.erx"));
    writeFile(target, "old\r\n");
    const QByteArray line = QByteArray(100, 'x');
    QByteArray expected = "declaration\r\n";
    for (const bool commit : {false, true}) {
        ErxOutput output;
        QVERIFY(output.beginFile(target, [](LineTarget &lines) { lines.appendLine("declaration"); }));
        for (int i = 0; i < 120000; ++i) // 12 MB
            output.appendLine(line);
        if (!commit) {
            output.clear();
            QCOMPARE(readFile(target), QByteArray("old\r\n"));
            continue;
        }
        QString error;
        QVERIFY2(output.commitFile(&error), qPrintable(error));
    }
    for (int i = 0; i < 120000; ++i)
        expected += line + "\r\n";
    QCOMPARE(readFile(target), expected);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("long.erx")});
}

// The sync behind the writing tells the first failure once stopped (the
// system tells it to one sync only): a pipe cannot be synced, a file can.
void TestWriter::syncBehindTellsFailure()
{
#ifdef Q_OS_UNIX
    int ends[2];
    QCOMPARE(::pipe(ends), 0);
    {
        SyncBehind sync(ends[1]);
        sync.written();
        sync.stop();
        QCOMPARE(sync.error(), EINVAL);
    }
    ::close(ends[0]);
    ::close(ends[1]);
    QTemporaryFile file;
    QVERIFY(file.open());
    QCOMPARE(file.write("event\r\n"), 7);
    QVERIFY(file.flush());
    SyncBehind sync(file.handle());
    sync.written();
    sync.stop();
    QCOMPARE(sync.error(), 0);
#else
    QSKIP("files are synced behind the writing on POSIX systems only");
#endif
}

void TestWriter::pairingProblems_data()
{
    QTest::addColumn<QByteArray>("exportText"); // of p.csv; lines may be out of time order
    QTest::addColumn<bool>("ignoreComments");
    QTest::addColumn<QStringList>("problems");

    const QByteArray header = "Time_Relative,Observation,Behavior,Type,Comment\n";
    QTest::newRow("the worked example has none") << ExampleExport << false << QStringList();
    QTest::newRow("never stopped: ends with the session")
        << header + "12.3,A,play,State start,\n20.0,A,look,Point,\n604.0,A,look,Point,\n"
        << false
        << QStringList{"*** p.csv line 2: play starts at 0:12.3 and is never stopped; it ends with the session at "
                       "10:4.0."};
    QTest::newRow("a Start as the session's last event")
        << header + "1.0,A,look,Point,\n2.0,A,play,State start,\n3.0,B,look,Point,\n"
        << false
        << QStringList{"*** p.csv line 3: play starts at 0:2.0 and is never stopped; it ends with the session at "
                       "0:2.0."};
    QTest::newRow("end before onset; equal times are fine")
        << header +
            "63.1,A,look,State start,\n58.0,A,look,State stop,\n70.0,A,play,State start,\n"
            "70.0,A,play,State stop,\n"
        << false << QStringList{"*** p.csv line 2: look ends at 0:58.0, before it starts at 1:3.1."};
    // Start and Stop at the same output time: the times as written decide
    // (also where the check noted the times of a kept text's lines).
    QTest::newRow("ends before it starts within the rounding")
        << header +
            "10.0,A,look,State start,\n11.0,A,look,State stop,\n63.14,A,look,State start,\n"
            "63.12,A,look,State stop,\n70.01,A,look,State start,\n70.04,A,look,State stop,\n"
        << false << QStringList{"*** p.csv line 4: look ends at 1:3.1, before it starts at 1:3.1."};
    // Times of more digits than milliseconds, which a kept text's lines
    // have read from their time fields alone: the last digit decides.
    QTest::newRow("ends before it starts by a fourth digit")
        << header +
            "10.0,A,look,State start,\n11.0,A,look,State stop,\n63.1402,A,look,State start,\n"
            "63.1401,A,look,State stop,\n"
        << false << QStringList{"*** p.csv line 4: look ends at 1:3.1, before it starts at 1:3.1."};
    QTest::newRow("starts again before it stopped")
        << header + "12.3,A,play,State start,\n15.0,A,play,State start,\n20.0,A,play,State stop,\n"
        << false
        << QStringList{"*** p.csv line 2: play starts at 0:12.3 and starts again at 0:15.0 (line 3) before it "
                       "stopped."};
    QTest::newRow("a Stop without a Start; a Start ended by a Point is fine")
        << header + "62.5,A,look,State stop,\n63.0,A,play,State start,\n64.0,A,play,Point,\n"
        << false << QStringList{"*** p.csv line 2: look stops at 1:2.5 but had not started."};
    QTest::newRow("two sessions, in event order")
        << header +
            "1.0,A,play,State start,\n2.0,A,look,State stop,\n3.0,B,play,State stop,\n"
            "4.0,B,look,Point,\n"
        << false
        << QStringList{"*** p.csv line 2: play starts at 0:1.0 and is never stopped; it ends with the session at "
                       "0:2.0.",
                       "*** p.csv line 3: look stops at 0:2.0 but had not started.",
                       "*** p.csv line 4: play stops at 0:3.0 but had not started."};
    QTest::newRow("comments ignored make no difference")
        << header + "1.0,A,play,State start,first\n2.0,A,play,State start,second\n3.0,A,look,Point,third\n"
        << true
        << QStringList{"*** p.csv line 2: play starts at 0:1.0 and starts again at 0:2.0 (line 3) before it stopped.",
                       "*** p.csv line 3: play starts at 0:2.0 and is never stopped; it ends with the session at "
                       "0:3.0."};

    QByteArray eleven = header;
    QStringList firstTen;
    for (int i = 1; i <= 11; ++i) {
        eleven += QByteArray::number(i) + ".0,A,look,State stop,\n";
        if (i <= 10)
            firstTen.append(
                QStringLiteral("*** p.csv line %1: look stops at 0:%2.0 but had not started.").arg(i + 1).arg(i));
    }
    QTest::newRow("eleven problems: ten and a count")
        << eleven << false << (firstTen + QStringList{"*** p.csv: 1 more pairing problem."});
    QTest::newRow("twelve problems: ten and a count") << eleven +
            "12.0,A,look,State stop,\n" << false << (firstTen + QStringList{"*** p.csv: 2 more pairing problems."});
}

// The conversion tells of Starts and Stops that do not pair, after the
// echo of the output and without changing it; alike when it converts the
// check's kept text by the kinds and times the check noted of its lines.
void TestWriter::pairingProblems()
{
    QFETCH(QByteArray, exportText);
    QFETCH(bool, ignoreComments);
    QFETCH(QStringList, problems);

    const QString path = m_dir.filePath(QStringLiteral("p.csv"));
    writeFile(path, exportText);
    ConversionState state;
    state.setDefaultWords();
    state.RoundIndex = 1;
    state.ShowConvert = true;
    state.DataFiles = {path};
    for (const bool keptText : {false, true}) {
        RecordingLog log;
        ScriptedPrompter prompter;
        NullProgress progress;
        CheckResult checked = ValidateFiles(state, log, prompter, progress, {ValidationQuestions::Never, keptText});
        QVERIFY(checked);
        WizardTables tables = TablesOf(checked, state);
        tables.IgnoreComments = ignoreComments;
        log.lines.clear();
        ConversionOptions options;
        options.timestamp = Stamp;
        if (keptText)
            options.scanned = &checked.scanned;
        const ConversionResult result = RunConversion(state, checked.inventories, tables, log, prompter, options);
        QVERIFY(result.ok);
        const qsizetype echoEnd = log.lines.lastIndexOf(QString()); // the empty line before the declaration's echo
        QVERIFY(echoEnd > 0);
        QStringList told;
        for (qsizetype i = echoEnd; i < log.lines.size(); ++i)
            if (log.lines.at(i).startsWith(QLatin1String("*** ")))
                told.append(log.lines.at(i));
        QCOMPARE(told, problems);
        // They come last.
        QCOMPARE(log.lines.mid(log.lines.size() - problems.size()), problems);
    }
}

void TestWriter::timelineMarks_data()
{
    QTest::addColumn<QByteArray>("exportText");
    // One entry a session: its label, then a mark each: "<lane> <state|point> <onset>[-<end>][ !<problem>]".
    QTest::addColumn<QStringList>("sessions");

    const QByteArray header = "Time_Relative,Observation,Behavior,Type\n";
    QTest::newRow("the worked example") << ExampleExport
                                        << QStringList{
                                               "Obs1: Mother_Play state 0:1.0-0:4.0 | Child_Cry_loud point 0:2.5 | "
                                               "Child_Look state 0:6.0-0:10.0"};
    QTest::newRow("each kind of pairing problem")
        << header +
            "1.0,A,play,State start\n2.0,A,play,State start\n3.0,A,look,State stop\n"
            "5.0,A,sit,State start\n4.0,A,sit,State stop\n6.0,A,play,Point\n7.0,A,run,State start\n"
        << QStringList{"A: play state 0:1.0-0:2.0 !starts again | play state 0:2.0-0:6.0 | "
                       "look point 0:3.0 !not started | sit state 0:5.0-0:4.0 !ends before | play point 0:6.0 | "
                       "run point 0:7.0 !never stopped"};
    QTest::newRow("two sessions, a state to the session's end")
        << header + "1.0,A,play,State start\n2.0,A,look,Point\n3.0,B,look,Point\n"
        << QStringList{"A: play state 0:1.0-0:2.0 !never stopped | look point 0:2.0", "B: look point 0:3.0"};
    QTest::newRow("a later session's codes met in another order than declared")
        << header + "1.0,A,sit,Point\n2.0,B,play,Point\n3.0,B,look,Point\n"
        << QStringList{"A: sit point 0:1.0", "B: play point 0:2.0 | look point 0:3.0"};
}

void TestWriter::timelineSeconds_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<double>("seconds");
    QTest::newRow("tenths") << "0:1.0" << 1.0;
    QTest::newRow("minutes and hundredths") << "12:3.45" << 723.45;
    QTest::newRow("whole seconds") << "61:0" << 3660.0;
    QTest::newRow("thousandths") << "2:59.999" << 179.999;
    QTest::newRow("not a time") << "abc" << 0.0;
    QTest::newRow("no seconds") << "3:" << 0.0;
    QTest::newRow("blank inside") << "1: 2" << 62.0; // the general rules take it
    QTest::newRow("exponent") << "0:1e2" << 100.0;
}

// The quick reading of the writer's time texts gives what the general rules
// of numbers give, and falls back to them for any other text; from the
// text's bytes as from the text.
void TestWriter::timelineSeconds()
{
    QFETCH(QString, text);
    QFETCH(double, seconds);
    QVERIFY(qAbs(TimelineSeconds(text) - seconds) < 1e-9);
    QVERIFY(qAbs(TimelineSeconds(text) - TimelineSecondsOf(text)) < 1e-9);
    QCOMPARE(TimelineSeconds(QByteArrayView(text.toLatin1())), TimelineSeconds(text));
}

// The picture's data comes from the walk that writes the sessions: every
// item written is a mark, with the times written and the pairing problem.
void TestWriter::timelineMarks()
{
    QFETCH(QByteArray, exportText);
    QFETCH(QStringList, sessions);

    const QString path = m_dir.filePath(QStringLiteral("t.csv"));
    writeFile(path, exportText);
    ConversionState state;
    state.setDefaultWords();
    state.RoundIndex = 1;
    state.DataFiles = {path};
    RecordingLog log;
    ScriptedPrompter prompter;
    const CheckResult checked = BuildInventories(state, log, prompter);
    QVERIFY(checked);
    WizardTables tables = TablesOf(checked, state);
    ConversionOptions options;
    options.collectTimeline = true;
    const ConversionResult result = RunConversion(state, checked.inventories, tables, log, prompter, options);
    QVERIFY(result.ok);

    const Timeline &timeline = result.timeline;
    const QStringList problems{"", "never stopped", "ends before", "starts again", "not started"};
    QStringList actual;
    for (const TimelineSession &session : timeline.sessions) {
        QStringList marks;
        for (const TimelineMark &mark : session.marks) {
            const QString onset = session.onsetTextOf(mark);
            QString text = timeline.lanes.value(mark.lane) + (mark.isState ? " state " : " point ") + onset;
            if (mark.isState)
                text += u'-' + session.endTextOf(mark);
            else
                QCOMPARE(session.endTextOf(mark), onset);
            QCOMPARE(mark.onset, TimelineSeconds(onset));
            QCOMPARE(mark.end, TimelineSeconds(session.endTextOf(mark)));
            QVERIFY(qAbs(mark.onset - TimelineSecondsOf(onset)) < 1e-9);
            QCOMPARE(session.messageOf(mark).isEmpty(), mark.problem == PairingProblem::None);
            if (mark.problem != PairingProblem::None) {
                text += " !" + problems.at(int(mark.problem));
                QVERIFY(log.lines.contains("*** " + session.messageOf(mark)));
            }
            marks.append(text);
        }
        actual.append(session.label + ": " + marks.join(" | "));
    }
    QCOMPARE(actual, sessions);
    // Lanes in the order of the declaration: its codes stand from its third
    // line to the line " ;".
    const QStringList lines = LinesOf(result.output);
    QStringList declared;
    for (qsizetype i = 2; i < lines.size() && lines.at(i) != QLatin1String(" ;"); ++i)
        declared += lines.at(i).split(u' ', Qt::SkipEmptyParts);
    QCOMPARE(timeline.lanes, declared);

    // Converted in parts at once wherever there are two sessions or more,
    // and so straight into a file (whose declaration, written first,
    // numbers the codes): the same marks, lanes and texts.
    const auto sameTimeline = [&timeline](const Timeline &other) {
        QCOMPARE(other.lanes, timeline.lanes);
        QCOMPARE(other.sessions.size(), timeline.sessions.size());
        for (qsizetype k = 0; k < timeline.sessions.size(); ++k) {
            const TimelineSession &whole = timeline.sessions.at(k);
            const TimelineSession &part = other.sessions.at(k);
            QCOMPARE(part.label, whole.label);
            QCOMPARE(part.marks.size(), whole.marks.size());
            for (qsizetype i = 0; i < whole.marks.size(); ++i) {
                QCOMPARE(part.marks.at(i).lane, whole.marks.at(i).lane);
                QCOMPARE(part.onsetTextOf(part.marks.at(i)), whole.onsetTextOf(whole.marks.at(i)));
                QCOMPARE(part.endTextOf(part.marks.at(i)), whole.endTextOf(whole.marks.at(i)));
                QCOMPARE(part.messageOf(part.marks.at(i)), whole.messageOf(whole.marks.at(i)));
            }
        }
    };
    options.splitLines = 1;
    const ConversionResult split = RunConversion(state, checked.inventories, tables, log, prompter, options);
    QVERIFY(split.ok);
    sameTimeline(split.timeline);
    options.target = m_dir.filePath(QStringLiteral("t.erx"));
    options.timestamp = QStringLiteral("now");
    ConversionResult straight = RunConversion(state, checked.inventories, tables, log, prompter, options);
    QVERIFY(straight.ok);
    sameTimeline(straight.timeline);
    QVERIFY(straight.output.commitFile());
}

QTEST_GUILESS_MAIN(TestWriter)
#include "tst_writer.moc"
