// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app/Log.h"
#include "core/reading/AnsiCodePage.h"
#include "core/reading/FieldSplitter.h"

#include <QtTest>

// Cutting lines into fields by tab rules and by comma rules.
class TestFieldSplitter : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls these slots itself and runs the one with the suffix _data first, to fill the
    // table whose rows then drive its partner. A slot without such a partner runs once.
    void split_data();
    void split();
    void entriesPastCountAreEmptied();
    void tabRulesAlone_data();
    void tabRulesAlone();
    void scanMatchesRules_data();
    void scanMatchesRules();
    void bytesSplitAsUnits_data();
    void bytesSplitAsUnits();
    void bytesScanAsUnits_data();
    void bytesScanAsUnits();
};

namespace {

// Lines are written with Q for a double quote and T for a tab, so that the
// rows read like the cases they stand for.
QString Unescape(QString text)
{
    // Every capital Q and T is replaced, so a row passed through here cannot hold either letter as
    // plain text. The text QaQQbQ becomes "a""b".
    return text.replace(u'Q', u'"').replace(u'T', u'\t');
}

// Numbered(3) gives f1, f2, f3. The list counts from 0 while the splitter's fields count from 1,
// so field i is compared with entry i - 1.
QStringList Numbered(int count, const QString &prefix = QStringLiteral("f"))
{
    QStringList fields;
    for (int i = 1; i <= count; ++i)
        fields.append(prefix + QString::number(i));
    return fields;
}

// The messages are compared character for character with what the splitter logs, so a changed
// wording there must be changed here too. The log is expected to hold the message and then the
// whole line as a second entry.
const QString MoreThan50 = QStringLiteral("*** More than 50items; excess ignored.");
const QString NoClosingQuote = QStringLiteral("*** No closing \" or no comma after closing \"; line ignored.");
const QString NoClosingQuoteSemicolon =
    QStringLiteral("*** No closing \" or no semicolon after closing \"; line ignored.");

} // namespace

// bytesSplitAsUnits_data fills its table from here as well and fetches the columns line and
// separator, so renaming either breaks that test too.
void TestFieldSplitter::split_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("fields");
    QTest::addColumn<QStringList>("log");
    QTest::addColumn<QChar>("separator");

    // A negative count alone decides that a message is expected, worded for the separator. Rows
    // that run past 50 fields log something else with a positive count, so they are written out
    // below without this helper.
    auto row = [](const char *name, const QString &line, int count, const QStringList &fields, QChar separator = u',') {
        const QString real = Unescape(line);
        QStringList log;
        if (count < 0)
            log = QStringList{separator == u';' ? NoClosingQuoteSemicolon : NoClosingQuote, real};
        // Expected fields use the same notation as the line: aQb stands for a"b.
        QStringList realFields;
        for (const QString &field : fields)
            realFields.append(Unescape(field));
        QTest::newRow(name) << real << count << realFields << log << separator;
    };
    row("a,b", "a,b", 2, {"a", "b"});
    row("trailing comma", "a,", 2, {"a", ""});
    row("empty line", "", 1, {""});
    row("two commas", ",,", 3, {"", "", ""});
    row("quoted then plain", "QaQ,b", 2, {"a", "b"});
    row("quoted comma", "Qa,bQ,c", 2, {"a,b", "c"});
    // The outer quotes fall away and the inner pair becomes one: "a""b" gives a"b.
    row("doubled quote inside", "QaQQbQ", 1, {"aQb"});
    row("only a doubled quote", "QQQQ", 1, {"Q"});
    row("empty quoted", "QQ,x", 2, {"", "x"});
    row("quoted then trailing comma", "QaQ,", 2, {"a", ""});
    // Of the three quotes after a, the first two stand for one literal quote and the third closes
    // the field.
    row("doubled quote before closing", "x,QaQQQ,y", 3, {"x", "aQ", "y"});
    row("quote inside unquoted", "aQb,c", 2, {"aQb", "c"});
    // A quote opens a quoted field only as the field's very first character. After a blank it is
    // plain text and is kept.
    row("blank before quote", "a, QbQ", 2, {"a", " QbQ"});
    row("blank after closing quote", "QaQ b", -1, {});
    row("text after closing quote", "a,QbQc", -1, {});
    row("no closing quote", "Qab", -1, {});
    row("tab", "aTb", 2, {"a", "b"});
    row("trailing tab", "aT", 2, {"a", ""});
    row("only a tab", "T", 2, {"", ""});
    // One tab anywhere switches the whole line to tab rules, so the comma and the quotes after it
    // stay in the field.
    row("tab makes quotes plain", "aTQbQ,c", 2, {"a", "QbQ,c"});
    row("tab inside quotes", "Qa,TbQ,c", 2, {"Qa,", "bQ,c"});
    row("never trimmed", " a , QbQ ", 2, {" a ", " QbQ "});
    row("never trimmed, tabs", " a T b ", 2, {" a ", " b "});
    row("doubled quotes after closing untouched", "QaQ,bQQc", 2, {"a", "bQQc"});
    // The comma lies inside the quotes that are still open, so it ends no field and the line is
    // rejected.
    row("unclosed quote ending in comma", "Qa,", -1, {});
    // The two quotes at the end are read as one literal quote, which leaves none to close the
    // field.
    row("doubled quotes then unclosed", "QaQQ", -1, {});

    // Exports of European locales put a semicolon where the rules say comma.
    row("semicolon: a;b", "a;b,c", 2, {"a", "b,c"}, u';');
    row("semicolon: commas are plain", "a,b", 1, {"a,b"}, u';');
    row("semicolon: trailing semicolon", "a;", 2, {"a", ""}, u';');
    row("semicolon: quoted semicolon", "Qa;bQ;c", 2, {"a;b", "c"}, u';');
    row("semicolon: doubled quote before closing", "x;QaQQQ;y", 3, {"x", "aQ", "y"}, u';');
    row("semicolon: comma after closing quote", "QaQ,b", -1, {}, u';');
    row("semicolon: no closing quote", "Qa;b", -1, {}, u';');
    row("semicolon: tab line split by tabs", "a;bTc,d", 2, {"a;b", "c,d"}, u';');

    const QStringList fifty = Numbered(50);
    const QChar comma = u',';
    // Fifty fields are the most that fit without a message. One more separator, as in the rows
    // below, is already excess.
    QTest::newRow("exactly 50 fields") << fifty.join(u',') << 50 << fifty << QStringList{} << comma;
    QTest::newRow("exactly 50 tab fields") << fifty.join(u'\t') << 50 << fifty << QStringList{} << comma;
    // The trailing comma opens an empty 51st field. Though empty it counts as excess: the result
    // is 51, and the first fifty fields are kept.
    const QString withComma = fifty.join(u',') + u',';
    QTest::newRow("50 fields and a trailing comma")
        << withComma << 51 << fifty << QStringList{MoreThan50, withComma} << comma;
    const QString withTab = fifty.join(u'\t') + u'\t';
    QTest::newRow("50 fields and a trailing tab")
        << withTab << 51 << fifty << QStringList{MoreThan50, withTab} << comma;
    const QString sixty = Numbered(60).join(u',');
    QTest::newRow("60 fields") << sixty << 51 << fifty << QStringList{MoreThan50, sixty} << comma;
    const QString sixtyBySemicolons = Numbered(60).join(u';');
    QTest::newRow("60 fields by semicolons")
        << sixtyBySemicolons << 51 << fifty << QStringList{MoreThan50, sixtyBySemicolons} << QChar(u';');
    // The prefix brings the opening quote and the joint the closing one, giving "q1","q2" and so
    // on, with the last closing quote added at the end.
    const QString quotedSixty = Numbered(60, QStringLiteral("\"q")).join(QStringLiteral("\",")) + QStringLiteral("\"");
    QTest::newRow("60 quoted fields") << quotedSixty << 51 << Numbered(50, QStringLiteral("q"))
                                      << QStringList{MoreThan50, quotedSixty} << comma;
    // An unclosed quote rejects the line even past the limit: -1 wins over the message about
    // excess items.
    const QString unclosed = fifty.join(u',') + QStringLiteral(",\"x");
    QTest::newRow("50 fields then an unclosed quote")
        << unclosed << -1 << QStringList{} << QStringList{NoClosingQuote, unclosed} << comma;
    // Here the 51st field does get its closing quote, so the line counts as too long, not as
    // malformed, whatever follows that quote.
    const QString badAfter51 = fifty.join(u',') + QStringLiteral(",\"x\"y");
    QTest::newRow("51st quoted field with junk after it")
        << badAfter51 << 51 << fifty << QStringList{MoreThan50, badAfter51} << comma;
}

void TestFieldSplitter::split()
{
    QFETCH(QString, line);
    QFETCH(int, count);
    QFETCH(QStringList, fields);
    QFETCH(QStringList, log);
    QFETCH(QChar, separator);

    Fields result;
    RecordingLog recorded;
    QCOMPARE(SplitFields(line, result, recorded, separator.unicode()), count);
    QCOMPARE(recorded.lines, log);
    // For a rejected line only the count and the log are checked; what the fields then hold is
    // left open.
    if (count < 0)
        return;
    QStringList stored;
    // The count is 51 for a line that is too long, but only MaxFields entries exist, so the loop
    // must stop there.
    for (int i = 1; i <= qMin(count, MaxFields); ++i)
        stored.append(result.text(i));
    QCOMPARE(stored, fields);
    for (int i = count + 1; i <= MaxFields; ++i)
        QVERIFY(result[i].isEmpty());
}

namespace {

// The line split again as the bytes of the identity page (which holds every
// character of the rows) gives the same count, fields and log.
void compareWithBytes(const QString &line, QChar separator)
{
    // Latin-1 has no byte for such characters, so toLatin1 would change the line. Rows with them
    // pass here without being compared.
    if (std::any_of(line.cbegin(), line.cend(), [](QChar c) { return c.unicode() > 0xFF; }))
        return;
    Fields units;
    RecordingLog unitsLog;
    const int count = SplitFields(line, units, unitsLog, separator.unicode());
    const QByteArray bytes = line.toLatin1();
    ByteFields fromBytes;
    RecordingLog bytesLog;
    // The separator fits into a char because the tables use only comma and semicolon. A failed
    // QCOMPARE returns from this helper alone, so the calling test goes on.
    QCOMPARE(SplitFields(bytes, fromBytes, bytesLog, CodePage::latin1(), char(separator.unicode())), count);
    QCOMPARE(bytesLog.lines, unitsLog.lines);
    for (int i = 1; i <= MaxFields; ++i)
        QCOMPARE(QString::fromLatin1(fromBytes[i]), units[i].toString());
}

} // namespace

// Every row of `split` and of `scanMatchesRules`, over bytes.
void TestFieldSplitter::bytesSplitAsUnits_data()
{
    split_data();
}

void TestFieldSplitter::bytesSplitAsUnits()
{
    QFETCH(QString, line);
    QFETCH(QChar, separator);
    compareWithBytes(line, separator);
}

void TestFieldSplitter::bytesScanAsUnits_data()
{
    // This table has no expected count or fields; the split over units serves as the expectation
    // for the bytes.
    scanMatchesRules_data();
}

void TestFieldSplitter::bytesScanAsUnits()
{
    QFETCH(QString, line);
    QFETCH(QChar, separator);
    // The line is compared unshifted first. With the shifts of 1 to 15 that follow, each separator
    // falls once on every position within a sixteen-byte step.
    compareWithBytes(line, separator);
    // Sixteen bytes are scanned at a time: the same lines moved by one to fifteen.
    for (int shift = 1; shift < 16; ++shift)
        compareWithBytes(QString(shift, u'x') + line, separator);
}

void TestFieldSplitter::entriesPastCountAreEmptied()
{
    // One object serves all three calls, whose counts fall from 4 to 2 to 1, so that each call has
    // leftovers of the one before to clear.
    Fields fields;
    NullLog log;
    QCOMPARE(SplitFields(QStringLiteral("a,\"b\"\"c\",d,e"), fields, log), 4);
    QCOMPARE(fields.text(2), QStringLiteral("b\"c"));
    QCOMPARE(SplitFields(QStringLiteral("x\ty"), fields, log), 2);
    QCOMPARE(fields.text(1), QStringLiteral("x"));
    QCOMPARE(fields.text(2), QStringLiteral("y"));
    QVERIFY(fields[3].isEmpty());
    QVERIFY(fields[4].isEmpty());
    // A null string is split like an empty line: it is one empty field, not none.
    QCOMPARE(SplitFields(QString(), fields, log), 1);
    QVERIFY(fields[1].isEmpty());
    QVERIFY(fields[2].isEmpty());
}

// There is no log column, since SplitTabFields takes no log and reports excess through its count
// of 51 alone.
void TestFieldSplitter::tabRulesAlone_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<int>("count");
    QTest::addColumn<QStringList>("fields");

    QTest::newRow("no tab: one field, commas and quotes plain")
        << QStringLiteral("\"a\",b") << 1 << QStringList{"\"a\",b"};
    QTest::newRow("empty line") << QString() << 1 << QStringList{""};
    QTest::newRow("two tabs") << QStringLiteral("a\t\t") << 3 << QStringList{"a", "", ""};
    QTest::newRow("60 fields") << Numbered(60).join(u'\t') << 51 << Numbered(50);
}

// Called directly, the tab rules neither empty the fields first nor log.
void TestFieldSplitter::tabRulesAlone()
{
    QFETCH(QString, line);
    QFETCH(int, count);
    QFETCH(QStringList, fields);

    Fields result;
    // The fields are filled with f1 to f50 first, so that an entry the second call leaves alone
    // can be told from one it wrote as empty.
    const QString earlier = Numbered(50).join(u'\t');
    QCOMPARE(SplitTabFields(earlier, result), 50);
    QCOMPARE(SplitTabFields(line, result), count);
    for (int i = 1; i <= MaxFields; ++i) {
        // For the row with two tabs, entry 1 is a, entries 2 and 3 were written as empty, and
        // entry 4 must still be f4.
        const QString expected = i <= fields.size() ? fields[i - 1] : QStringLiteral("f%1").arg(i);
        QCOMPARE(result.text(i), expected);
    }
}

void TestFieldSplitter::scanMatchesRules_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QChar>("separator");

    // SplitFields scans eight units at a time for commas, tabs and quotes;
    // separators are put on both sides of those steps and in the tail after them.
    const QChar comma = u',';
    const QChar semicolon = u';';
    // The commas stand at positions 7, 9 and 17, counted from 0: the last unit of the first step,
    // inside the second step, and in the tail.
    QTest::newRow("commas at the ends of a step") << QStringLiteral("abcdefg,h,ijklmno,p") << comma;
    QTest::newRow("only commas") << QString(17, u',') << comma;
    QTest::newRow("comma as the last unit of a step") << QStringLiteral("abcdefg,") << comma;
    // The comma at position 3 is met two steps before the tab at position 16. It must still end up
    // as plain text, giving two fields.
    QTest::newRow("tab in the tail") << QStringLiteral("abc,efghijklmnop\ty") << comma;
    QTest::newRow("tab in a step") << QStringLiteral("abc\tdefghijkl,m") << comma;
    QTest::newRow("quote in the tail") << QStringLiteral("abcdefgh,\"i,j\"") << comma;
    QTest::newRow("quote in a step") << QStringLiteral("a,\"b,c\",defghijklmn") << comma;
    // Units whose low byte is a comma, a tab or a quote are none of them.
    QTest::newRow("look-alike units") << QString::fromUtf16(u"\u012c,\u2c00\u0909\u0122,\u2c2c\u2222\u0109,z") << comma;
    // The 64 commas fill eight whole steps, so the limit of 50 fields is passed in the middle of a
    // step.
    QTest::newRow("more commas than fields") << QString(64, u',') + QStringLiteral("end") << comma;
    QTest::newRow("semicolons at the ends of a step, commas plain")
        << QStringLiteral("abc,efg;h;ijklmno;p,q") << semicolon;
    QTest::newRow("semicolon as the last unit of a step") << QStringLiteral("abcdefg;") << semicolon;
    QTest::newRow("semicolon look-alike units")
        << QString::fromUtf16(u"\u013b;\u3b00\u0909\u013b;\u3b3b\u2222\u0109;z") << semicolon;
    QTest::newRow("more semicolons than fields") << QString(64, u';') + QStringLiteral("end") << semicolon;
    // Lines with a tab are cut where the same scan found the tabs.
    QTest::newRow("tabs at the ends of a step") << QStringLiteral("abcdefg\th\tijklmno\tp") << comma;
    QTest::newRow("only tabs") << QString(17, u'\t') << comma;
    QTest::newRow("tabs with commas and quotes") << QStringLiteral("a,\"b\tc\",d\te\"") << comma;
    // With 49 tabs the word at the end is field 50 and is kept. With 50 tabs, in the next row, it
    // is the 51st and is dropped.
    QTest::newRow("49 tabs") << QString(49, u'\t') + QStringLiteral("end") << comma;
    QTest::newRow("50 tabs") << QString(50, u'\t') + QStringLiteral("end") << comma;
    QTest::newRow("more tabs than fields") << QString(64, u'\t') + QStringLiteral("end") << comma;
}

// The scan of the usual line (tabs, or commas without a quote) cuts it as
// the full tab and comma rules do; lines with quotes and no tab are left to
// those rules.
void TestFieldSplitter::scanMatchesRules()
{
    QFETCH(QString, line);
    QFETCH(QChar, separator);

    Fields fast;
    NullLog log;
    const int count = SplitFields(line, fast, log, separator.unicode());
    // This must be a fresh object: SplitTabFields leaves entries past its count as they were, and
    // the loop below compares those too.
    Fields plain;
    QCOMPARE(count,
             line.contains(u'\t') ? SplitTabFields(line, plain) : SplitCsvFields(line, plain, separator.unicode()));
    for (int i = 1; i <= MaxFields; ++i)
        QCOMPARE(fast[i], plain[i]);
}

// The test needs no window system, so this main sets up only a core application. The moc file is
// included because the class with Q_OBJECT is declared in a source file, not in a header.
QTEST_GUILESS_MAIN(TestFieldSplitter)
#include "tst_fieldsplitter.moc"
