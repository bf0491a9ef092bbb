#include "core/app/Log.h"
#include "core/reading/FieldSplitter.h"
#include "core/reading/SourceText.h"
#include "core/roles/DataLines.h"

#include <QTest>

using Columns = QList<int>;

class TestDataLines : public QObject
{
    Q_OBJECT

private slots:
    void joinModifiers_data();
    void joinModifiers();
    void joinModifiersReusesBuffer();
    void walk_data();
    void walk();
};

void TestDataLines::joinModifiers_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<Columns>("modifierColumns");
    QTest::addColumn<QString>("codeSep");
    QTest::addColumn<QString>("code");

    QTest::newRow("underscore skips empty field") << "x,left,,fast" << Columns{2, 3, 4} << "_" << "left_fast";
    QTest::newRow("no separator") << "x,left,,fast" << Columns{2, 3, 4} << "" << "leftfast";
    QTest::newRow("first field empty") << "x,,left,fast" << Columns{2, 3, 4} << "_" << "left_fast";
    QTest::newRow("one field") << "x,left" << Columns{2} << "_" << "left";
    QTest::newRow("all empty") << "x,,," << Columns{2, 3, 4} << "_" << "";
    QTest::newRow("fields past the line's end") << "x,left" << Columns{2, 5, 6} << "_" << "left";
    QTest::newRow("blanks kept") << "x, left , fast" << Columns{2, 3} << "_" << " left _ fast";
    QTest::newRow("column order, not field order") << "x,a,b" << Columns{3, 2} << "_" << "b_a";
    QTest::newRow("another separator keeps its lead") << "x,left,fast" << Columns{2, 3} << "-" << "-left-fast";
    QTest::newRow("no modifier columns") << "x,left" << Columns{} << "_" << "";
}

void TestDataLines::joinModifiers()
{
    QFETCH(QString, line);
    QFETCH(Columns, modifierColumns);
    QFETCH(QString, codeSep);
    QFETCH(QString, code);

    ColumnLayout layout;
    layout.ModifierColumnCount = int(modifierColumns.size());
    for (int i = 0; i < modifierColumns.size(); ++i)
        layout.ModifierColumns[size_t(i + 1)] = modifierColumns.at(i);
    Fields fields;
    NullLog log;
    QVERIFY(SplitFields(line, fields, log) > 0);
    QCOMPARE(JoinModifiers(fields, layout, codeSep), code);
}

void TestDataLines::joinModifiersReusesBuffer()
{
    // The buffer form starts afresh on every line.
    ColumnLayout layout;
    layout.ModifierColumnCount = 2;
    layout.ModifierColumns[1] = 1;
    layout.ModifierColumns[2] = 2;
    const QString codeSep = QStringLiteral("_");
    Fields fields;
    NullLog log;
    QString joined;
    QVERIFY(SplitFields(u"left,fast", fields, log) == 2);
    JoinModifiers(fields, layout, codeSep, joined);
    QCOMPARE(joined, QStringLiteral("left_fast"));
    QVERIFY(SplitFields(u",", fields, log) == 2);
    JoinModifiers(fields, layout, codeSep, joined);
    QCOMPARE(joined, QString());
    QVERIFY(SplitFields(u",slow", fields, log) == 2);
    JoinModifiers(fields, layout, codeSep, joined);
    QCOMPARE(joined, QStringLiteral("slow"));
}

void TestDataLines::walk_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<int>("firstDataLine");
    QTest::addColumn<int>("sessionColumn");
    // One entry per data line met: "<line number> <+ when it starts a session> <session value>".
    QTest::addColumn<QStringList>("walked");

    QTest::newRow("sessions A A B B B A")
        << QStringList{"h", "1,A", "2,A", "3,B", "4,B", "5,B", "6,A"} << 2 << 2
        << QStringList{"2 + A", "3 A", "4 + B", "5 B", "6 B", "7 + A"};
    QTest::newRow("empty lines belong to no session")
        << QStringList{"h", "1,A", "", "2,A", "", "", "3,B", ""} << 2 << 2
        << QStringList{"2 + A", "4 A", "7 + B"};
    QTest::newRow("failed split is passed over")
        << QStringList{"h", "1,A", "2,\"B", "3,A"} << 2 << 2 << QStringList{"2 + A", "4 A"};
    QTest::newRow("blank-only line is a data line of its own session")
        << QStringList{"h", "1,A", "   ", "2,A"} << 2 << 2 << QStringList{"2 + A", "3 + ", "4 + A"};
    QTest::newRow("blanks as session value when the session is column 1")
        << QStringList{"h", "A,1", "   ", "A,2"} << 2 << 1 << QStringList{"2 + A", "3 +    ", "4 + A"};
    QTest::newRow("session values compared exactly")
        << QStringList{"h", "1,A", "2,a", "3,A ", "4,A "} << 2 << 2
        << QStringList{"2 + A", "3 + a", "4 + A ", "5 A "};
    QTest::newRow("empty first session value still starts a session")
        << QStringList{"h", "1,", "2,"} << 2 << 2 << QStringList{"2 + ", "3 "};
    QTest::newRow("vertical tab as first session value")
        << QStringList{"h", "1,\v", "2,\v", "3,A"} << 2 << 2 << QStringList{"2 + \v", "3 \v", "4 + A"};
    QTest::newRow("no data lines") << QStringList{"h", "", ""} << 2 << 2 << QStringList{};
    QTest::newRow("header on line 2") << QStringList{"title", "h", "1,A"} << 3 << 2 << QStringList{"3 + A"};
    QTest::newRow("tab-separated") << QStringList{"h", "1\tA\tx", "2\tA"} << 2 << 2
                                   << QStringList{"2 + A", "3 A"};
}

void TestDataLines::walk()
{
    QFETCH(QStringList, lines);
    QFETCH(int, firstDataLine);
    QFETCH(int, sessionColumn);
    QFETCH(QStringList, walked);

    const SourceText text = SourceText::fromLines(lines);
    NullLog log;
    ColumnLayout layout;
    layout.FirstDataLine = firstDataLine;
    layout.RoleColumns[RoleSession] = sessionColumn;
    DataLineReader walker(text, layout, QStringLiteral("_"), log);
    QStringList actual;
    while (walker.next()) {
        QCOMPARE(walker.field(RoleSession).toString(), walker.session());
        actual.append(QString::number(walker.lineNumber()) + (walker.startsSession() ? " + " : " ") +
                      walker.session());
    }
    QCOMPARE(actual, walked);
    QVERIFY(!walker.next());
}

QTEST_APPLESS_MAIN(TestDataLines)
#include "tst_datalines.moc"
