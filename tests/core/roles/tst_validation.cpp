// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app/ConversionState.h"
#include "core/app/Log.h"
#include "core/app/Text.h"
#include "core/roles/Validation.h"
#include "core/wizard/CodesFile.h"
#include "core/wizard/SessionTable.h"
#include "core/wizard/TableFilling.h"
#include "core/wizard/WizardTables.h"
#include "core/writer/Convert.h"
#include "core/writer/ErxOutput.h"

#include "support/CancellingProgress.h"
#include "support/ScriptedPrompter.h"

#include <QFile>
#include <QSet>
#include <QStringEncoder>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <utility>

namespace {

// The columns stand in the order in which dataLine joins its values. As the first line of most
// test files it makes the first data line number 2 in the expected messages.
const QString Header = QStringLiteral("Time_Relative,Observation,Subject,Behavior,Modifier_1,Modifier_2,Event_Type");

// One data line under Header.
QString dataLine(const QString &time, const QString &session, const QString &actor, const QString &behavior,
                 const QString &type, const QString &modifier1 = QString(), const QString &modifier2 = QString())
{
    // The two modifiers come last as arguments but stand before the event type in the line.
    // Nothing is quoted, so a comma in an argument would split into two fields.
    return QStringList{time, session, actor, behavior, modifier1, modifier2, type}.join(QLatin1Char(','));
}

QString file(const QStringList &lines)
{
    // The last line is ended too, so a trailing empty string in the list gives one real empty line
    // at the end of the file.
    return lines.join(QLatin1Char('\n')) + QLatin1Char('\n');
}

// The sessions as "<file>|<session>|<line count>|<index in DataFiles>".
QStringList sessionsOf(const Inventories &state)
{
    // One text per session, in the order found, lets a single QCOMPARE check name, length and
    // origin together and show the whole list when it fails.
    QStringList sessions;
    for (qsizetype k = 0; k < state.sessionCount(); ++k)
        sessions.append(state.sessionFile(k) + u'|' + state.sessionName(k) + u'|' +
                        QString::number(state.sessionLines(k)) + u'|' + QString::number(state.sessionSourceFile(k)));
    return sessions;
}

// The line on which each session begins.
QList<qsizetype> firstLinesOf(const Inventories &state)
{
    QList<qsizetype> lines;
    for (qsizetype k = 0; k < state.sessionCount(); ++k)
        lines.append(state.sessionFirstLine(k));
    return lines;
}

// A code set's texts in code-point order (the set's own order is the locale's).
QStringList codesOf(const CodeSet &codes)
{
    QStringList texts = codes.texts();
    // The sort goes by character code, so "Bob" comes before "bob"; the expected lists in the
    // tables are written in this order.
    std::sort(texts.begin(), texts.end());
    return texts;
}

// Remembers every progress report as text.
class RecordingProgress : public Progress
{
public:
    void begin(const QString &label, qint64 total, int file, int fileCount) override
    {
        // The chained arg calls fill the lowest number left each time, so a label containing
        // something like "%2" would spoil the text. The file names used here have none.
        reports.append(QStringLiteral("begin %1 %2 (%3 of %4)").arg(label).arg(total).arg(file).arg(fileCount));
        // Each file counts its lines from 0 again; without this reset the second file would look
        // like a step backwards.
        last = 0;
    }
    void advance(qint64 done) override
    {
        // Once set, the flag stays set through later files, so one check at the end covers the
        // whole run.
        if (done < last)
            backwards = true;
        last = done;
        ++advances;
    }
    void finish() override { reports.append(QStringLiteral("finish")); }

    QStringList reports;
    qint64 last = 0;
    int advances = 0;
    bool backwards = false;
};

bool writeFile(const QString &path, const QByteArray &bytes)
{
    QFile out(path);
    // Opened without the Text flag, so that the line ends go to disk exactly as the test gives
    // them; some rows depend on a lone CR or LF. The file is closed when the QFile goes out of
    // scope.
    return out.open(QIODevice::WriteOnly) && out.write(bytes) == bytes.size();
}

QByteArray utf16(const QString &text)
{
    // The byte order mark at the start is what tells a reader that the file is UTF-16, and in
    // which byte order.
    QStringEncoder encoder(QStringConverter::Utf16LE, QStringConverter::Flag::WriteBom);
    return encoder.encode(text);
}

} // namespace

class TestValidation : public QObject
{
    Q_OBJECT

private slots:
    void checkedSessionKeepsItsValues();
    void validate_data();
    void validate();
    void noFilesSelected();
    void missingFileIsCorrupted();
    void unicodeAbortIsNotRead();
    void badValuesShown_data();
    void badValuesShown();
    void droppedCharactersCounted_data();
    void droppedCharactersCounted();
    void inventoriesEmptiedFirst();
    void progressPerFile();
    void cancelStopsCheck_data();
    void cancelStopsCheck();
    void realSample();
    void ownFilesNamed();
};

void TestValidation::validate_data()
{
    // The entries of this column and the next belong together by index, one content for each name.
    QTest::addColumn<QStringList>("fileNames"); // an empty name stands for an empty entry of DataFiles
    QTest::addColumn<QStringList>("contents");
    QTest::addColumn<QStringList>("roleWords"); // empty: the dialog's defaults
    QTest::addColumn<bool>("result");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<QStringList>("sessions");
    QTest::addColumn<QStringList>("actors");
    QTest::addColumn<QStringList>("behaviors");
    QTest::addColumn<QStringList>("modifiers");

    // Both lists are empty; the two names only tell the reader of a row which meaning is intended.
    const QStringList defaults;
    const QStringList none;

    // A session is a run of lines with the same name, not the sum of them. When A returns after B
    // it begins a third session, so the counts are 2, 3 and 1.
    QTest::newRow("sessions A A B B B A")
        << QStringList{"day1.txt"}
        << QStringList{file({Header, dataLine("1", "A", "bob", "walk", "State start"),
                             dataLine("2", "A", "bob", "walk", "State stop"), dataLine("3", "B", "ann", "run", "Point"),
                             dataLine("4", "B", "ann", "run", "Point"), dataLine("5", "B", "ann", "run", "Point"),
                             dataLine("6", "A", "bob", "sit", "Point")})}
        << defaults << true << QStringList{"* day1.txt is OK"} << QStringList{"day1|A|2|0", "day1|B|3|0", "day1|A|1|0"}
        << QStringList{"ann", "bob"} << QStringList{"run", "sit", "walk"} << none;

    // Text before the header is passed over, and empty lines neither count nor end a session: A
    // keeps its 2 lines although an empty one stands between them.
    QTest::newRow("empty lines inside the data")
        << QStringList{"day1.txt"}
        << QStringList{file({"Observation export", "", Header, "", dataLine("1", "A", "bob", "walk", "Point"), "",
                             dataLine("2", "A", "bob", "walk", "Point"), "", "",
                             dataLine("3", "B", "bob", "walk", "Point"), ""})}
        << defaults << true << QStringList{"* day1.txt is OK"} << QStringList{"day1|A|2|0", "day1|B|1|0"}
        << QStringList{"bob"} << QStringList{"walk"} << none;

    // Three blanks are not an empty line. With no comma, the blanks become the time field and the
    // other columns are missing, so the session name is empty and cuts A into two sessions.
    QTest::newRow("blank-only line is a data line")
        << QStringList{"day1.txt"}
        << QStringList{file(
               {Header, dataLine("1", "A", "bob", "walk", "Point"), "   ", dataLine("2", "A", "bob", "walk", "Point")})}
        << defaults << false
        << QStringList{"*** day1.txt 1 invalid times.", "    line 3: time \"   \"",
                       "*** day1.txt 1 invalid event types.", "    line 3: event type \"\""}
        << QStringList{"day1|A|1|0", "day1||1|0", "day1|A|1|0"} << QStringList{"bob"} << QStringList{"walk"} << none;

    // Empty lines after the header are enough for the file to pass, with no sessions at all;
    // compare the row where the header is the very last line, which fails.
    QTest::newRow("header followed only by empty lines")
        << QStringList{"day1.txt"} << QStringList{file({Header, "", ""})} << defaults << true
        << QStringList{"* day1.txt is OK"} << none << none << none << none;

    // The same session name in another file is another session. The file name is kept without its
    // extension, and the last number is the position in DataFiles.
    QTest::newRow("two files with session A")
        << QStringList{"obs 1.txt", "obs 2.csv"}
        << QStringList{file({Header, dataLine("1", "A", "bob", "walk", "Point")}),
                       file({Header, dataLine("1", "A", "bob", "walk", "Point"),
                             dataLine("2", "A", "bob", "walk", "Point")})}
        << defaults << true << QStringList{"* obs 1.txt is OK", "* obs 2.csv is OK"}
        << QStringList{"obs 1|A|1|0", "obs 2|A|2|1"} << QStringList{"bob"} << QStringList{"walk"} << none;

    QTest::newRow("invalid times and event types counted, times first")
        << QStringList{"bad.txt", "good.txt"}
        << QStringList{file({Header, dataLine("1.5.5", "A", "bob", "walk", "Point"),
                             dataLine("x", "A", "bob", "walk", "State"), dataLine("-1", "A", "bob", "walk", "Point"),
                             dataLine("4", "A", "bob", "walk", ""), dataLine("5", "A", "bob", "walk", "Point")}),
                       file({Header, dataLine("1", "C", "bob", "walk", "Point")})}
        << defaults << false
        << QStringList{"*** bad.txt 3 invalid times.",
                       "    line 2: time \"1.5.5\"",
                       "    line 3: time \"x\"",
                       "    line 4: time \"-1\"",
                       "*** bad.txt 2 invalid event types.",
                       "    line 3: event type \"State\"",
                       "    line 5: event type \"\"",
                       "* good.txt is OK"}
        << QStringList{"bad|A|5|0", "good|C|1|1"} << QStringList{"bob"} << QStringList{"walk"} << none;

    // "State" needs start or stop after it, so it is as invalid as a missing type.
    QTest::newRow("invalid event types alone")
        << QStringList{"bad.txt"}
        << QStringList{file(
               {Header, dataLine("1", "A", "bob", "walk", "State"), dataLine("2", "A", "bob", "walk", "")})}
        << defaults << false
        << QStringList{"*** bad.txt 2 invalid event types.", "    line 2: event type \"State\"",
                       "    line 3: event type \"\""}
        << QStringList{"bad|A|2|0"} << QStringList{"bob"} << QStringList{"walk"} << none;

    QTest::newRow("invalid times alone") << QStringList{"bad.txt"}
                                         << QStringList{file({Header, dataLine("1:", "A", "bob", "walk", "Point")})}
                                         << defaults << false
                                         << QStringList{"*** bad.txt 1 invalid times.", "    line 2: time \"1:\""}
                                         << QStringList{"bad|A|1|0"} << QStringList{"bob"} << QStringList{"walk"}
                                         << none;

    // The time is the fourth column but the line has three fields. A field beyond the end reads as
    // empty, which gives an invalid time and not a failure of the reader. With no actor column,
    // the actor list stays empty.
    QTest::newRow("time column beyond a short line")
        << QStringList{"day1.txt"}
        << QStringList{file({"Observation,Behavior,Event_Type,Time_Relative", "A,walk,Point"})} << defaults << false
        << QStringList{"*** day1.txt 1 invalid times.", "    line 2: time \"\""} << QStringList{"day1|A|1|0"} << none
        << QStringList{"walk"} << none;

    // All missing roles are named in one message, and a file without them adds no session. The
    // second file keeps its index 1.
    QTest::newRow("no column for time and session")
        << QStringList{"day1.txt", "day2.txt"}
        << QStringList{file({"Time,Subject,Behavior,Type", "1,bob,walk,Point"}),
                       file({Header, dataLine("1", "A", "bob", "walk", "Point")})}
        << defaults << false << QStringList{"*** day1.txt has no column for Time, Session.", "* day2.txt is OK"}
        << QStringList{"day2|A|1|1"} << QStringList{"bob"} << QStringList{"walk"} << none;

    // The words are changed so that "Behavior" and "Type" match nothing. The header has no actor
    // column either, but that role is not named in the message, since it may be missing.
    QTest::newRow("no column for behavior and event type")
        << QStringList{"day1.txt"} << QStringList{file({"Time_Relative,Observation,Behavior,Type", "1,A,walk,Point"})}
        << QStringList{"time_relative", "observation", "subject", "act", "modifier", "event_type", "comment"} << false
        << QStringList{"*** day1.txt has no column for Behavior, Event type."} << none << none << none << none;

    // Capitals make a different code, a repeated value is kept once, and the empty actor of the
    // last line is no code, although that line counts for the session.
    QTest::newRow("actor values Bob, bob, Bob")
        << QStringList{"day1.txt"}
        << QStringList{file({Header, dataLine("1", "A", "Bob", "walk", "Point"),
                             dataLine("2", "A", "bob", "walk", "Point"), dataLine("3", "A", "Bob", "walk", "Point"),
                             dataLine("4", "A", "", "walk", "Point")})}
        << defaults << true << QStringList{"* day1.txt is OK"} << QStringList{"day1|A|4|0"} << QStringList{"Bob", "bob"}
        << QStringList{"walk"} << none;

    // Blanks at the end are part of the value: "A " begins a new session and "Bob " is a second
    // actor.
    QTest::newRow("trailing blanks kept")
        << QStringList{"day1.txt"}
        << QStringList{file({Header, dataLine("1", "A", "Bob", "walk", "Point"),
                             dataLine("2", "A", "Bob ", "walk ", "Point"),
                             dataLine("3", "A ", "Bob", "walk", "Point")})}
        << defaults << true << QStringList{"* day1.txt is OK"} << QStringList{"day1|A|2|0", "day1|A |1|0"}
        << QStringList{"Bob", "Bob "} << QStringList{"walk", "walk "} << none;

    // Filled modifiers are joined with an underscore and empty ones left out, so ",fast" gives
    // "fast" and not "_fast". The line without a behavior still counts as one of the 4 lines.
    QTest::newRow("modifiers joined; no actor column")
        << QStringList{"day1.txt"}
        << QStringList{file({"Time_Relative,Observation,Behavior,Modifier_1,Modifier_2,Event_Type",
                             "1,A,walk,left,fast,Point", "2,A,walk,,fast,Point", "3,A,walk,,,Point",
                             "4,A,,left,fast,Point"})}
        << defaults << true << QStringList{"* day1.txt is OK"} << QStringList{"day1|A|4|0"} << none
        << QStringList{"walk"} << QStringList{"fast", "left_fast"};

    QTest::newRow("no header line") << QStringList{"day1.txt", "day2.txt"}
                                    << QStringList{file({"Time,Behavior", "1,walk"}),
                                                   file({Header, dataLine("1", "A", "bob", "walk", "Point")})}
                                    << defaults << false
                                    << QStringList{"*** day1.txt does not have a header line.", "* day2.txt is OK"}
                                    << QStringList{"day2|A|1|1"} << QStringList{"bob"} << QStringList{"walk"} << none;

    // Here nothing at all follows the header, not even an empty line, and the file is refused.
    QTest::newRow("header is the last line")
        << QStringList{"day1.txt"} << QStringList{file({"Observation export", Header})} << defaults << false
        << QStringList{"*** day1.txt has no data line after the header."} << none << none << none << none;

    // The four needed columns are followed by eleven modifiers, one more than are used.
    QStringList wide{"Time_Relative", "Observation", "Behavior", "Event_Type"};
    QStringList wideData{"1", "A", "walk", "Point"};
    for (int k = 1; k <= 11; ++k) {
        wide.append(QStringLiteral("Modifier_%1").arg(k));
        wideData.append(QStringLiteral("m%1").arg(k));
    }
    // The message begins with three stars like an error, yet the file is still OK and the result
    // is true. m11 does not appear in the joined modifier.
    QTest::newRow("more than ten modifier columns")
        << QStringList{"wide.txt"} << QStringList{file({wide.join(u','), wideData.join(u',')})} << defaults << true
        << QStringList{"*** wide.txt has more than 10 modifier columns; only the first 10 are used.",
                       "* wide.txt is OK"}
        << QStringList{"wide|A|1|0"} << none << QStringList{"walk"} << QStringList{"m1_m2_m3_m4_m5_m6_m7_m8_m9_m10"};

    // The empty entry logs nothing but makes the whole check fail. It keeps its place, so day1.txt
    // has index 1 and not 0.
    QTest::newRow("empty entry in the file list")
        << QStringList{"", "day1.txt"}
        << QStringList{QString(), file({Header, dataLine("1", "A", "bob", "walk", "Point")})} << defaults << false
        << QStringList{"* day1.txt is OK"} << QStringList{"day1|A|1|1"} << QStringList{"bob"} << QStringList{"walk"}
        << none;
}

void TestValidation::validate()
{
    QFETCH(QStringList, fileNames);
    QFETCH(QStringList, contents);
    QFETCH(QStringList, roleWords);
    QFETCH(bool, result);
    QFETCH(QStringList, log);
    QFETCH(QStringList, sessions);
    QFETCH(QStringList, actors);
    QFETCH(QStringList, behaviors);
    QFETCH(QStringList, modifiers);

    // The folder and the files in it are removed when this object goes out of scope, at the end of
    // the table row.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    ConversionState state;
    state.setDefaultWords();
    // The roles are numbered from 1 and the list from 0. A row that gives words has to give one
    // for every role up to RoleComment, or the access runs past the end of the list.
    for (int role = RoleTime; role <= RoleComment && !roleWords.isEmpty(); ++role)
        state.RoleWords[role] = roleWords.at(role - 1);
    for (qsizetype i = 0; i < fileNames.size(); ++i) {
        if (fileNames.at(i).isEmpty()) {
            // No file is written, but the entry is still added, so that the later files keep the
            // indexes the row expects.
            state.DataFiles.append(QString());
            continue;
        }
        const QString path = dir.filePath(fileNames.at(i));
        QVERIFY(writeFile(path, contents.at(i).toUtf8()));
        state.DataFiles.append(path);
    }

    // Each file walked whole, then in parts of a line each by two threads
    // at once, and by three: the same result.
    QList<qsizetype> firstLines;
    QSet<QString> combinations;
    // The undivided pass has to come first, because it fills firstLines and combinations, against
    // which the two divided passes are compared.
    for (const auto &[splitLines, threads] : {std::pair<qsizetype, int>{0, 1}, {1, 2}, {1, 3}}) {
        // New recorders for each pass, since lines left from the one before would break the
        // comparison with the expected log.
        RecordingLog recorded;
        ScriptedPrompter prompter;
        NullProgress progress;
        CheckOptions options;
        options.splitLines = splitLines;
        options.threads = threads;
        const CheckResult checked = ValidateFiles(state, recorded, prompter, progress, options);
        QCOMPARE(checked.allOk, result);
        // Every entry of DataFiles has its result, also an empty one or a file that was refused,
        // so the two lists can be read by the same index.
        QCOMPARE(checked.files.size(), state.DataFiles.size());
        QCOMPARE(recorded.lines, log);
        QCOMPARE(sessionsOf(checked.inventories), sessions);
        QCOMPARE(codesOf(checked.inventories.ActorCodes), actors);
        QCOMPARE(codesOf(checked.inventories.BehaviorCodes), behaviors);
        QCOMPARE(codesOf(checked.inventories.ModifierCodes), modifiers);
        // All files here are UTF-8 and exist, so there is no reason to ask or tell the user
        // anything.
        QCOMPARE(prompter.shown, QStringList());
        // The combinations are compared by their texts in a set, so that neither the order in
        // which the threads find them nor the inner numbering of the codes matters.
        QSet<QString> found;
        const Inventories &inventories = checked.inventories;
        for (const CodeCombinations::Parts &parts : inventories.Combinations)
            found.insert(QStringList{inventories.actorOf(parts), inventories.behaviorOf(parts),
                                     inventories.modifiersOf(parts), QString::number(parts.sourceFile)}
                             .join(u'|'));
        if (splitLines == 0) {
            firstLines = firstLinesOf(checked.inventories);
            combinations = found;
        } else {
            // A part that begins in the middle of a file must still give line numbers counted from
            // the start of the file, and a session split over two parts must be joined again.
            QCOMPARE(firstLinesOf(checked.inventories), firstLines);
            QCOMPARE(found, combinations);
        }
    }
}

void TestValidation::noFilesSelected()
{
    ConversionState state;
    state.setDefaultWords();
    RecordingLog log;
    ScriptedPrompter prompter;
    NullProgress progress;
    // The result converts to bool, so callers that need only the verdict can test it directly. The
    // options are left out here and take their defaults.
    QVERIFY(!ValidateFiles(state, log, prompter, progress));
    QCOMPARE(log.lines, QStringList{"*** No files selected to convert."});
}

void TestValidation::missingFileIsCorrupted()
{
    QTemporaryDir dir;
    ConversionState state;
    state.setDefaultWords();
    const QString good = dir.filePath(QStringLiteral("good.txt"));
    QVERIFY(writeFile(good, file({Header, dataLine("1", "A", "bob", "walk", "Point")}).toUtf8()));
    // The missing file stands first, to show that the check goes on to the next one after it.
    state.DataFiles = QStringList{dir.filePath(QStringLiteral("missing.txt")), good};

    RecordingLog log;
    ScriptedPrompter prompter;
    NullProgress progress;
    const CheckResult checked = ValidateFiles(state, log, prompter, progress);
    QVERIFY(!checked);
    QCOMPARE(log.lines, (QStringList{"*** missing.txt is corrupted.", "* good.txt is OK"}));
    // The user is told once, by a message that needs no answer, and the same trouble is noted in
    // the log.
    QCOMPARE(prompter.shown.size(), 1);
    QVERIFY(prompter.shown.first().startsWith(QStringLiteral("inform: ")));
    QVERIFY(prompter.shown.first().endsWith(QStringLiteral("; the file is missing.txt")));
    // The unreadable file keeps its place in the numbering: the good one has index 1.
    QCOMPARE(sessionsOf(checked.inventories), QStringList{"good|A|1|1"});
}

void TestValidation::unicodeAbortIsNotRead()
{
    QTemporaryDir dir;
    ConversionState state;
    state.setDefaultWords();
    // U+0151 lies above U+00FF, so it has no place in a single-byte page and the reader has to ask
    // before it drops the character.
    const QString text = file({Header, dataLine("1", "A", QStringLiteral("b\u0151b"), "walk", "Point")});
    const QString path = dir.filePath(QStringLiteral("wide chars.txt"));
    QVERIFY(writeFile(path, utf16(text)));
    // The second file is missing on purpose. Its own message in the log proves that the Abort
    // ended the reading of the first file only and not the whole check.
    state.DataFiles = QStringList{path, dir.filePath(QStringLiteral("missing.txt"))};

    RecordingLog log;
    ScriptedPrompter prompter;
    prompter.queue(Prompter::Answer::Abort);
    NullProgress progress;
    const CheckResult checked = ValidateFiles(state, log, prompter, progress);
    QVERIFY(!checked);
    // One is the question about the character, the other the notice about the missing file.
    QCOMPARE(prompter.shown.size(), 2);
    QVERIFY(prompter.shown.first().startsWith(QStringLiteral("askYesAllAbort: ")));
    // The user's stop is told apart from a file that cannot be read.
    QCOMPARE(log.lines,
             (QStringList{"*** wide chars.txt was not read: the conversion of UTF-16 characters was stopped.",
                          "*** missing.txt is corrupted."}));
    QCOMPARE(sessionsOf(checked.inventories), QStringList());
}

void TestValidation::badValuesShown_data()
{
    // Bytes and not text, because encoding, byte order mark and line ends are what some of the
    // rows are about.
    QTest::addColumn<QByteArray>("bytes"); // of bad.txt
    QTest::addColumn<QStringList>("log");

    const auto times = [](int count) {
        QStringList lines{Header};
        for (int i = 1; i <= count; ++i)
            lines.append(dataLine(QStringLiteral("%1x").arg(i), "A", "bob", "walk", "Point"));
        return file(lines).toUtf8();
    };
    QTest::newRow("five bad times: every one shown")
        << times(5)
        << QStringList{"*** bad.txt 5 invalid times.", "    line 2: time \"1x\"", "    line 3: time \"2x\"",
                       "    line 4: time \"3x\"",      "    line 5: time \"4x\"", "    line 6: time \"5x\""};
    // At most five values of a kind are listed; the rest appear as a count, here 6 - 5 = 1.
    QTest::newRow("six bad times: the first five and a count")
        << times(6) << QStringList{"*** bad.txt 6 invalid times.",
                                   "    line 2: time \"1x\"",
                                   "    line 3: time \"2x\"",
                                   "    line 4: time \"3x\"",
                                   "    line 5: time \"4x\"",
                                   "    line 6: time \"5x\"",
                                   "    and 1 more"};

    // Five characters more than a message shows, so the text has to be cut.
    const QString longType = QString(45, u'S');
    // The comma inside the quotes does not split the field, and the quotes themselves are not
    // shown. The date is cut off for the check but kept in the message, so that the text can be
    // searched for in the file. Of the 45 letters 40 are shown, followed by three dots.
    QTest::newRow("field as split, long field cut at 40, date prefix kept")
        << file({Header, "\"12,5x\",A,bob,walk,,,Point", "14-12-2023 10:15:x,A,bob,walk,,,Point",
                 dataLine("3", "A", "bob", "walk", longType)})
               .toUtf8()
        << QStringList{"*** bad.txt 2 invalid times.", "    line 2: time \"12,5x\"",
                       "    line 3: time \"14-12-2023 10:15:x\"", "*** bad.txt 1 invalid event types.",
                       "    line 4: event type \"" + QString(40, u'S') + "...\""};
    QTest::newRow("CR alone ends a line") << (Header + "\r" + dataLine("1", "A", "bob", "walk", "Point") + "\r\r" +
                                              dataLine("x", "A", "bob", "walk", "Point"))
                                                 .toUtf8()
                                          << QStringList{"*** bad.txt 1 invalid times.", "    line 4: time \"x\""};
    QTest::newRow("UTF-16: empty lines the loader passes over still count")
        << utf16(Header + "\r\n\r\n\r\n" + dataLine("1", "A", "bob", "walk", "Point") + "\r\n\n\r" +
                 dataLine("x", "A", "bob", "walk", "Point") + "\r\n")
        << QStringList{"*** bad.txt 1 invalid times.", "    line 7: time \"x\""};
    QTest::newRow("UTF-8 with its mark: a CR kept inside a line still counts") << QByteArray("\xEF\xBB\xBF") +
            (Header + "\r\n" + dataLine("1", "A", "bob", "walk\rrun", "Point") + "\r\n" +
             dataLine("x", "A", "bob", "walk", "Point"))
                .toUtf8() << QStringList{"*** bad.txt 1 invalid times.", "    line 4: time \"x\""};
}

// The lines that tell where the bad values of a file are.
void TestValidation::badValuesShown()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, log);

    QTemporaryDir dir;
    ConversionState state;
    state.setDefaultWords();
    // The expected messages name bad.txt, so the file must have this name.
    state.DataFiles = QStringList{dir.filePath(QStringLiteral("bad.txt"))};
    QVERIFY(writeFile(state.DataFiles.first(), bytes));
    for (const qsizetype splitLines : {0, 1}) { // walked whole, and in parts at once
        RecordingLog recorded;
        ScriptedPrompter prompter;
        NullProgress progress;
        CheckOptions options;
        options.splitLines = splitLines;
        // Every row holds a bad value, so the check has to fail in both passes. The divided one
        // must find the same line numbers although its parts begin inside the file.
        QVERIFY(!ValidateFiles(state, recorded, prompter, progress, options));
        QCOMPARE(recorded.lines, log);
    }
}

void TestValidation::droppedCharactersCounted_data()
{
    QTest::addColumn<bool>("ask");
    QTest::addColumn<QList<Prompter::Answer>>("answers"); // the same for each file
    QTest::addColumn<int>("questionsPerFile");

    using Answer = Prompter::Answer;
    // Each wide file has three characters to drop, so "Yes" alone is asked three times. "Yes to
    // All" ends the questions for the file in hand only; the next file asks again.
    QTest::newRow("Yes to All") << true << QList<Answer>{Answer::YesToAll} << 1;
    QTest::newRow("Yes, then Yes to All") << true << QList<Answer>{Answer::Yes, Answer::YesToAll} << 2;
    QTest::newRow("Yes to each") << true << QList<Answer>{Answer::Yes, Answer::Yes, Answer::Yes} << 3;
    // With questions turned off the characters are dropped all the same, and the log line is then
    // the only sign of it.
    QTest::newRow("never asked") << false << QList<Answer>{} << 0;
}

// However the questions were answered, each file that lost characters gets
// a line with their count, before its verdict.
void TestValidation::droppedCharactersCounted()
{
    QFETCH(bool, ask);
    QFETCH(QList<Prompter::Answer>, answers);
    QFETCH(int, questionsPerFile);

    QTemporaryDir dir;
    ConversionState state;
    state.setDefaultWords();
    // Three characters above U+00FF, one each in an actor, a behavior and a modifier, spread over
    // two lines.
    const QString wide =
        file({Header, dataLine("1", "A", QStringLiteral("b\u0151b"), "walk", "Point"),
              dataLine("2", "A", "bob", QStringLiteral("w\u20acalk"), "Point", QStringLiteral("\u4e2d"))});
    // Also written as UTF-16, but with nothing to drop: it must bring neither a question nor a
    // line with a count.
    const QString plain = file({Header, dataLine("1", "B", "bob", "walk", "Point")});
    const QStringList names{"one.txt", "plain.txt", "two.txt"};
    const QList<QByteArray> contents{utf16(wide), utf16(plain), utf16(wide)};
    for (qsizetype i = 0; i < names.size(); ++i) {
        state.DataFiles.append(dir.filePath(names.at(i)));
        QVERIFY(writeFile(state.DataFiles.last(), contents.at(i)));
    }

    RecordingLog log;
    ScriptedPrompter prompter;
    // The list is used up file by file, so it is given twice, once for each of the two wide files.
    prompter.answers = answers + answers;
    NullProgress progress;
    const CheckResult checked =
        ValidateFiles(state, log, prompter, progress, {ask ? ValidationQuestions::Ask : ValidationQuestions::Never});
    QVERIFY(checked);
    // The plain file between them adds no question.
    QCOMPARE(prompter.shown.size(), 2 * questionsPerFile);
    QCOMPARE(prompter.unexpected, 0);
    QCOMPARE(
        log.lines,
        (QStringList{"*** one.txt: 3 characters above U+00FF were dropped.", "* one.txt is OK", "* plain.txt is OK",
                     "*** two.txt: 3 characters above U+00FF were dropped.", "* two.txt is OK"}));
    // Every other character is kept.
    QCOMPARE(codesOf(checked.inventories.ActorCodes), (QStringList{"bb", "bob"}));
    // Without its dropped character the second behavior is the same as the first, so one code is
    // left and not two.
    QCOMPARE(codesOf(checked.inventories.BehaviorCodes), (QStringList{"walk"}));
    // The count is kept in the file's result as well as in the log, so other code need not read it
    // out of a message.
    QCOMPARE(checked.files.at(0).droppedCharacters, 3);
}

void TestValidation::inventoriesEmptiedFirst()
{
    QTemporaryDir dir;
    ConversionState state;
    state.setDefaultWords();
    const QString old = dir.filePath(QStringLiteral("old.txt"));
    QVERIFY(writeFile(old, file({Header, dataLine("1", "Z", "old actor", "old behavior", "Point")}).toUtf8()));
    const QString path = dir.filePath(QStringLiteral("day1.txt"));
    QVERIFY(writeFile(path, file({Header, dataLine("1", "A", "bob", "walk", "Point")}).toUtf8()));

    RecordingLog log;
    ScriptedPrompter prompter;
    NullProgress progress;
    // The first check uses names that do not occur in the second file, so anything carried over
    // would show up in the lists below.
    state.DataFiles = QStringList{old};
    QVERIFY(ValidateFiles(state, log, prompter, progress));
    // A second check of the same state meets only its own files.
    state.DataFiles = QStringList{path};
    const CheckResult checked = ValidateFiles(state, log, prompter, progress);
    QVERIFY(checked);
    // The session has index 0, so the numbering of files starts afresh as well.
    QCOMPARE(sessionsOf(checked.inventories), QStringList{"day1|A|1|0"});
    QCOMPARE(codesOf(checked.inventories.ActorCodes), QStringList{"bob"});
    QCOMPARE(codesOf(checked.inventories.BehaviorCodes), QStringList{"walk"});
    QCOMPARE(codesOf(checked.inventories.ModifierCodes), QStringList());
}

// One session A of 10,000 Points: long enough for progress along the way.
static QByteArray bigExport()
{
    // With the header the file has 10001 lines, the number that progressPerFile and
    // cancelStopsCheck_data expect.
    QStringList big{Header};
    for (int i = 0; i < 10000; ++i)
        big.append(dataLine(QString::number(i), "A", "bob", "walk", "Point"));
    return file(big).toUtf8();
}

void TestValidation::progressPerFile()
{
    QTemporaryDir dir;
    ConversionState state;
    state.setDefaultWords();
    const QString bigPath = dir.filePath(QStringLiteral("big.txt"));
    const QString smallPath = dir.filePath(QStringLiteral("small.txt"));
    QVERIFY(writeFile(bigPath, bigExport()));
    QVERIFY(writeFile(smallPath, file({Header, dataLine("1", "A", "bob", "walk", "Point")}).toUtf8()));
    // The missing file is in the middle, so that its effect on the numbering of the files can be
    // seen.
    state.DataFiles = QStringList{bigPath, dir.filePath(QStringLiteral("missing.txt")), smallPath};

    RecordingLog log;
    ScriptedPrompter prompter;
    RecordingProgress progress;
    const CheckResult checked = ValidateFiles(state, log, prompter, progress);
    QVERIFY(!checked);
    // A file that cannot be read reports no beginning but keeps its number, so the count goes from
    // 1 of 3 to 3 of 3. The totals include the header line, and finish comes once, after all
    // files.
    QCOMPARE(progress.reports, (QStringList{"begin big.txt 10001 (1 of 3)", "begin small.txt 2 (3 of 3)", "finish"}));
    QVERIFY(progress.advances >= 3); // along the big file, and at the end of each file
    QVERIFY(!progress.backwards);
    // The last report of a file reaches its full total, here the header and one data line.
    QCOMPARE(progress.last, 2);
    QCOMPARE(sessionsOf(checked.inventories), (QStringList{"big|A|10000|0", "small|A|1|2"}));
}

void TestValidation::cancelStopsCheck_data()
{
    // The check is cancelled in the file with this number, counted from 1, once the given number
    // of lines is reached; 0 stands for the time before any file has begun.
    QTest::addColumn<int>("cancelFile");
    QTest::addColumn<qint64>("cancelLines");
    QTest::addColumn<bool>("result");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<QStringList>("begun");

    const QString stopped = QStringLiteral("*** The check was stopped.");
    QTest::newRow("before the first file") << 0 << qint64(0) << false << QStringList{stopped} << QStringList{};
    QTest::newRow("inside the first file")
        << 1 << qint64(1) << false << QStringList{stopped} << QStringList{"big.txt 1 of 2"};
    // All 10001 lines are walked, but a cancel at this point still comes before the verdict, so no
    // line says that the file is OK.
    QTest::newRow("at the end of the first file")
        << 1 << qint64(10001) << false << QStringList{stopped} << QStringList{"big.txt 1 of 2"};
    // The verdict of a file already done stays in the log; only the file in hand loses its own.
    QTest::newRow("as the last file begins") << 2 << qint64(0) << false << QStringList{"* big.txt is OK", stopped}
                                             << QStringList{"big.txt 1 of 2", "small.txt 2 of 2"};
    // There are only two files, so a cancel in the third never comes and the check runs to its
    // end.
    QTest::newRow("never") << 3 << qint64(0) << true << QStringList{"* big.txt is OK", "* small.txt is OK"}
                           << QStringList{"big.txt 1 of 2", "small.txt 2 of 2"};
}

// A cancelled check ends as a failed one: no verdict for the file in hand,
// no further file, one line that says so.
// A session's record keeps the largest values its bits hold, and refuses
// more as memory that runs out.
void TestValidation::checkedSessionKeepsItsValues()
{
    const qint64 firstLine = (qint64(1) << 39) - 1;
    const qint64 lines = (qint64(1) << 32) - 1;
    // The arguments are the file index, the value, the first line and the number of lines. The
    // value 7 is there to show that full neighbours do not spill into it.
    const CheckedSession session = CheckedSession::of((1 << 23) - 1, 7, firstLine, lines);
    // The casts give QCOMPARE two operands of the same type.
    QCOMPARE(qint64(session.firstLine), firstLine);
    QCOMPARE(int(session.sourceFile), (1 << 23) - 1);
    QCOMPARE(session.value, 7);
    QCOMPARE(qint64(session.lines), lines);
    // A copy that can be changed, since the session above is const.
    CheckedSession longer = session;
    // 2^32 needs a 33rd bit. If it were cut off, the session would seem to have 0 lines, so the
    // setter throws instead.
    QVERIFY_THROWS_EXCEPTION(std::bad_alloc, longer.setLines(lines + 1));
    // Each of these two calls has just one value that is too large, by one, so each limit is
    // tested by itself.
    QVERIFY_THROWS_EXCEPTION(std::bad_alloc, CheckedSession::of(0, 0, firstLine + 1, 0));
    QVERIFY_THROWS_EXCEPTION(std::bad_alloc, CheckedSession::of(1 << 23, 0, 1, 0));
}

void TestValidation::cancelStopsCheck()
{
    QFETCH(int, cancelFile);
    QFETCH(qint64, cancelLines);
    QFETCH(bool, result);
    QFETCH(QStringList, log);
    QFETCH(QStringList, begun);

    QTemporaryDir dir;
    ConversionState state;
    state.setDefaultWords();
    // The names have to match those in the expected log and in the list of files begun.
    state.DataFiles = QStringList{dir.filePath(QStringLiteral("big.txt")), dir.filePath(QStringLiteral("small.txt"))};
    QVERIFY(writeFile(state.DataFiles.at(0), bigExport()));
    QVERIFY(writeFile(state.DataFiles.at(1), file({Header, dataLine("1", "B", "bob", "walk", "Point")}).toUtf8()));

    for (const qsizetype splitLines : {0, 1}) { // walked whole, and in parts at once
        RecordingLog recorded;
        ScriptedPrompter prompter;
        // A new object for each pass, as it records what was begun and finished.
        CancellingProgress progress(cancelFile, cancelLines);
        CheckOptions options;
        options.splitLines = splitLines;
        QCOMPARE(ValidateFiles(state, recorded, prompter, progress, options).allOk, result);
        QCOMPARE(recorded.lines, log);
        // Files after the cancel must not even begin, also when several parts are being walked at
        // once.
        QCOMPARE(progress.begun, begun);
        // The end is reported exactly once however the check ends, even when it is cancelled
        // before the first file; otherwise a progress display could be left open.
        QCOMPARE(progress.finished, 1);
        QCOMPARE(prompter.shown, QStringList());
    }
}

void TestValidation::realSample()
{
    // The folder comes from a macro that must be a string literal, as it is joined with the rest
    // of the path when compiled.
    const QString path = QStringLiteral(TALLOWICK_SHARED_DIR "/samples/observer-export-real-1.csv");
    // The sample is optional: without it the test is reported as skipped, not failed.
    if (!QFile::exists(path))
        QSKIP("the shared sample export is not there");
    ConversionState state;
    state.setDefaultWords();
    state.DataFiles = QStringList{path};

    RecordingLog log;
    ScriptedPrompter prompter;
    NullProgress progress;
    const CheckResult checked = ValidateFiles(state, log, prompter, progress);
    QVERIFY(checked);
    const Inventories &found = checked.inventories;
    QCOMPARE(log.lines, QStringList{"* observer-export-real-1.csv is OK"});
    QCOMPARE(found.sessionCount(), 8);
    for (qsizetype k = 0; k < found.sessionCount(); ++k) {
        QCOMPARE(found.sessionFile(k), QStringLiteral("observer-export-real-1"));
        QCOMPARE(found.sessionSourceFile(k), 0);
    }
    const ColumnLayout &layout = checked.files.at(0).layout;
    // The positions belong to this sample, whose layout differs from Header. If the sample is
    // replaced, these numbers and the eight sessions have to be worked out again.
    QCOMPARE(layout.column(RoleTime), 5);     // Time_Relative_hmsf
    QCOMPARE(layout.column(RoleSession), 11); // Observation
    QCOMPARE(layout.column(RoleEventType), 16);
    QCOMPARE(layout.FirstDataLine, 2);

    // Every data line belongs to exactly one session.
    QFile sample(path);
    // The file is read a second time by plain means, so that the count does not depend on the
    // loader under test.
    QVERIFY(sample.open(QIODevice::ReadOnly | QIODevice::Text));
    // Starting at -1 takes the header out of the count of lines that are not empty.
    qint64 dataLines = -1; // the header
    while (!sample.atEnd())
        if (!sample.readLine().trimmed().isEmpty())
            ++dataLines;
    qint64 counted = 0;
    for (const CheckedSession &session : found.Sessions)
        counted += session.lines;
    // A line left out, or counted in two sessions, would make the sums differ.
    QCOMPARE(counted, dataLines);
    QVERIFY(!found.ActorCodes.isEmpty());
    QVERIFY(!found.BehaviorCodes.isEmpty());
    QVERIFY(!found.ModifierCodes.isEmpty());
}

// The program's own files chosen among the exports, as the wizard and the
// conversion write them, are named for what they are; a file that only
// looks like one of them is an export without a header line.
void TestValidation::ownFilesNamed()
{
    QTemporaryDir dir;
    ConversionState state;
    state.setDefaultWords();
    const QString day1 = dir.filePath(QStringLiteral("day1.txt"));
    QVERIFY(writeFile(day1, file({Header, dataLine("1", "A", "bob", "walk", "Point")}).toUtf8()));
    // One proper export is checked first, because the wizard tables and the conversion are built
    // from the inventories of a check.
    state.DataFiles = {day1};
    RecordingLog log;
    ScriptedPrompter prompter;
    NullProgress progress;
    const CheckResult checked = ValidateFiles(state, log, prompter, progress);
    QVERIFY(checked.allOk);
    WizardTables tables;
    // The tables have to be filled before any of the three files can be made: the session table,
    // the codes file and the conversion all take them.
    FillWizardTables(tables, checked.inventories, state);
    tables.FactorCount = 1;

    const QString sessions = dir.filePath(QStringLiteral("sessions.txt"));
    // The program's own functions make these files, so the test follows along when their format
    // changes, and a check that no longer recognises them fails here.
    QVERIFY(writeFile(sessions, CodesFileBytes(SessionTableLines(tables))));
    const QString codes = dir.filePath(QStringLiteral("codes.txt"));
    QVERIFY(writeFile(codes, CodesFileBytes(CodesFileLines(tables, LocalTimestamp()))));
    // The conversion takes the same state and inventories as the tables, so that all three
    // describe the same sessions.
    const ConversionResult converted = RunConversion(state, checked.inventories, tables, log, prompter);
    QVERIFY(converted.ok);
    const QString erx = dir.filePath(QStringLiteral("day1 erx.txt"));
    QVERIFY(SaveErxFile(erx, converted.output));
    const QString lookalike = dir.filePath(QStringLiteral("names.txt"));
    // The column titles resemble a session table, but this is not enough to be taken for one, so
    // the file must get the ordinary message about the header.
    QVERIFY(writeFile(lookalike, "File name\tSession\t# lines\r\nday1\tA\t1\r\n"));

    // The real export stays in the list to show that it still passes beside the refused files.
    state.DataFiles = {day1, sessions, codes, erx, lookalike};
    // The first check has already written to this log, so it is emptied before the second one.
    log.lines.clear();
    QVERIFY(!ValidateFiles(state, log, prompter, progress));
    // The wizard's two files come with a hint where to open them; the converted file is only named
    // for what it is.
    QCOMPARE(log.lines,
             (QStringList{"* day1.txt is OK",
                          "*** sessions.txt is a session table, not an export; open it in the wizard with "
                          "File > Open sessions...",
                          "*** codes.txt is an edited-codes file, not an export; open it in the wizard with "
                          "File > Open...",
                          "*** day1 erx.txt is a converted .erx file, not an export.",
                          "*** names.txt does not have a header line."}));
    // The same prompter served both checks and the conversion, so none of the three asked or told
    // anything.
    QCOMPARE(prompter.shown, QStringList());
}

// This main sets up a QCoreApplication but no window system, so the tests can run on a machine
// without a display.
QTEST_GUILESS_MAIN(TestValidation)
#include "tst_validation.moc"
