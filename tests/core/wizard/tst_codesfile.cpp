// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app/ConversionState.h"
#include "core/app/Log.h"
#include "core/reading/SourceText.h"
#include "core/wizard/CodesFile.h"
#include "core/wizard/NameCleaning.h"
#include "core/wizard/WizardTables.h"

#include "support/ScriptedPrompter.h"

#include <QBuffer>
#include <QTemporaryDir>
#include <QtTest>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

#include "support/FileSizeLimit.h"

namespace {

using Rows = QList<QPair<QString, QString>>; // code as found, edited code

// Row 0 takes the headings and code r goes to row r + 1, so an empty list still gives a one-row
// table, unlike a table never filled. setCell takes the column first, then the row.
void fillTable(TextTable &table, const Rows &rows)
{
    table.setColumnCount(2);
    table.setRowCount(int(rows.size()) + 1);
    table.setCell(0, 0, QStringLiteral("as found"));
    table.setCell(1, 0, QStringLiteral("edited"));
    for (int r = 0; r < rows.size(); ++r) {
        table.setCell(0, r + 1, rows[r].first);
        table.setCell(1, r + 1, rows[r].second);
    }
}

// The argument order, actors, behaviors, modifiers, is also the order of the three counts and the
// three blocks of rows in the file.
WizardTables makeTables(const Rows &actors, const Rows &behaviors, const Rows &modifiers)
{
    WizardTables tables;
    fillTable(tables.GridAct, actors);
    fillTable(tables.GridBeh, behaviors);
    fillTable(tables.GridMod, modifiers);
    return tables;
}

// Every code as found with its edited code, "code=edited", one list per table.
QStringList editedCodes(const TextTable &table)
{
    QStringList result;
    // Starts at 1 to leave out the heading row, so a table with headings alone gives an empty
    // list.
    for (int r = 1; r < table.rowCount(); ++r)
        result.append(table.cell(0, r) + u'=' + table.cell(1, r));
    return result;
}

// The "|" entries mark where one table ends, so a code that lands in the wrong table changes the
// result and fails the comparison.
QStringList allEdited(const WizardTables &tables)
{
    return editedCodes(tables.GridAct) + QStringList{QStringLiteral("|")} + editedCodes(tables.GridBeh) +
        QStringList{QStringLiteral("|")} + editedCodes(tables.GridMod);
}

// The fixture most cases restore into: edited codes still as the wizard made them.
WizardTables freshTables()
{
    // "look at" is the one code whose edited form differs from the code as found. A row that
    // restoring should leave alone must therefore still read "look at=look_at", not "look at=look
    // at".
    return makeTables({{"Child", "Child"}, {"Mother", "Mother"}}, {{"look at", "look_at"}, {"play", "play"}},
                      {{"left", "left"}});
}

// Each line gets its own CR LF, the last one included, so the file ends in a line break without
// counting as having a blank last line. An empty string in the list does make a blank line.
QByteArray crlfFile(const QStringList &lines)
{
    QByteArray bytes;
    for (const QString &line : lines)
        bytes += line.toLatin1() + "\r\n";
    return bytes;
}

// Feeds bytes to RestoreCodesDevice without touching the disk. The path is only a label: a
// successful restore must log "* mine.tdf opened", with the folders cut off at the backslashes on
// whatever system the test runs.
bool restoreBytes(WizardTables &tables, const QByteArray &bytes, ScriptedPrompter &prompter, RecordingLog &log)
{
    QByteArray data = bytes;
    // QBuffer only points at the array and does not own it, so data has to be declared first and
    // outlive the buffer.
    QBuffer buffer(&data);
    buffer.open(QIODevice::ReadOnly);
    return RestoreCodesDevice(tables, buffer, QStringLiteral("C:\\codes\\mine.tdf"), prompter, log);
}

// Compared byte for byte with what CodesFileLines produces, so the spelling must stay exactly as
// the program writes it. The date part matches the time stamp passed in fileLines and fileBytes.
const QString Header = QStringLiteral("Tallowick editted codes saved 3/4/24 1:02:03 PM");
// The word before the colon ("error", "confirm", "warn") is the kind of message as
// ScriptedPrompter records it in shown; the rest is the text itself.
const QString FormatError = QStringLiteral("error: Edited codes not restored; file format is not right.");
const QString NoHeaderQuestion = QStringLiteral("confirm: Not Tallowick custom info file. Proceed anyway?");

} // namespace

// Lets QTest hold WizardTables in a data column and QFETCH read it back. It has to stand at global
// scope, outside the unnamed namespace, and ahead of the first addColumn<WizardTables>.
Q_DECLARE_METATYPE(WizardTables)

// Saving and restoring the edited codes.
class TestCodesFile : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs each private slot as a test by itself. A slot ending in _data is not a test: it
    // fills the rows for the slot of the same name, which then runs once per row, so the two names
    // must change together.
    void fileLines();
    void fileBytes();
    void roundTrip_data();
    void roundTrip();
    void restored_data();
    void restored();
    void refused_data();
    void refused();
    void byteOrderMarks_data();
    void byteOrderMarks();
    void unreadableFile_data();
    void unreadableFile();
    void saveFile();
    void failedSaveKeepsOldFile_data();
    void failedSaveKeepsOldFile();
    void writeCodesFile_data();
    void writeCodesFile();
};

// Pins down the layout: header with the time stamp, one line of three tab-separated counts, then
// the code rows of the tables one after another.
void TestCodesFile::fileLines()
{
    const WizardTables tables =
        makeTables({{"Child", "C"}, {"Mother", "M"}}, {{"look at", "look_at"}, {"play", "P"}}, {});
    // Two actors, two behaviors and no modifiers give "2\t2\t0", and the counts add up to the four
    // rows that follow. Heading rows are neither counted nor written.
    const QStringList expected{Header, "2\t2\t0", "Child\tC", "Mother\tM", "look at\tlook_at", "play\tP"};
    QCOMPARE(CodesFileLines(tables, QStringLiteral("3/4/24 1:02:03 PM")), expected);

    // Tables never filled (no heading row) count as empty too.
    QCOMPARE(CodesFileLines(WizardTables(), QStringLiteral("x")), (QStringList{CodesFileHeader + "x", "0\t0\t0"}));
}

void TestCodesFile::fileBytes()
{
    const WizardTables tables = makeTables({}, {{"caf\u00e9", "caf\u00e9 au lait"}}, {{"\u0142", "e"}});
    // A hex escape swallows every hex digit after it. Here \xe9 is followed by a tab escape or a
    // blank, which ends it; a letter from a to f directly behind it would need the literal split.
    const QByteArray expected = "Tallowick editted codes saved 3/4/24 1:02:03 PM\r\n"
                                "0\t1\t1\r\n"
                                "caf\xe9\tcaf\xe9 au lait\r\n"
                                "?\te\r\n";
    QCOMPARE(CodesFileBytes(CodesFileLines(tables, QStringLiteral("3/4/24 1:02:03 PM"))), expected);
}

void TestCodesFile::roundTrip_data()
{
    QTest::addColumn<WizardTables>("saved");
    QTest::addColumn<WizardTables>("current");
    QTest::addColumn<QStringList>("expected");

    // The modifier "right" has an empty edited code on purpose, to show that an empty value is
    // saved and restored like another.
    const WizardTables edited = makeTables({{"Child", "C"}, {"Mother", "M"}}, {{"look at", "look at"}, {"play", "P"}},
                                           {{"left", "L"}, {"right", ""}});
    // The file's "right" has no row in the fresh tables, so it is dropped silently; restoring
    // never adds rows.
    QTest::newRow("same inventories") << edited << freshTables()
                                      << QStringList{"Child=C", "Mother=M", "|",     "look at=look at",
                                                     "play=P",  "|",        "left=L"};
    // Codes in both places take the file's value (Mother, play, right), codes only in the wizard
    // keep their own (Father, run, up), and codes only in the file vanish (Child, look at, left).
    QTest::newRow("inventories differ") << edited
                                        << makeTables({{"Father", "Father"}, {"Mother", "Mother"}},
                                                      {{"play", "play"}, {"run", "run"}},
                                                      {{"right", "right"}, {"up", "up"}})
                                        << QStringList{"Father=Father", "Mother=M", "|",      "play=P",
                                                       "run=run",       "|",        "right=", "up=up"};
    // The file's counts are 0, 1, 0. A block of no rows means nothing to change, not that the
    // table should be emptied.
    QTest::newRow("empty inventory leaves its table alone")
        << makeTables({}, {{"play", "P"}}, {}) << freshTables()
        << QStringList{"Child=Child", "Mother=Mother", "|", "look at=look_at", "play=P", "|", "left=left"};
}

void TestCodesFile::roundTrip()
{
    QFETCH(WizardTables, saved);
    QFETCH(WizardTables, current);
    QFETCH(QStringList, expected);
    ScriptedPrompter prompter;
    RecordingLog log;
    // Uses the real clock through LocalTimestamp, so the header differs on each run; the outcome
    // does not depend on it. The header must be recognized without a question, which the empty
    // prompter.shown below confirms.
    QVERIFY(restoreBytes(current, CodesFileBytes(CodesFileLines(saved, LocalTimestamp())), prompter, log));
    QCOMPARE(allEdited(current), expected);
    QCOMPARE(prompter.shown, QStringList());
    QCOMPARE(log.lines, QStringList{"* mine.tdf opened"});
}

void TestCodesFile::restored_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("answer"); // to the missing-header question, if asked
    QTest::addColumn<QStringList>("expected");

    // Without a header the first line is taken as the counts line. "1\t0\t1" is exactly 5
    // characters long, the shortest first line that still gets the question instead of a plain
    // refusal.
    QTest::newRow("no header, answered Yes")
        << QStringList{"1\t0\t1", "Mother\tMa", "left\tL"} << "yes"
        << QStringList{"Child=Child", "Mother=Ma", "|", "look at=look_at", "play=play", "|", "left=L"};
    // The first row splits into three fields and is passed over, yet it still counts as one of the
    // 2 rows promised, so the Mother row after it is read normally.
    QTest::newRow("edited code holding a tab is skipped")
        << QStringList{Header, "2\t0\t0", "Child\tC\tx", "Mother\tM"} << ""
        << QStringList{"Child=Child", "Mother=M", "|", "look at=look_at", "play=play", "|", "left=left"};
    // Rows are applied in file order: play becomes P1, then P2.
    QTest::newRow("later row of one code wins")
        << QStringList{Header, "0\t3\t0", "play\tP1", "look at\tL", "play\tP2"} << ""
        << QStringList{"Child=Child", "Mother=Mother", "|", "look at=L", "play=P2", "|", "left=left"};
    // Restoring takes the edited codes as they stand and does not clean them; "a b.c" comes back
    // unchanged.
    QTest::newRow("blanks and illegal characters stay, empty code taken")
        << QStringList{Header, "1\t1\t0", "Child\ta b.c", "play\t"} << ""
        << QStringList{"Child=a b.c", "Mother=Mother", "|", "look at=look_at", "play=", "|", "left=left"};
    // None of the four rows finds a code: one is blank, one has no tab, "child" differs in case
    // and "Child " has a trailing blank. The restore still succeeds, since unmatched rows are no
    // format error.
    QTest::newRow("empty and one-field rows skipped, codes matched exactly")
        << QStringList{Header, "4\t0\t0", "", "Mother", "child\tc", "Child \tc"} << ""
        << QStringList{"Child=Child", "Mother=Mother", "|", "look at=look_at", "play=play", "|", "left=left"};
    // The first row belongs to the actor block, so "play" is looked up among the actors only,
    // where it does not exist. "Child" in the modifier block fails the same way.
    QTest::newRow("rows placed by their block, not by their code")
        << QStringList{Header, "1\t0\t1", "play\tP", "Child\tC"} << ""
        << QStringList{"Child=Child", "Mother=Mother", "|", "look at=look_at", "play=play", "|", "left=left"};
    QTest::newRow("counts with leading zeros")
        << QStringList{Header, "01\t00\t000", "Mother\tM"} << ""
        << QStringList{"Child=Child", "Mother=M", "|", "look at=look_at", "play=play", "|", "left=left"};
    // The header is recognized by its fixed opening words, so a line that stops before the date
    // raises no question.
    QTest::newRow("date part never examined")
        << QStringList{"Tallowick editted codes saved", "0\t0\t1", "left\tL"} << ""
        << QStringList{"Child=Child", "Mother=Mother", "|", "look at=look_at", "play=play", "|", "left=L"};
}

void TestCodesFile::restored()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, answer);
    QFETCH(QStringList, expected);
    WizardTables tables = freshTables();
    ScriptedPrompter prompter;
    // An answer is queued only for the row that expects the question. For the others, a question
    // turning up would show in prompter.shown.
    if (answer == "yes")
        prompter.queue(Prompter::Answer::Yes);
    RecordingLog log;
    QVERIFY(restoreBytes(tables, crlfFile(lines), prompter, log));
    QCOMPARE(allEdited(tables), expected);
    QCOMPARE(prompter.shown, answer.isEmpty() ? QStringList() : QStringList{NoHeaderQuestion});
    QCOMPARE(prompter.unexpected, 0);
    QCOMPARE(log.lines, QStringList{"* mine.tdf opened"});
}

void TestCodesFile::refused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("shown");

    // A valid file with one row. Cases below bend one thing about it, so the refusal can come from
    // that thing alone.
    const QStringList good{Header, "1\t0\t0", "Child\tC"};
    QTest::newRow("empty file") << QByteArray() << QStringList{FormatError};
    // "1\t0\t" has 4 characters, so the file is refused at once and the missing-header question is
    // not asked.
    QTest::newRow("first line under 5 characters") << crlfFile({"1\t0\t", "Child\tC"}) << QStringList{FormatError};
    QTest::newRow("no header, answered No")
        << crlfFile({"1\t0\t0", "Child\tC"}) << QStringList{NoHeaderQuestion, FormatError};
    QTest::newRow("header only") << crlfFile({Header}) << QStringList{FormatError};
    // The extra blank line makes two lines after the counts where 1 was promised. The number of
    // rows must match exactly, not merely suffice.
    QTest::newRow("blank line at the end") << crlfFile(good) + "\r\n" << QStringList{FormatError};
    QTest::newRow("line missing") << crlfFile({Header, "2\t0\t0", "Child\tC"}) << QStringList{FormatError};
    QTest::newRow("letters in a count") << crlfFile({Header, "1\tx\t0", "Child\tC"}) << QStringList{FormatError};
    // 2 - 1 + 0 makes 1, which agrees with the one row present. Comparing the total would let this
    // through; only a check of each count refuses it.
    QTest::newRow("negative count") << crlfFile({Header, "2\t-1\t0", "Child\tC"}) << QStringList{FormatError};
    // Read as a number this would be a correct 1, as would the " 1" in the next case. Counts must
    // consist of digits alone, which a lenient number parser does not ensure.
    QTest::newRow("signed count") << crlfFile({Header, "+1\t0\t0", "Child\tC"}) << QStringList{FormatError};
    QTest::newRow("blank in a count") << crlfFile({Header, " 1\t0\t0", "Child\tC"}) << QStringList{FormatError};
    QTest::newRow("empty count") << crlfFile({Header, "1\t\t0", "Child\tC"}) << QStringList{FormatError};
    QTest::newRow("two counts") << crlfFile({Header, "1\t0", "Child\tC"}) << QStringList{FormatError};
    QTest::newRow("four counts") << crlfFile({Header, "1\t0\t0\t0", "Child\tC"}) << QStringList{FormatError};
    QTest::newRow("huge count") << crlfFile({Header, "99999999999999999999999\t0\t0", "Child\tC"})
                                << QStringList{FormatError};
    // Each count fits in a signed 64-bit number, but together they make 2 to the power of 64,
    // which wraps to 0 in 64 bits. A wrapped total would not look larger than the rows present.
    QTest::newRow("counts adding up past the end")
        << crlfFile({Header, "9223372036854775807\t9223372036854775807\t2", "Child\tC"}) << QStringList{FormatError};
    // Once the mark is taken off no text remains, so this ends like the empty file.
    QTest::newRow("UTF-8 mark and nothing else") << QByteArray("\xef\xbb\xbf") << QStringList{FormatError};
}

void TestCodesFile::refused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, shown);
    WizardTables tables = freshTables();
    // Taken before the attempt, to prove that a refused file changes no edited code at all, even
    // if some of its rows were good.
    const QStringList before = allEdited(tables);
    ScriptedPrompter prompter;
    // Queued for each case though only "no header, answered No" uses it. The others are refused
    // without asking, as their shown lists require.
    prompter.queue(Prompter::Answer::No);
    RecordingLog log;
    QVERIFY(!restoreBytes(tables, bytes, prompter, log));
    QCOMPARE(prompter.shown, shown);
    QCOMPARE(allEdited(tables), before);
    QCOMPARE(log.lines, QStringList());
}

void TestCodesFile::byteOrderMarks_data()
{
    QTest::addColumn<QByteArray>("bytes");

    const QString text = Header + "\r\n1\t1\t0\r\nChild\tc\u00e9\r\nplay\tP\r\n";
    QTest::newRow("UTF-8") << QByteArray("\xef\xbb\xbf") + text.toUtf8();
    QByteArray le("\xff\xfe", 2), be("\xfe\xff", 2);
    // Writes each 16-bit unit low byte first for LE and high byte first for BE. Plain ASCII
    // characters give a zero byte here, which appending a single char keeps.
    for (QChar c : text) {
        le += char(c.unicode() & 0xff);
        le += char(c.unicode() >> 8);
        be += char(c.unicode() >> 8);
        be += char(c.unicode() & 0xff);
    }
    QTest::newRow("UTF-16 LE") << le;
    QTest::newRow("UTF-16 BE") << be;
}

void TestCodesFile::byteOrderMarks()
{
    QFETCH(QByteArray, bytes);
    WizardTables tables = freshTables();
    ScriptedPrompter prompter;
    RecordingLog log;
    QVERIFY(restoreBytes(tables, bytes, prompter, log));
    QCOMPARE(allEdited(tables),
             (QStringList{"Child=c\u00e9", "Mother=Mother", "|", "look at=look_at", "play=P", "|", "left=left"}));
    // A mark left in the text would hide the header at the start of the first line and bring up
    // the missing-header question, so no message may appear.
    QCOMPARE(prompter.shown, QStringList());
}

void TestCodesFile::unreadableFile_data()
{
    // Also the base name of the file: "missing" makes the test use missing.tdf, and the message
    // must then name that file.
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message"); // %1 the file's name
    // The "*" stands for the system's own reason, whose wording differs between platforms; the
    // test compares only what comes before and after it.
    QTest::newRow("missing") << "missing"
                             << "error: *; the file is %1";
#ifdef Q_OS_UNIX
    // Read whole, a device would never end and a pipe would hang.
    QTest::newRow("device") << "device"
                            << "error: %1 is not a regular file";
    QTest::newRow("pipe") << "pipe"
                          << "error: %1 is not a regular file";
#endif
    // The test makes a file of 65 MB, just above the 64 MB limit the message names.
    QTest::newRow("huge") << "huge"
                          << "error: %1 is larger than 64 MB, too large for a table of codes or sessions";
}

void TestCodesFile::unreadableFile()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);
    QTemporaryDir dir;
    QString fileName = dir.filePath(kind + QStringLiteral(".tdf"));
#ifdef Q_OS_UNIX
    // Replaces the path in the temporary folder, so the name expected in the message becomes
    // "zero".
    if (kind == QLatin1String("device"))
        fileName = QStringLiteral("/dev/zero");
    // Nothing ever opens the writing end, so a restore that opened this pipe for plain reading
    // would block and the test would never finish.
    if (kind == QLatin1String("pipe"))
        QCOMPARE(::mkfifo(QFile::encodeName(fileName).constData(), 0600), 0);
#endif
    if (kind == QLatin1String("huge")) {
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.resize(65LL * 1024 * 1024)); // sparse: no disk space taken
    }
    WizardTables tables = freshTables();
    const QStringList before = allEdited(tables);
    ScriptedPrompter prompter;
    RecordingLog log;
    QVERIFY(!RestoreCodesFile(tables, fileName, prompter, log));
    QCOMPARE(prompter.shown.size(), 1);
    const QString expected = QString(message).arg(QFileInfo(fileName).fileName());
    // For missing.tdf the message must start with "error: " and end with "; the file is
    // missing.tdf"; whatever stands between is accepted.
    if (expected.contains(u'*'))
        QVERIFY2(prompter.shown[0].startsWith(expected.section(u'*', 0, 0)) &&
                     prompter.shown[0].endsWith(expected.section(u'*', 1)),
                 qPrintable(prompter.shown[0]));
    else
        QCOMPARE(prompter.shown[0], expected);
    QCOMPARE(allEdited(tables), before);
    QCOMPARE(log.lines, QStringList());
}

void TestCodesFile::saveFile()
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath("codes.tdf");
    const QStringList lines{Header, "0\t0\t1", "left\tL"};
    QString reason;
    QVERIFY(SaveCodesFile(lines, fileName, reason));
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // SaveCodesFile must put exactly the bytes of CodesFileBytes on disk, so the CR LF line ends
    // may not be translated again on any platform.
    QCOMPARE(file.readAll(), CodesFileBytes(lines));
    file.close();

    // Read back from the disk.
    WizardTables tables = freshTables();
    ScriptedPrompter prompter;
    RecordingLog log;
    QVERIFY(RestoreCodesFile(tables, fileName, prompter, log));
    // Column 1, row 1 of the modifiers is the edited code of "left", which was "left" before the
    // restore.
    QCOMPARE(tables.GridMod.cell(1, 1), QStringLiteral("L"));
    QCOMPARE(log.lines, QStringList{"* codes.tdf opened"});

    // A folder that does not exist: false with the system's reason.
    reason.clear();
    // The missing folders are not created on the way. reason was cleared just before, so any text
    // in it comes from this call.
    QVERIFY(!SaveCodesFile(lines, dir.filePath("no/such/folder/codes.tdf"), reason));
    QVERIFY(!reason.isEmpty());
}

void TestCodesFile::failedSaveKeepsOldFile_data()
{
    QTest::addColumn<int>("codeCount");
    QTest::addColumn<int>("sizeLimit");
    // Each row takes at least 22 bytes, so 3000 rows come to more than 66,000 bytes and pass the
    // limit of 1024 long before the end.
    QTest::newRow("refused part way") << 3000 << 1024;
    // A small file sits in the save file's buffer until commit() flushes it.
    QTest::newRow("refused in the last flush") << 2 << 16;
}

void TestCodesFile::failedSaveKeepsOldFile()
{
#ifdef TALLOWICK_HAS_FILE_SIZE_LIMIT
    QFETCH(int, codeCount);
    QFETCH(int, sizeLimit);
    QTemporaryDir dir;
    const QString fileName = dir.filePath("codes.tdf");
    const QByteArray old = "Tallowick editted codes saved before\r\n0\t0\t0\r\n";
    {
        // The inner block closes the file, and so flushes the old content to disk, before the save
        // starts under its limit.
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(old);
    }
    // A file-size limit below the new file's size makes the write itself fail,
    // even for a user whom file permissions do not stop.
    QStringList lines{Header, QStringLiteral("0\t0\t%1").arg(codeCount)};
    // arg replaces both %1 in the pattern, giving "modifier number 0", tab, "m0" and so on. The
    // number of rows thus agrees with the count line.
    for (int i = 0; i < codeCount; ++i)
        lines.append(QStringLiteral("modifier number %1\tm%1").arg(i));
    QString reason;
    // Only the save runs inside the call, and reason is captured by reference so that it can be
    // checked afterwards.
    const bool written = underFileSizeLimit(rlim_t(sizeLimit), [&] { return SaveCodesFile(lines, fileName, reason); });

    QVERIFY(!written);
    QCOMPARE(reason, qt_error_string(EFBIG)); // the system's reason, not "Unknown error"
    QFile file(fileName);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), old);
    // The half-written new file must not be left lying beside the old one.
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList{"codes.tdf"});
#else
    QSKIP("needs a file-size limit");
#endif
}

void TestCodesFile::writeCodesFile_data()
{
    QTest::addColumn<WizardTables>("tables");
    QTest::addColumn<QString>("answer"); // to the duplicate warning, if shown
    QTest::addColumn<bool>("folderExists");
    QTest::addColumn<bool>("written");
    QTest::addColumn<QStringList>("shown");

    const WizardTables unique =
        makeTables({{"Child", "C"}, {"Mother", "M"}}, {{"look at", "look at"}, {"play", "P"}}, {});
    // The two actors clash as typed, but "a-b" and "a+b" still differ here. The warning names
    // Behavior too, so duplicates must be looked for after cleaning, when those two have become
    // the same.
    const WizardTables duplicates =
        makeTables({{"Child", "C"}, {"Mother", "C"}}, {{"a-b", "a-b"}, {"a+b", "a+b"}}, {{"left", "L"}});
    const QString warning =
        QStringLiteral("warn: Edited Actor Behavior names are not unqique. Fix (yes) or ignore (no)?");
    QTest::newRow("unique codes") << unique << "" << true << true << QStringList();
    // Yes means going back to fix the names, so nothing is written; No in the next case accepts
    // the duplicates and writes the file.
    QTest::newRow("duplicates, fix them") << duplicates << "yes" << true << false << QStringList{warning};
    QTest::newRow("duplicates, ignore them") << duplicates << "no" << true << true << QStringList{warning};
    QTest::newRow("folder missing") << unique << "" << false << false
                                    << QStringList{"error: No such file or directory; the file is codes.tdf"};
}

void TestCodesFile::writeCodesFile()
{
    QFETCH(WizardTables, tables);
    QFETCH(QString, answer);
    QFETCH(bool, folderExists);
    QFETCH(bool, written);
    QFETCH(QStringList, shown);

    QTemporaryDir dir;
    // The folder "gone" is never created, so the save has nowhere to put the file.
    const QString fileName = folderExists ? dir.filePath("codes.tdf") : dir.filePath("gone/codes.tdf");
    ConversionState state;
    ScriptedPrompter prompter;
    if (!answer.isEmpty())
        prompter.queue(answer == "yes" ? Prompter::Answer::Yes : Prompter::Answer::No);
    RecordingLog log;
    // A separate copy is cleaned to get the expected result, while tables stays as it was for
    // WriteCodesFile to clean in place.
    WizardTables cleaned = tables;
    CleanEditedCodes(cleaned, state);

    QCOMPARE(WriteCodesFile(tables, state, fileName, prompter, log, QStringLiteral("today")), written);
    QCOMPARE(prompter.shown, shown);
    // The codes are cleaned whether or not the file is written.
    QCOMPARE(allEdited(tables), allEdited(cleaned));
    QCOMPARE(QFile::exists(fileName), written);
    QCOMPARE(log.lines, written ? QStringList{"* codes.tdf saved"} : QStringList());
    if (!written)
        return;

    QFile file(fileName);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The file must hold the cleaned codes, with the "today" handed to WriteCodesFile as its time
    // stamp.
    QCOMPARE(file.readAll(), CodesFileBytes(CodesFileLines(cleaned, QStringLiteral("today"))));
    file.close();

    // Restoring into a fresh wizard brings every edited code back.
    WizardTables restored =
        makeTables({{"Child", "Child"}, {"Mother", "Mother"}},
                   {{"look at", "look_at"}, {"play", "play"}, {"a-b", "x"}, {"a+b", "y"}}, {{"left", "left"}});
    ScriptedPrompter restorePrompter;
    QVERIFY(RestoreCodesFile(restored, fileName, restorePrompter, log));
    // Matches rows by code, not by position, because restored lists the codes of both data sets
    // and so has rows that a given file lacks. Its starting values "x" and "y" cannot be mistaken
    // for restored ones.
    for (const CodeKind kind : CodeKinds) {
        const TextTable &table = cleaned.ABMgrid(kind);
        for (int r = 1; r < table.rowCount(); ++r) {
            const TextTable &back = restored.ABMgrid(kind);
            // The search has no end check: it relies on restored holding each code used in
            // writeCodesFile_data. A code added there must be added to restored as well.
            int row = 1;
            while (back.cell(0, row) != table.cell(0, r))
                ++row;
            QCOMPARE(back.cell(1, row), table.cell(1, r));
        }
    }
}

// Runs the tests without a GUI application, so no display is needed. The .moc include after it is
// required because a class with Q_OBJECT is defined in a .cpp file.
QTEST_GUILESS_MAIN(TestCodesFile)
#include "tst_codesfile.moc"
