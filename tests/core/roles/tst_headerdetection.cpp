// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app/ConversionState.h"
#include "core/app/Log.h"
#include "core/reading/SourceText.h"
#include "core/roles/HeaderDetection.h"
#include "support/SourceLines.h"

#include "support/RandomLines.h"

#include <QTest>

using Columns = QList<int>;

namespace {

// The columns of a search that found no header.
const Columns NoRoles{0, 0, 0, 0, 0, 0, 0};
const Columns NoModifiers;

// The outcome as the rows give it: the header's line number, -1 for none,
// -2 for a header on the last line.
int outcomeNumber(const HeaderSearch &search)
{
    // Line numbers count from 1, so the negative numbers cannot be mistaken for one.
    switch (search.outcome) {
    case HeaderSearch::Outcome::Found:
        return search.headerLine;
    case HeaderSearch::Outcome::NoHeader:
        return -1;
    case HeaderSearch::Outcome::NoDataLine:
        return -2;
    }
    return 0;
}

QString joined(const QStringList &fields)
{
    return fields.join(QLatin1Char(','));
}

// A header line of `count` headings, the ones given placed at their field
// numbers and the others named "x<k>".
QString headerOf(int count, const QMap<int, QString> &placed)
{
    QStringList fields;
    // Fields count from 1, as the columns of a layout do: a header of 10 with nothing placed at 7
    // and 8 gets x7 and x8 there.
    for (int k = 1; k <= count; ++k)
        fields.append(placed.value(k, QStringLiteral("x%1").arg(k)));
    return joined(fields);
}

} // namespace

// Runs FindHeader on short texts and checks the line it picks and the layout it fills. Each
// findHeader row gives the lines, the words to look for and the expected columns; the test copies
// the words into a ConversionState, searches, and compares the layout slot by slot.
// bytesReadAsText has no expected columns: it runs the search on the same random lines in both
// forms of storage and lets each result check the other.
class TestHeaderDetection : public QObject
{
    Q_OBJECT

private slots:
    void findHeader_data();
    void findHeader();
    void bytesReadAsText_data();
    void bytesReadAsText();
};

void TestHeaderDetection::findHeader_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("roleWords");   // empty: the dialog's defaults
    QTest::addColumn<QStringList>("headerWords"); // empty: the dialog's defaults
    QTest::addColumn<int>("result");
    QTest::addColumn<Columns>("roles");     // RoleColumns 1..7
    QTest::addColumn<Columns>("modifiers"); // ModifierColumns in use
    // Counts the headings that match, which can exceed the columns kept in modifiers (12 against
    // 10 in the last row).
    QTest::addColumn<int>("modifierHeadings");

    const QString observer =
        QStringLiteral("Time_Relative_hms,Observation,Subject,Behavior,Modifier_1,Modifier_2,Event_Type,Comment");
    const QString data = QStringLiteral("1.5,obs,bob,walk,left,fast,State start,");
    // In role order: time, observation, subject, behavior, modifier, type, comment. The fifth
    // entry is the first modifier column, 5; type is 7 and comment 8 because Modifier_2 takes
    // column 6.
    const Columns observerRoles{1, 2, 3, 4, 5, 7, 8};
    const Columns observerModifiers{5, 6};
    const QStringList defaults;

    QTest::newRow("title, empty line, header on line 3")
        << QStringList{"Observation export", "", observer, data, data} << defaults << defaults << 3 << observerRoles
        << observerModifiers << 2;
    QTest::newRow("header on line 1") << QStringList{observer, data} << defaults << defaults << 1 << observerRoles
                                      << observerModifiers << 2;
    // A header with no line after it has its own outcome and leaves the layout empty, though its
    // headings match.
    QTest::newRow("header is the last line")
        << QStringList{"Observation export", observer} << defaults << defaults << -2 << NoRoles << NoModifiers << 0;
    QTest::newRow("header followed only by empty lines")
        << QStringList{observer, "", ""} << defaults << defaults << 1 << observerRoles << observerModifiers << 2;
    // The three words are there, but the line has two fields; the row after next has them in one
    // field of three and is a header.
    QTest::newRow("two fields are never a header") << QStringList{"Time_Relative Behavior,Type", data} << defaults
                                                   << defaults << -1 << NoRoles << NoModifiers << 0;
    QTest::newRow("two tab fields are never a header") << QStringList{"Time_Relative\tBehavior Type", data} << defaults
                                                       << defaults << -1 << NoRoles << NoModifiers << 0;
    QTest::newRow("three words in one field of three")
        << QStringList{"Time_Relative Behavior Type,a,b", data} << defaults << defaults << 1
        << Columns{1, 0, 0, 1, 0, 1, 0} << Columns{} << 0;
    // The first line that matches wins, even if a later one fills more roles. Time stays 0: the
    // header word is found in "time", the default role word is not.
    QTest::newRow("preamble with the three words wins")
        << QStringList{"time,behavior,type notes", observer, data} << defaults << defaults << 1
        << Columns{0, 0, 0, 2, 0, 3, 0} << Columns{} << 0;
    QTest::newRow("line whose split fails is never a header")
        << QStringList{"Time,Behavior,\"Type", observer, data} << defaults << defaults << 2 << observerRoles
        << observerModifiers << 2;
    QTest::newRow("capitals match") << QStringList{"TIME_RELATIVE,OBSERVATION,BEHAVIOR,EVENT_TYPE", data} << defaults
                                    << defaults << 1 << Columns{1, 2, 0, 3, 0, 4, 0} << Columns{} << 0;
    // Matching ignores the case of A to Z but not of É, so column 4 is passed over and comment
    // gets 5.
    QTest::newRow("capital E acute is not lower-cased")
        << QStringList{QStringLiteral("Time_Relative,Behavior,Type,Comment\u00c9,Comment\u00e9"), data}
        << QStringList{"time_relative",
                       "observation",
                       "subject",
                       "behavior",
                       "modifier",
                       "type",
                       QStringLiteral("comment\u00e9")}
        << defaults << 1 << Columns{1, 0, 0, 2, 0, 3, 5} << Columns{} << 0;
    // The time word also occurs in column 1, but with an f after it. A time word ending in hms is
    // not matched there, so column 2 is taken.
    QTest::newRow("hms word skips a heading ending in hmsf")
        << QStringList{"Time_Relative_hmsf,Time_Relative_hms,Behavior,Type", data}
        << QStringList{"time_relative_hms", "observation", "subject", "behavior", "modifier", "type", "comment"}
        << defaults << 1 << Columns{2, 0, 0, 3, 0, 4, 0} << Columns{} << 0;
    QTest::newRow("default time word takes the hmsf heading")
        << QStringList{"Time_Relative_hmsf,Time_Relative_hms,Behavior,Type", data} << defaults << defaults << 1
        << Columns{1, 0, 0, 3, 0, 4, 0} << Columns{} << 0;
    // In "Time hmsx" hms is followed by x, so the time role goes on to column 4, while the header
    // word time is still met by column 1.
    QTest::newRow("time word hms alone") << QStringList{"Time hmsx,Behavior,Type,abc_hms", data}
                                         << QStringList{"hms",      "observation", "subject", "behavior",
                                                        "modifier", "type",        "comment"}
                                         << defaults << 1 << Columns{4, 0, 0, 2, 0, 3, 0} << Columns{} << 0;
    // Behavior_hmsf matches behavior_hms in spite of the trailing f: the behavior role takes a
    // heading that merely holds its word.
    QTest::newRow("hms rule is for the time role only")
        << QStringList{"Time,Behavior_hmsf,Type", data}
        << QStringList{"time", "observation", "subject", "behavior_hms", "modifier", "type", "comment"} << defaults << 1
        << Columns{1, 0, 0, 2, 0, 3, 0} << Columns{} << 0;
    // An empty role word must leave the role without a column; as a plain search text it would
    // match the first heading.
    QTest::newRow("no comment heading, empty actor word")
        << QStringList{"Time_Relative,Observation,Subject,Behavior,Event_Type", data}
        << QStringList{"time_relative", "observation", "", "behavior", "modifier", "type", "comment"} << defaults << 1
        << Columns{1, 2, 0, 4, 0, 5, 0} << Columns{} << 0;
    QTest::newRow("modifier columns 5, 9 and 10")
        << QStringList{headerOf(10,
                                {{1, "Time_Relative"},
                                 {2, "Observation"},
                                 {3, "Subject"},
                                 {4, "Behavior"},
                                 {5, "Modifier_1"},
                                 {6, "Event_Type"},
                                 {9, "Modifier_2"},
                                 {10, "Modifier_3"}}),
                       data}
        << defaults << defaults << 1 << Columns{1, 2, 3, 4, 5, 6, 0} << Columns{5, 9, 10} << 3;
    // Comment in column 51 and Observation in column 55 stay 0, while Behavior in column 50 is
    // still found.
    QTest::newRow("sixty headings: only 1 to 50 searched")
        << QStringList{headerOf(60,
                                {{1, "Time_Relative"},
                                 {2, "Event_Type"},
                                 {50, "Behavior"},
                                 {51, "Comment"},
                                 {55, "Observation"}}),
                       data}
        << defaults << defaults << 1 << Columns{1, 0, 0, 50, 0, 2, 0} << Columns{} << 0;
    QTest::newRow("empty list") << QStringList{} << defaults << defaults << -1 << NoRoles << NoModifiers << 0;
    // An empty header word does not match everything, it matches nothing: the observer line, a
    // header by the default words, is not taken.
    QTest::newRow("empty header word: no header")
        << QStringList{observer, data} << defaults << QStringList{"time", "", "type"} << -1 << NoRoles << NoModifiers
        << 0;
    QTest::newRow("header word with a blank")
        << QStringList{"Time,Behavior,Type", "Time, Behavior,Type", data} << defaults
        << QStringList{"time", " behavior", "type"} << 2 << Columns{0, 0, 0, 2, 0, 3, 0} << Columns{} << 0;

    QMap<int, QString> twelve{{1, "Time_Relative"}, {2, "Behavior"}, {3, "Event_Type"}};
    // Modifier_1 stands in column 4 and Modifier_12 in column 15. The first ten, columns 4 to 13,
    // are kept, and the count still says 12.
    for (int k = 4; k <= 15; ++k)
        twelve.insert(k, QStringLiteral("Modifier_%1").arg(k - 3));
    QTest::newRow("more than ten modifier headings")
        << QStringList{headerOf(15, twelve), data} << defaults << defaults << 1 << Columns{1, 0, 0, 2, 4, 3, 0}
        << Columns{4, 5, 6, 7, 8, 9, 10, 11, 12, 13} << 12;
}

void TestHeaderDetection::findHeader()
{
    QFETCH(QStringList, lines);
    QFETCH(QStringList, roleWords);
    QFETCH(QStringList, headerWords);
    QFETCH(int, result);
    QFETCH(Columns, roles);
    QFETCH(Columns, modifiers);
    QFETCH(int, modifierHeadings);

    ConversionState state;
    state.setDefaultWords();
    // An empty list keeps the default words. Roles count from 1 and the row's list from 0, hence
    // role - 1; a list that is given must hold all seven words.
    for (int role = RoleTime; role <= RoleComment && !roleWords.isEmpty(); ++role)
        state.RoleWords[role] = roleWords.at(role - 1);
    for (int word = HeaderTime; word <= HeaderType && !headerWords.isEmpty(); ++word)
        state.HeaderWords[word] = headerWords.at(word - 1);

    RecordingLog log;
    const HeaderSearch search = FindHeader(TextOfLines(lines), state, log);
    QCOMPARE(outcomeNumber(search), result);
    const ColumnLayout &layout = search.layout;
    // Data starts right below the header, whether or not that line is empty: header 1 followed by
    // empty lines gives 2. With no header, or none with a line after it, the field stays 0.
    QCOMPARE(layout.FirstDataLine, result > 0 ? result + 1 : 0);

    Columns actualRoles;
    for (int role = RoleTime; role <= RoleComment; ++role)
        actualRoles.append(layout.RoleColumns[role]);
    QCOMPARE(actualRoles, roles);
    Columns actualModifiers;
    for (int i = 1; i <= layout.ModifierColumnCount; ++i)
        actualModifiers.append(layout.ModifierColumns[i]);
    QCOMPARE(actualModifiers, modifiers);
    // Slots past the count must be 0, so nothing stale is left for code that reads the whole
    // array.
    for (int i = layout.ModifierColumnCount + 1; i <= MaxModifierColumns; ++i)
        QCOMPARE(layout.ModifierColumns[i], 0);
    // The role's column and the modifier list both record the first modifier and must agree on it.
    if (!modifiers.isEmpty() && result > 0)
        QCOMPARE(layout.column(RoleModifier), modifiers.first());
    QCOMPARE(layout.ModifierHeadings, modifierHeadings);
}

void TestHeaderDetection::bytesReadAsText_data()
{
    QTest::addColumn<QChar>("separator");
    // An empty time word keeps the default; the third row sets one ending in hms to put its
    // special rule to both readings.
    QTest::addColumn<QString>("timeWord");
    QTest::newRow("commas") << QChar(u',') << QString();
    QTest::newRow("semicolons") << QChar(u';') << QString();
    QTest::newRow("time word ending in hms") << QChar(u',') << QStringLiteral("time_relative_hms");
}

// Lines kept as bytes are searched for the header from their bytes; the same
// lines kept as text (a line no single page holds makes every line text) give
// the same header, columns and log, on made-up lines of headings in any
// case, quotes, separators and too many fields.
void TestHeaderDetection::bytesReadAsText()
{
    QFETCH(QChar, separator);
    QFETCH(QString, timeWord);
    ConversionState state;
    state.setDefaultWords();
    state.CsvSeparator = separator.unicode();
    if (!timeWord.isEmpty())
        state.RoleWords[RoleTime] = timeWord;
    const QStringList pieces = {"Time_Relative_hmsf",
                                "TIME_Relative_HMS",
                                "Time",
                                "TIME_Relative",
                                "_hms",
                                "hmsF",
                                "Behavior",
                                "behaviour",
                                "Event_TYPE",
                                "type",
                                "Observation",
                                "Subject",
                                "Modifier",
                                "modifier_2",
                                "Comment",
                                "\"",
                                "\"\"",
                                ",",
                                ";",
                                "x",
                                "\u00e9t\u00e9",
                                " "};
    // A fixed seed makes the same 3000 texts on each run, so a failure can be repeated.
    QRandomGenerator random(1515);
    for (int file = 0; file < 3000; ++file) {
        QStringList lines;
        // One to four lines. About one line in eight may have up to 60 fields, past the 50
        // headings searched; the others have at most 12 asked for.
        for (int count = 1 + random.bounded(4); count > 0; --count)
            lines.append(
                RandomLine(random, pieces, 1 + random.bounded(random.bounded(8) == 0 ? 60 : 12), separator, 4));
        // A last line of no header either way: one the page holds, or one it
        // does not (every line is then kept as text).
        const SourceText asBytes = TextOfLines(lines + QStringList{QStringLiteral("x")});
        const SourceText asText = TextOfLines(lines + QStringList{QStringLiteral("一")});
        // The comparison means nothing unless the two texts really are kept in different forms.
        QVERIFY(asBytes.keepsBytes());
        QVERIFY(!asText.keepsBytes());
        RecordingLog bytesLog;
        RecordingLog textLog;
        const HeaderSearch fromBytes = FindHeader(asBytes, state, bytesLog);
        const HeaderSearch fromText = FindHeader(asText, state, textLog);
        // Shown on failure, since the random lines appear nowhere else.
        const QString where = lines.join(u'\n');
        QVERIFY2(fromBytes.outcome == fromText.outcome && fromBytes.headerLine == fromText.headerLine,
                 qPrintable(where));
        QVERIFY2(fromBytes.layout == fromText.layout, qPrintable(where));
        QCOMPARE(bytesLog.lines, textLog.lines);
    }
}

QTEST_APPLESS_MAIN(TestHeaderDetection)
#include "tst_headerdetection.moc"
