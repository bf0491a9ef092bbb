// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app/Log.h"
#include "core/reading/FieldSplitter.h"
#include "core/reading/SourceText.h"
#include "core/roles/DataLines.h"
#include "support/SourceLines.h"

#include "support/RandomLines.h"

#include <QRandomGenerator>
#include <QTest>

using Columns = QList<int>;

// Drives a DataLineReader over short texts and checks where it stops, which lines start a session
// and how modifier fields become one code. Qt Test calls joinModifiers, walk and bytesReadAsText
// once for each row of the _data slot of the same name. The tests keep to one order of calls:
// next() first, and the line's fields, session and modifiers after it returned true. The last test
// reads the same random lines from two forms of storage and compares the results.
class TestDataLines : public QObject
{
    Q_OBJECT

private slots:
    void joinModifiers_data();
    void joinModifiers();
    void joinModifiersReusesBuffer();
    void walk_data();
    void walk();
    void bytesReadAsText_data();
    void bytesReadAsText();
};

void TestDataLines::joinModifiers_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<Columns>("modifierColumns");
    QTest::addColumn<QString>("codeSep");
    QTest::addColumn<QString>("code");

    QTest::newRow("underscore skips empty field") << "x,left,,fast" << Columns{2, 3, 4} << "_"
                                                  << "left_fast";
    QTest::newRow("no separator") << "x,left,,fast" << Columns{2, 3, 4} << ""
                                  << "leftfast";
    QTest::newRow("first field empty") << "x,,left,fast" << Columns{2, 3, 4} << "_"
                                       << "left_fast";
    QTest::newRow("one field") << "x,left" << Columns{2} << "_"
                               << "left";
    QTest::newRow("all empty") << "x,,," << Columns{2, 3, 4} << "_"
                               << "";
    // Columns 5 and 6 lie past the two fields of the line and count as empty fields, so a layout
    // may name more columns than a line has.
    QTest::newRow("fields past the line's end") << "x,left" << Columns{2, 5, 6} << "_"
                                                << "left";
    QTest::newRow("blanks kept") << "x, left , fast" << Columns{2, 3} << "_"
                                 << " left _ fast";
    // The order of ModifierColumns decides: column 3 (b) is listed before column 2 (a).
    QTest::newRow("column order, not field order") << "x,a,b" << Columns{3, 2} << "_"
                                                   << "b_a";
    // A leading "_" is dropped, as the rows above expect, but with "-" the separator in front of
    // the first field stays in the code.
    QTest::newRow("another separator keeps its lead") << "x,left,fast" << Columns{2, 3} << "-"
                                                      << "-left-fast";
    QTest::newRow("no modifier columns") << "x,left" << Columns{} << "_"
                                         << "";
}

namespace {
// The data lines `lines`, read by `layout`.
struct ReadLines
{
    ReadLines(const QStringList &lines, const ColumnLayout &layout, const QString &codeSep)
        : text(TextOfLines(lines))
        , reader(text, layout, codeSep, log)
    {
    }
    // Members are built in the order they stand here, whatever the initialiser list says, so text
    // and log exist before reader is given them. Keep reader last.
    SourceText text;
    NullLog log;
    DataLineReader reader;
};
} // namespace

void TestDataLines::joinModifiers()
{
    QFETCH(QString, line);
    QFETCH(Columns, modifierColumns);
    QFETCH(QString, codeSep);
    QFETCH(QString, code);

    ColumnLayout layout;
    layout.FirstDataLine = 1;
    layout.ModifierColumnCount = int(modifierColumns.size());
    // ModifierColumns is filled from index 1, so entry i of the row goes to i + 1: Columns{3, 2}
    // sets [1] = 3 and [2] = 2.
    for (int i = 0; i < modifierColumns.size(); ++i)
        layout.ModifierColumns[size_t(i + 1)] = modifierColumns.at(i);
    ReadLines read({line}, layout, codeSep);
    QVERIFY(read.reader.next());
    // Text already in the buffer must be replaced, not added to; the rows with an empty code would
    // otherwise end as "left over".
    QString joined = QStringLiteral("left over");
    read.reader.joinModifiers(joined);
    QCOMPARE(joined, code);
}

void TestDataLines::joinModifiersReusesBuffer()
{
    // The buffer starts afresh on every line.
    ColumnLayout layout;
    layout.FirstDataLine = 1;
    layout.ModifierColumnCount = 2;
    layout.ModifierColumns[1] = 1;
    layout.ModifierColumns[2] = 2;
    // The second line has two empty fields and must clear left_fast; the third has an empty first
    // field and must give slow without a leading separator.
    ReadLines read({QStringLiteral("left,fast"), QStringLiteral(","), QStringLiteral(",slow")}, layout,
                   QStringLiteral("_"));
    QString joined;
    QVERIFY(read.reader.next());
    read.reader.joinModifiers(joined);
    QCOMPARE(joined, QStringLiteral("left_fast"));
    QVERIFY(read.reader.next());
    read.reader.joinModifiers(joined);
    QCOMPARE(joined, QString());
    QVERIFY(read.reader.next());
    read.reader.joinModifiers(joined);
    QCOMPARE(joined, QStringLiteral("slow"));
}

void TestDataLines::walk_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("firstDataLine");
    QTest::addColumn<int>("sessionColumn");
    // One entry per data line met: "<line number> <+ when it starts a session> <session value>".
    QTest::addColumn<QStringList>("walked");

    QTest::newRow("sessions A A B B B A") << QStringList{"h", "1,A", "2,A", "3,B", "4,B", "5,B", "6,A"} << 2 << 2
                                          << QStringList{"2 + A", "3 A", "4 + B", "5 B", "6 B", "7 + A"};
    QTest::newRow("empty lines belong to no session")
        << QStringList{"h", "1,A", "", "2,A", "", "", "3,B", ""} << 2 << 2 << QStringList{"2 + A", "4 A", "7 + B"};
    QTest::newRow("failed split is passed over")
        << QStringList{"h", "1,A", "2,\"B", "3,A"} << 2 << 2 << QStringList{"2 + A", "4 A"};
    // Three blanks are one field, so column 2 is missing and the session value is empty, which
    // differs from A.
    QTest::newRow("blank-only line is a data line of its own session")
        << QStringList{"h", "1,A", "   ", "2,A"} << 2 << 2 << QStringList{"2 + A", "3 + ", "4 + A"};
    QTest::newRow("blanks as session value when the session is column 1")
        << QStringList{"h", "A,1", "   ", "A,2"} << 2 << 1 << QStringList{"2 + A", "3 +    ", "4 + A"};
    QTest::newRow("session values compared exactly")
        << QStringList{"h", "1,A", "2,a", "3,A ", "4,A "} << 2 << 2 << QStringList{"2 + A", "3 + a", "4 + A ", "5 A "};
    // Merely comparing with an empty start value would miss this session: the first data line
    // starts one whatever its value.
    QTest::newRow("empty first session value still starts a session")
        << QStringList{"h", "1,", "2,"} << 2 << 2 << QStringList{"2 + ", "3 "};
    QTest::newRow("vertical tab as first session value")
        << QStringList{"h", "1,\v", "2,\v", "3,A"} << 2 << 2 << QStringList{"2 + \v", "3 \v", "4 + A"};
    QTest::newRow("no data lines") << QStringList{"h", "", ""} << 2 << 2 << QStringList{};
    QTest::newRow("header on line 2") << QStringList{"title", "h", "1,A"} << 3 << 2 << QStringList{"3 + A"};
    // The reader is given no separator here, yet splits these lines at their tabs.
    QTest::newRow("tab-separated") << QStringList{"h", "1\tA\tx", "2\tA"} << 2 << 2 << QStringList{"2 + A", "3 A"};
}

void TestDataLines::walk()
{
    QFETCH(QStringList, lines);
    QFETCH(int, firstDataLine);
    QFETCH(int, sessionColumn);
    QFETCH(QStringList, walked);

    const SourceText text = TextOfLines(lines);
    NullLog log;
    ColumnLayout layout;
    layout.FirstDataLine = firstDataLine;
    layout.RoleColumns[RoleSession] = sessionColumn;
    DataLineReader walker(text, layout, QStringLiteral("_"), log);
    QStringList actual;
    while (walker.next()) {
        QCOMPARE(walker.field(RoleSession).toString(), walker.session());
        actual.append(QString::number(walker.lineNumber()) + (walker.startsSession() ? " + " : " ") + walker.session());
    }
    QCOMPARE(actual, walked);
    // Asking again at the end must stay false and not start over.
    QVERIFY(!walker.next());
}

namespace {

// What a reader makes of every data line: its number, whether it starts a
// session, the session, every role's field and the joined modifiers.
QStringList readAll(const SourceText &text, const ColumnLayout &layout, char16_t separator, QStringList &log)
{
    RecordingLog recorded;
    DataLineReader reader(text, layout, QStringLiteral("_"), recorded, separator);
    QStringList lines;
    // One buffer serves the whole read, so joinModifiers must clear what the line before left in
    // it.
    QString joined;
    while (reader.next()) {
        QString line = QString::number(reader.lineNumber()) + (reader.startsSession() ? " + " : " ") + reader.session();
        for (int role = 1; role <= RoleCount; ++role)
            line += u'|' + reader.field(Role(role)).toString();
        reader.joinModifiers(joined);
        lines.append(line + u'|' + joined);
    }
    log = recorded.lines;
    return lines;
}

} // namespace

void TestDataLines::bytesReadAsText_data()
{
    QTest::addColumn<QChar>("separator");
    QTest::newRow("commas") << QChar(u',');
    QTest::newRow("semicolons") << QChar(u';');
}

// Lines kept as bytes are split as bytes and decoded field by field; a text
// kept a QString a line (one character no single-byte page holds makes it
// so) is read as text. Both readings of random lines agree line by line and
// field by field, and log the same.
void TestDataLines::bytesReadAsText()
{
    QFETCH(QChar, separator);
    ColumnLayout layout;
    layout.FirstDataLine = 2;
    layout.RoleColumns[RoleTime] = 1;
    layout.RoleColumns[RoleSession] = 2;
    layout.RoleColumns[RoleActor] = 3;
    layout.RoleColumns[RoleBehavior] = 4;
    layout.RoleColumns[RoleEventType] = 6;
    layout.RoleColumns[RoleComment] = 7;
    layout.ModifierColumnCount = 2;
    layout.ModifierColumns[1] = 5;
    layout.ModifierColumns[2] = 8;

    // Quotes, tabs and both separators can land inside fields, so lines may split in odd places or
    // fail to split; the characters beyond ASCII make the decoding of bytes count.
    const QStringList pieces{"a",  "B",    "\u00e9", "\u00ff", "\u00a3", "",       " ",
                             "\"", "\"\"", "\t",     ",",      ";",      "\u000b", "1.5"};
    QRandomGenerator random(23);
    QStringList lines{"header"};
    for (int line = 0; line < 3000; ++line)
        lines.append(RandomLine(random, pieces, random.bounded(10), separator, 4));
    const SourceText asBytes = TextOfLines(lines);
    // Without this check and the one on asText, both readings could take the same path and agree
    // for nothing.
    QVERIFY(asBytes.keepsBytes());
    // The last line holds a character beyond the ANSI page: every line is
    // then kept as text. It is compared no further.
    const SourceText asText = TextOfLines(QStringList(lines) << QStringLiteral("\u4e00"));
    QVERIFY(!asText.keepsBytes());

    QStringList bytesLog;
    QStringList textLog;
    const QStringList fromBytes = readAll(asBytes, layout, separator.unicode(), bytesLog);
    QStringList fromText = readAll(asText, layout, separator.unicode(), textLog);
    // Guards against two nearly empty results that agree: more than 1000 of the 3000 lines must be
    // read as data.
    QVERIFY(fromBytes.size() > 1000);
    // The extra last line is one field of data, hence one entry more in fromText; it is removed
    // before the lists are compared.
    QCOMPARE(fromText.size(), fromBytes.size() + 1);
    fromText.removeLast();
    QCOMPARE(fromBytes, fromText);
    QCOMPARE(bytesLog, textLog);
}

QTEST_APPLESS_MAIN(TestDataLines)
#include "tst_datalines.moc"
