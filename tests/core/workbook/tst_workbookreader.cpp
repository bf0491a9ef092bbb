// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/reading/SourceText.h"
#include "core/reading/TextLoader.h"
#include "core/workbook/WorkbookReader.h"

#include "support/ScriptedPrompter.h"
#include "support/SourceLines.h"
#include "support/WorkbookWriter.h"

#include <QBuffer>
#include <QTest>

// Workbooks read into rows: which sheet, which cells, which texts, and the
// workbooks that are refused.
class TestWorkbookReader : public QObject
{
    Q_OBJECT

private slots:
    void rows_data();
    void rows();
    void sheets();
    void refused_data();
    void refused();
    void loaded();
};

namespace {

// A cell written as value@n takes entry n of cellXfs, counted from 0: @2 is format 165, a date
// with time, and @5 is the built-in format 46. The entry in cellStyleXfs must not be counted. If
// it were, @0 would become the date format 14 and every later index would shift by one. Rows that
// use these styles depend on this order, so new entries belong at the end.
const QString Styles = QStringLiteral(R"(--- xl/styles.xml
<?xml version="1.0" encoding="UTF-8"?>
<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main">
<numFmts count="3"><numFmt numFmtId="164" formatCode="[hh]:mm:ss.000"/><numFmt numFmtId="165" formatCode="dd-mm-yyyy hh:mm:ss.000"/><numFmt numFmtId="166" formatCode="&quot;day &quot;0"/></numFmts>
<cellStyleXfs count="1"><xf numFmtId="14"/></cellStyleXfs>
<cellXfs count="6"><xf numFmtId="0"/><xf numFmtId="164"/><xf numFmtId="165"/><xf numFmtId="14"/><xf numFmtId="166"/><xf numFmtId="46"/></cellXfs>
</styleSheet>
)");

struct Read
{
    WorkbookResult result;
    QStringList rows;
};

// QBuffer needs an array it may change, hence the copy of the constant argument. Each row is
// turned into a string of its own inside the callback, so the collected rows do not depend on the
// reader's view after the call.
Read ReadBytes(const QByteArray &bytes)
{
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    Read read;
    read.result =
        ReadWorkbook(buffer, bytes.size(), [&read](QByteArrayView row) { read.rows.append(QString::fromUtf8(row)); });
    return read;
}

// A description that cannot be built gives empty bytes and a warning with the error, and the
// calling test then fails on its own comparisons. The warning is what tells a mistake in the
// description from one in the reader.
QByteArray Made(const QString &description)
{
    QString error;
    const QByteArray bytes = WorkbookWriter::Workbook(description, &error);
    if (bytes.isEmpty())
        qWarning("%s", qPrintable(error));
    return bytes;
}

} // namespace

void TestWorkbookReader::rows_data()
{
    QTest::addColumn<QString>("description");
    QTest::addColumn<QStringList>("rows");

    QTest::newRow("inline strings and numbers")
        << "sheet Events\n--- xl/worksheets/sheet1.xml\nrow: \"Time\" | \"Behavior\"\nrow: 1.5 | \"Walk\"\n"
        << QStringList{"Time\tBehavior", "1.5\tWalk"};
    // Text 1 joins its runs "ri" and "ch" and leaves out the phonetic "xx". In text 2, _x0009_ is
    // a tab, which becomes a blank so that it cannot pass for a cell border, and _x005F_ is an
    // escaped underscore, so the _x000D_ after it stays as written. The line break in text 3
    // becomes a blank as well.
    QTest::newRow("shared strings, rich text, phonetic runs, escapes")
        << "sheet S\n--- xl/sharedStrings.xml\n<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/"
           "main\"><si><t>plain</t></si><si><r><t>ri</t></r><r><rPr><b/></rPr><t>ch</t></r><rPh><t>xx</t></rPh></"
           "si><si><t>a_x0009_b_x005F_x000D_</t></si><si><t>line\none</t></si></sst>\n"
           "--- xl/worksheets/sheet1.xml\n<row r=\"1\"><c r=\"A1\" t=\"s\"><v>0</v></c><c r=\"B1\" "
           "t=\"s\"><v>1</v></c><c r=\"C1\" t=\"s\"><v>2</v></c><c r=\"D1\" t=\"s\"><v>3</v></c></row>\n"
        << QStringList{"plain\trich\ta b_x000D_\tline one"};
    // Row 1 is missing and comes out empty. The row without r follows row 2 and so is row 3; its
    // cells without r take columns A and B, and of E4 the column counts, which leaves two empty
    // cells before the 5. Rows 4 to 6 are empty because row 7 follows with a value, while the
    // valueless rows 9 and 10 at the end give no lines.
    QTest::newRow("missing rows and cells, rows and cells without r")
        << "sheet S\n--- xl/worksheets/sheet1.xml\n<row r=\"2\"><c r=\"C2\"><v>3</v></c></row>\n"
           "<row><c><v>1</v></c><c><v>2</v></c><c r=\"E4\"><v>5</v></c></row>\n"
           "<row r=\"6\"><c r=\"A6\" t=\"inlineStr\"><is><t></t></is></c></row>\n"
           "<row r=\"7\"><c r=\"B7\"><v>7</v></c></row>\n<row r=\"9\"/>\n<row r=\"10\"><c r=\"A10\" s=\"0\"/></row>\n"
        << QStringList{"", "\t\t3", "1\t2\t\t\t5", "", "", "", "\t7"};
    // The escaped carriage return and the line feed after it give two blanks. The plain CR LF
    // before the full stop gives one, since XML parsing turns that pair into a single line feed.
    QTest::newRow("one cell with commas and quotes; tabs and breaks in a cell")
        << "sheet S\n--- xl/worksheets/sheet1.xml\nrow: \"a, \"\"b\"\", c\"\n"
           "<row r=\"2\"><c r=\"A2\" t=\"inlineStr\"><is><t>x\ty_x000D_\nz\r\n.</t></is></c></row>\n"
        << QStringList{"a, \"\"b\"\", c", "x y  z ."};
    // The value stored with a formula is what is read: 1/3 comes out with 15 significant digits,
    // and F1, a formula without a stored value, is an empty cell between two tabs.
    QTest::newRow("booleans, errors, formulas")
        << "sheet S\n--- xl/worksheets/sheet1.xml\n<row r=\"1\"><c r=\"A1\" t=\"b\"><v>1</v></c><c r=\"B1\" "
           "t=\"b\"><v>0</v></c><c r=\"C1\" t=\"e\"><v>#N/A</v></c><c r=\"D1\" t=\"str\"><f>A1&amp;\"x\"</"
           "f><v>TRUEx</v></c><c r=\"E1\"><f>1/3</f><v>0.33333333333333331</v></c><c r=\"F1\"><f>X</f></c><c "
           "r=\"G1\" t=\"e\"><f>1/0</f><v>#DIV/0!</v></c></row>\n"
        << QStringList{"TRUE\tFALSE\t#N/A\tTRUEx\t0.333333333333333\t\t#DIV/0!"};
    // The quoted "day " in format 166 holds letters of a date format, yet 4@4 must stay the number
    // 4. 1.25 days in format 46 is 30:00:00, with hours running past 24. The last cell has no
    // style and is written without an exponent.
    QTest::newRow("date and time formats")
        << "sheet S\n" + Styles +
            "--- xl/worksheets/sheet1.xml\nrow: 1.238425925925926E-4@1 | 45077.66591909722@2 | 45077.66591909722@3 "
            "| 4@4 | 1.25@5 | 6.6333099999999998@0 | 7.6774375E-5\n"
        << QStringList{"00:00:10.700\t31-05-2023 15:58:55.410\t31-05-2023\t4\t30:00:00\t6.63331\t0.000076774375"};
    // Day 0 is 1 January 1904 here, 1462 days after the start of the usual count: 43615.5 + 1462 =
    // 45077.5, noon of the day that 45077 stands for in the case above.
    QTest::newRow("date1904") << "sheet S\ndate1904\n" + Styles + "--- xl/worksheets/sheet1.xml\nrow: 43615.5@2 | 0@3\n"
                              << QStringList{"31-05-2023 12:00:00.000\t01-01-1904"};
    // Found by fuzz_workbook: a number cell's text kept as it stands held
    // a line break.
    QTest::newRow("number cell that is no number")
        << "sheet S\n--- xl/worksheets/sheet1.xml\n<row r=\"1\"><c r=\"A1\"><v>1\n\t2</v></c><c r=\"B1\" "
           "t=\"e\"><v>#N/A\nx</v></c></row>\n"
        << QStringList{"1  2\t#N/A x"};
    // BA is column 2 * 26 + 1 = 53, so 52 tabs come before the value; the reader itself does not
    // cut a row at 50 cells.
    QTest::newRow("more than 50 cells")
        << "sheet S\n--- xl/worksheets/sheet1.xml\n<row r=\"1\"><c r=\"BA1\"><v>53</v></c></row>\n"
        << QStringList{QString(52, u'\t') + "53"};
    QTest::newRow("no rows") << "sheet S\n--- xl/worksheets/sheet1.xml\n" << QStringList{};
    // The elements carry the prefix x, so they have to be recognised by namespace and local name
    // rather than by the name as written.
    QTest::newRow("namespace prefixes")
        << "sheet S\n--- xl/worksheets/sheet1.xml\n<?xml version=\"1.0\"?><x:worksheet "
           "xmlns:x=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><x:sheetData><x:row "
           "r=\"1\"><x:c r=\"B1\"><x:v>2</x:v></x:c></x:row></x:sheetData></x:worksheet>\n"
        << QStringList{"\t2"};
}

void TestWorkbookReader::rows()
{
    QFETCH(QString, description);
    QFETCH(QStringList, rows);
    const Read read = ReadBytes(Made(description));
    // Compared before the status, so that a workbook refused by mistake shows its reason in the
    // failure message.
    QCOMPARE(read.result.reason, QString());
    QCOMPARE(read.result.status, WorkbookResult::Status::Read);
    QCOMPARE(read.rows, rows);
    // The count takes in the empty rows filled in for missing ones, as the callback receives those
    // too.
    QCOMPARE(read.result.rows, rows.size());
}

// The first sheet in the workbook's list, whatever its part is called; the
// others only counted when they hold a value.
void TestWorkbookReader::sheets()
{
    // The parts follow in another order than the list of sheets, so neither the order in the
    // archive nor the part's number can pick the right sheet by chance. The cell in Empty has no
    // value, which leaves Events and Data as the two others counted.
    const Read read = ReadBytes(Made(QStringLiteral("sheet Notes xl/worksheets/sheet1.xml\n"
                                                    "sheet Events xl/worksheets/sheet2.xml\n"
                                                    "sheet Empty xl/worksheets/sheet3.xml\n"
                                                    "sheet Data xl/worksheets/sheet4.xml\n"
                                                    "--- xl/worksheets/sheet2.xml\nrow: \"second\"\n"
                                                    "--- xl/worksheets/sheet3.xml\n<row r=\"1\"><c r=\"A1\"/></row>\n"
                                                    "--- xl/worksheets/sheet4.xml\nrow: 1\n"
                                                    "--- xl/worksheets/sheet1.xml\nrow: \"first\"\n")));
    QCOMPARE(read.result.status, WorkbookResult::Status::Read);
    QCOMPARE(read.rows, QStringList{"first"});
    QCOMPARE(read.result.sheetName, QStringLiteral("Notes"));
    QCOMPARE(read.result.otherSheetsWithValues, 2);
    // The first sheet listed is not the part named sheet1.xml.
    const Read second =
        ReadBytes(Made(QStringLiteral("sheet Events xl/worksheets/data.xml\nsheet Other xl/worksheets/sheet1.xml\n"
                                      "--- xl/worksheets/sheet1.xml\nrow: \"not this\"\n"
                                      "--- xl/worksheets/data.xml\nrow: \"this\"\n")));
    QCOMPARE(second.rows, QStringList{"this"});
    QCOMPARE(second.result.sheetName, QStringLiteral("Events"));
    QCOMPARE(second.result.otherSheetsWithValues, 1);
}

// An empty reason in a row means that no fixed text is expected; refused() then asks for some
// reason if the status is Unreadable.
void TestWorkbookReader::refused_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<WorkbookResult::Status>("status");
    QTest::addColumn<QString>("reason");
    const QByteArray good = Made(QStringLiteral("sheet S\n--- xl/worksheets/sheet1.xml\nrow: \"a\" | 1\n"));
    QByteArray compound("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    compound.append(512, '\0');
    QTest::newRow("compound file") << compound << WorkbookResult::Status::OldFormat << QString();
    // A zip archive keeps its directory at its end, so half the bytes have lost it.
    QTest::newRow("cut short") << good.left(good.size() / 2) << WorkbookResult::Status::Unreadable
                               << "its archive is damaged or cut short";
    QTest::newRow("no workbook part") << Made("sheet S\nomit xl/workbook.xml\n--- xl/worksheets/sheet1.xml\nrow: 1\n")
                                      << WorkbookResult::Status::Unreadable << "it holds no workbook part";
    QTest::newRow("no sheet") << Made("--- xl/worksheets/sheet1.xml\nrow: 1\n") << WorkbookResult::Status::Unreadable
                              << "it lists no sheet";
    QTest::newRow("first sheet missing") << Made("sheet S\nomit xl/worksheets/sheet1.xml\n")
                                         << WorkbookResult::Status::Unreadable << "its first sheet is missing";
    // The cell is closed while its value element is still open.
    QTest::newRow("xml error") << Made("sheet S\n--- xl/worksheets/sheet1.xml\n<row r=\"1\"><c><v>1</c></row>\n")
                               << WorkbookResult::Status::Unreadable
                               << "its part xl/worksheets/sheet1.xml is not well-formed XML";
    // Here the tags are properly nested as far as they go, but the part ends with three of them
    // open.
    QTest::newRow("xml cut short")
        << Made("sheet S\n--- xl/worksheets/sheet1.xml\n<?xml version=\"1.0\"?><worksheet><sheetData><row>\n")
        << WorkbookResult::Status::Unreadable << "its part xl/worksheets/sheet1.xml is not well-formed XML";
    // The workbook has no shared strings at all, so index 4 points to nothing.
    QTest::newRow("missing shared string")
        << Made("sheet S\n--- xl/worksheets/sheet1.xml\n<row r=\"1\"><c r=\"A1\" t=\"s\"><v>4</v></c></row>\n")
        << WorkbookResult::Status::Unreadable << "a cell refers to a shared string that is not there";
    // A sheet has 1048576 rows (2 to the power of 20), and this is the next number.
    QTest::newRow("row beyond the last")
        << Made("sheet S\n--- xl/worksheets/sheet1.xml\n<row r=\"1048577\"><c><v>1</v></c></row>\n")
        << WorkbookResult::Status::Unreadable << "a row or cell lies beyond the last one a sheet can have";
    // Twenty megabytes of blanks deflate to a few kilobytes.
    WorkbookWriter::Parts bomb;
    QString error;
    QVERIFY(WorkbookWriter::PartsOf(QStringLiteral("sheet S\n--- xl/worksheets/sheet1.xml\nrow: 1\n"), bomb, error));
    // The blank part belongs to no sheet and still counts towards the limit. At 20971520 bytes,
    // the archive would have to be larger than about 104800 bytes to stay within 200 times its
    // size.
    bomb.append({QStringLiteral("xl/media/blank.bin"), QByteArray(20 << 20, ' ')});
    QTest::newRow("zip bomb") << WorkbookWriter::Zip(bomb) << WorkbookResult::Status::Unreadable
                              << "its parts would inflate to more than 200 times its size";
    // A sheet of many rows whose deflated bytes are damaged in the middle.
    QString many = QStringLiteral("sheet S\n--- xl/worksheets/sheet1.xml\n");
    // Scattered values (7919, 5831, 3743 and so on) keep the sheet from deflating to very little,
    // so that a third of the way into the archive still lies within its data.
    for (int k = 0; k < 3000; ++k)
        many += QStringLiteral("row: %1 | \"w%2\"\n").arg(k * 7919 % 10007).arg(k * 31 % 997);
    QByteArray damaged = Made(many);
    // Sixty-four bytes are changed and none removed, so the archive keeps its length and the
    // directory at its end, and the damage shows when the entry is inflated.
    for (qsizetype k = damaged.size() / 3; k < damaged.size() / 3 + 64; ++k)
        damaged[k] = char(damaged[k] ^ 0x5A);
    // Where the damage is noticed depends on the deflated bytes, so no exact reason is asked for.
    QTest::newRow("damaged entry") << damaged << WorkbookResult::Status::Unreadable << QString();
}

void TestWorkbookReader::refused()
{
    QFETCH(QByteArray, bytes);
    QFETCH(WorkbookResult::Status, status);
    QFETCH(QString, reason);
    const Read read = ReadBytes(bytes);
    QCOMPARE(read.result.status, status);
    if (!reason.isEmpty())
        QCOMPARE(read.result.reason, reason);
    else if (status == WorkbookResult::Status::Unreadable)
        QVERIFY(!read.result.reason.isEmpty());
}

// Through the loader: rows are lines in the ANSI page, marked as cells
// joined by tabs; refusals and the note on other sheets come as texts.
void TestWorkbookReader::loaded()
{
    ScriptedPrompter prompter;
    // The bytes are taken by value because QBuffer needs an array it may change. The path serves
    // as a name for the messages; the contents come from the buffer.
    const auto load = [&prompter](QByteArray bytes, SourceText &lines) {
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::ReadOnly);
        return LoadTextDevice(lines, buffer, QStringLiteral("/data/obs.xlsx"), true, prompter);
    };
    SourceText lines;
    LoadResult result = load(Made(QStringLiteral("sheet Events\nsheet More\n--- xl/worksheets/sheet1.xml\n"
                                                 "row: \"caf\u00e9\" | \"\u0142\u00f3d\u017a\"\n\nrow: \"x,y\"\n"
                                                 "--- xl/worksheets/sheet2.xml\nrow: 1\n")),
                             lines);
    QVERIFY(result);
    QVERIFY(lines.cellsJoinedByTabs());
    QCOMPARE(LinesOfText(lines), (QStringList{"caf\u00e9\t?\u00f3dz", "x,y"}));
    QCOMPARE(result.sheetsNote,
             QStringLiteral("obs.xlsx: only its first sheet, \"Events\", was read; 1 more sheet was left out."));
    QCOMPARE(prompter.shown, QStringList());

    QByteArray compound("\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1", 8);
    compound.append(64, '\0');
    result = load(compound, lines);
    QVERIFY(!result);
    // The rows of the workbook loaded before must not survive a refusal, as the same object is
    // filled again.
    QVERIFY(lines.isEmpty());
    QCOMPARE(result.notReadText,
             QStringLiteral("obs.xlsx was not read: it is an Excel 97-2003 or password-protected "
                            "workbook; save it as .xlsx or as text."));
    // The bytes begin like a zip archive but hold no directory; the length of 22 takes in the
    // closing zero of the literal.
    result = load(QByteArray("PK\x03\x04 and nothing more", 22), lines);
    QVERIFY(!result);
    QCOMPARE(result.notReadText,
             QStringLiteral("obs.xlsx was not read: it is not a workbook that can be read (its "
                            "archive is damaged or cut short)."));
    QCOMPARE(prompter.shown, QStringList());

    // A text export read after a workbook is split by its own rules again.
    result = load(QByteArray("a,b\n"), lines);
    QVERIFY(result);
    // The mark left by the first workbook has to be cleared, or the commas of this text would not
    // split its lines. The name still ends in .xlsx, so the contents decide how the bytes are
    // read.
    QVERIFY(!lines.cellsJoinedByTabs());
}

QTEST_GUILESS_MAIN(TestWorkbookReader)
#include "tst_workbookreader.moc"
