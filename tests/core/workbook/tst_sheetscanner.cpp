// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/reading/SourceText.h"
#include "core/reading/TextLoader.h"
#include "core/workbook/WorkbookReader.h"

#include "support/ScriptedPrompter.h"
#include "support/SourceLines.h"
#include "support/WorkbookWriter.h"

#include <QBuffer>
#include <QRandomGenerator>
#include <QTest>

// The sheet scanner against the plain reader: both must give the same rows
// and the same result for every sheet, the scanner giving up on anything it
// does not read exactly.
class TestSheetScanner : public QObject
{
    Q_OBJECT

private slots:
    // The generated sheets look for differences nobody thought of, while the givenUp rows name
    // single constructs and fix whether the scanner must read them.
    void generated_data();
    void generated();
    void givenUp_data();
    void givenUp();
    void restartedWhenLoaded();
};

namespace {

const QByteArray MainNs = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";

// The text form that WorkbookWriter::PartsOf turns into parts, each opened by a line with three
// dashes. It holds four shared strings, indexes 0 to 3, and four cell styles, 0 to 3, of which 1
// and 2 use the custom formats 164 and 165. The generator relies on these counts when it draws
// indexes inside and beyond the tables. The sheet itself is only a placeholder that WithSheet
// replaces.
const QString Base = QStringLiteral(
    "sheet Events\n"
    "--- xl/sharedStrings.xml\n"
    "<sst xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\"><si><t>Start</t></si>"
    "<si><t>caf\u00e9 &amp; bar</t></si><si><r><t>ri</t></r><r><t>ch</t></r></si><si><t>a,\"b\"</t></si></sst>\n"
    "--- xl/styles.xml\n"
    "<styleSheet xmlns=\"http://schemas.openxmlformats.org/spreadsheetml/2006/main\">"
    "<numFmts count=\"2\"><numFmt numFmtId=\"164\" formatCode=\"[hh]:mm:ss.000\"/>"
    "<numFmt numFmtId=\"165\" formatCode=\"dd-mm-yyyy hh:mm:ss.000\"/></numFmts>"
    "<cellXfs count=\"4\"><xf numFmtId=\"0\"/><xf numFmtId=\"164\"/><xf numFmtId=\"165\"/><xf numFmtId=\"14\"/>"
    "</cellXfs></styleSheet>\n"
    "--- xl/worksheets/sheet1.xml\nrow: 1\n");

// What one reader made of a workbook: its result, the rows it delivered since its last restart,
// and how often it started again.
struct Read
{
    WorkbookResult result;
    QList<QByteArray> rows;
    int restarts = 0;
};

// Reads the workbook with the chosen reader and collects what it delivers. The seed varies the
// blocks in which the sheet is read; 0 keeps them at one size.
Read ReadWith(const QByteArray &bytes, SheetReading sheet, quint32 blockSeed)
{
    // QBuffer wants a non-const array and keeps a pointer to it, so the copy is declared first and
    // outlives the buffer.
    QByteArray copy = bytes;
    QBuffer buffer(&copy);
    buffer.open(QIODevice::ReadOnly);
    Read read;
    // A row arrives as a view, so its bytes are copied to be kept for the comparison.
    read.result = ReadWorkbook(
        buffer, bytes.size(), [&read](QByteArrayView row) { read.rows.append(row.toByteArray()); },
        [&read] {
            // The plain reader begins again at the first row after the scanner gives up, so the
            // rows delivered so far would otherwise appear twice.
            read.rows.clear();
            ++read.restarts;
        },
        {sheet, blockSeed});
    return read;
}

// A workbook of the base parts with `sheet` as its first sheet's XML.
QByteArray WithSheet(const QByteArray &sheet)
{
    WorkbookWriter::Parts parts;
    QString error;
    // The base text is fixed, so a failure here is a mistake in this test and ends the whole run.
    if (!WorkbookWriter::PartsOf(Base, parts, error))
        qFatal("%s", qPrintable(error));
    for (auto &part : parts)
        if (part.first == QLatin1String("xl/worksheets/sheet1.xml"))
            part.second = sheet;
    return WorkbookWriter::Zip(parts);
}

// Compares the scanner with the plain reader on `sheet`; `scanned` says
// whether the scanner must have read it itself.
void Compare(const QByteArray &sheet, quint32 seed, int scanned)
{
    // Zipped once, so both readers get the same bytes. A failed check below returns from this
    // function only, and the caller goes on with its next step.
    const QByteArray book = WithSheet(sheet);
    // In the same blocks: where the plain reader finds a fault first may
    // depend on them.
    const Read plain = ReadWith(book, SheetReading::Plain, seed);
    const Read fast = ReadWith(book, SheetReading::Scanner, seed);
    // The plain reader must never report a sheet as scanned, or the comparison would set the
    // scanner against itself.
    QVERIFY(!plain.result.scanned);
    QCOMPARE(fast.result.status, plain.result.status);
    QCOMPARE(fast.result.reason, plain.result.reason);
    QCOMPARE(fast.result.sheetName, plain.result.sheetName);
    QCOMPARE(fast.result.rows, plain.result.rows);
    // The rows of a workbook that is refused are dropped.
    if (plain.result.status == WorkbookResult::Status::Read)
        QCOMPARE(fast.rows, plain.rows);
    // Giving up costs exactly one restart, even when the plain reader then refuses the sheet; a
    // sheet scanned to its end has none.
    QCOMPARE(fast.restarts, fast.result.scanned ? 0 : 1);
    // A value of 1 demands that the scanner read the sheet, 0 that it gave up, and -1 accepts
    // either.
    if (scanned >= 0)
        QCOMPARE(fast.result.scanned, scanned == 1);
}

// Random sheets: rows and cells of every type, texts with entities,
// references, UTF-8, line ends and white space, attributes in any order
// and quotes, long values across blocks.
class Generator
{
public:
    // The seed fixes every later draw, so a failing row can be repeated from its name. Adding,
    // removing or reordering draws changes the sheets that the seeds stand for.
    explicit Generator(quint32 seed)
        : m_random(seed)
    {
    }

    // Builds well-formed XML, though not always a sheet that can be read: a cell may point to a
    // shared string that does not exist. That is why generated() asks the plain reader before it
    // demands anything of the scanner.
    QByteArray sheet()
    {
        QByteArray xml;
        // The declaration may be missing, in single quotes, without an encoding, or spaced loosely
        // around its equals sign.
        switch (pick(4)) {
        case 0:
            break;
        case 1:
            xml += "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\r\n";
            break;
        case 2:
            xml += "<?xml version='1.0' encoding='utf-8'?>";
            break;
        default:
            xml += "<?xml  version = \"1.0\" ?>\n";
        }
        xml += "<worksheet";
        QList<QByteArray> rootAttributes{
            "xmlns=\"" + MainNs + "\"",
            "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\"",
            "xmlns:x14ac=\"http://schemas.microsoft.com/office/spreadsheetml/2009/9/ac\"", "x14ac:knownFonts=\"1\""};
        // After the shuffle x14ac:knownFonts can stand before the declaration of its prefix, so a
        // prefix can only be judged once the whole tag has been read.
        shuffle(rootAttributes);
        for (const QByteArray &attribute : std::as_const(rootAttributes))
            xml += space() + attribute;
        xml += space(true) + ">" + gap();
        if (pick(2) == 0)
            xml += "<dimension ref=\"A1:C9\"/>" + gap();
        if (pick(3) == 0)
            xml += "<cols><col min=\"1\" max=\"3\" width=\"9.5\" customWidth=\"1\"/></cols>" + gap();
        xml += "<sheetData>" + gap();
        const int rows = pick(12);
        qint64 number = 0;
        for (int k = 0; k < rows; ++k) {
            // Usually the next number, but one time in five the step is 0, 1 or 2, which gives
            // repeated numbers and gaps.
            number += pick(5) == 0 ? pick(3) : 1;
            QList<QByteArray> attributes;
            // One row in five has no number of its own, and one in nine of the others is written
            // one too low, so numbers may also repeat or go back.
            if (pick(5) != 0)
                attributes.append(attribute("r", QByteArray::number(pick(9) == 0 ? number - 1 : number)));
            if (pick(3) == 0)
                attributes.append(attribute("spans", "1:4"));
            if (pick(3) == 0)
                attributes.append(attribute("x14ac:dyDescent", "0.25"));
            shuffle(attributes);
            xml += "<row";
            for (const QByteArray &a : std::as_const(attributes))
                xml += space() + a;
            if (pick(8) == 0) {
                xml += space(true) + "/>" + gap();
                continue;
            }
            xml += space(true) + ">";
            const int cells = pick(7);
            // Cells take the counted number even where the row wrote another or none, so a
            // reference such as B4 can stand in a row marked 3.
            for (int c = 0; c < cells; ++c)
                xml += cell(number) + gap();
            xml += "</row" + space(true) + ">" + gap();
        }
        xml += "</sheetData>" + gap();
        if (pick(2) == 0)
            xml += "<pageMargins left=\"0.7\" right=\"0.7\" top=\"0.75\" bottom=\"0.75\"/>";
        xml += "</worksheet>" + gap();
        return xml;
    }

    // The sheet with a few random faults, or constructs the scanner leaves alone.
    QByteArray corrupted(QByteArray xml)
    {
        // Some of these break the XML, such as the overlong, surrogate and cut-off UTF-8 sequences
        // or the reference with a capital X. Others, such as an empty cell or a reference to a
        // plain letter, can leave the sheet readable, depending on where they land.
        static const char *const snippets[] = {"<!-- a comment -->",
                                               "<![CDATA[x<y]]>",
                                               "<?pi here?>",
                                               "<!DOCTYPE worksheet>",
                                               "&nbsp;",
                                               "&#0;",
                                               "&#x110000;",
                                               "&#xD800;",
                                               "&#X41;",
                                               "\xC0\xAF",
                                               "\xED\xA0\x80",
                                               "\xFF",
                                               "\x01",
                                               "\x7F",
                                               "\xC2\x85",
                                               "\xEF\xBB\xBF",
                                               "\xE2\x82",
                                               "</c>",
                                               "<x:c/>",
                                               "<c r=\"A1\" r=\"B1\"/>",
                                               "\"",
                                               "'",
                                               "<",
                                               "&",
                                               "]]>",
                                               ">",
                                               "=",
                                               "<v>",
                                               "</v>",
                                               "<is>",
                                               "<t>",
                                               "xmlns:q=\"u\"",
                                               " q:a=\"1\"",
                                               "\r",
                                               "\r\n",
                                               "<c/>",
                                               "<row/>",
                                               "&#65;",
                                               "&#x1F600;",
                                               "<f>1+2</f>"};
        const int faults = 1 + pick(3);
        // Cutting or removing can leave nothing, and then there is no position left to draw, so
        // the loop ends early.
        for (int k = 0; k < faults && !xml.isEmpty(); ++k) {
            const qsizetype at = qsizetype(m_random.bounded(quint32(xml.size())));
            // Overwriting a byte, removing one to eight bytes and cutting the rest off each take
            // one draw in five; inserting a snippet takes the other two.
            switch (pick(5)) {
            case 0:
                // The new byte may equal the old one or fall where it does no harm, so a corrupted
                // sheet carries no promise about which reader finishes it.
                xml[at] = char(m_random.bounded(256));
                break;
            case 1:
                xml.remove(at, 1 + pick(8));
                break;
            case 2:
                xml.truncate(at);
                break;
            default:
                xml.insert(at, snippets[pick(int(std::size(snippets)))]);
            }
        }
        return xml;
    }

private:
    // Gives 0 to n - 1, so a test such as pick(5) == 0 holds about one time in five.
    int pick(int n) { return int(m_random.bounded(quint32(n))); }

    void shuffle(QList<QByteArray> &list)
    {
        // Swaps each place, from the last down, with itself or an earlier one, which makes every
        // order possible. A list of one entry or none is left alone and uses no draw.
        for (qsizetype k = list.size() - 1; k > 0; --k)
            list.swapItemsAt(k, pick(int(k + 1)));
    }

    QByteArray space(bool optional = false)
    {
        // White space as XML allows it inside a tag, with carriage returns alone and in pairs.
        // Where it is optional, it is left out two times in three.
        static const char *const spaces[] = {" ", "  ", "\n", "\t", "\r\n", " \r "};
        if (optional && pick(3) != 0)
            return {};
        return spaces[pick(int(std::size(spaces)))];
    }

    QByteArray gap()
    {
        // Text between elements, which belongs to no cell. The repeated empty entries make no gap
        // at all the result in three draws of seven.
        static const char *const gaps[] = {"", "", "", "\n", "\r\n", "  ", "\r"};
        return gaps[pick(int(std::size(gaps)))];
    }

    // Writes one attribute in varying but equivalent spellings. The value goes in unescaped, so
    // callers must pass none with quotes, ampersands or angle brackets.
    QByteArray attribute(const QByteArray &name, const QByteArray &value)
    {
        const char quote = pick(3) == 0 ? '\'' : '"';
        // For example, the type s may become &#115; and must still be recognised as s. A line end
        // or tab added at the end is different: XML turns it into a space, so the value really
        // changes, and both readers must take it the same way.
        QByteArray written = value;
        // A character by reference, or white space the value normalises.
        if (!written.isEmpty() && pick(6) == 0)
            written.replace(0, 1, "&#" + QByteArray::number(uchar(written[0])) + ";");
        else if (pick(10) == 0)
            written += pick(2) == 0 ? "\r\n" : "\t";
        return name + (pick(4) == 0 ? " = " : "=") + quote + written + quote;
    }

    // Joins up to five pieces, or, one time in six when `longer` is set, 2000 to 5999 of them, so
    // that a single value runs over many blocks.
    QByteArray text(bool longer = false)
    {
        // The mix covers named, decimal and hexadecimal references, UTF-8 of two to four bytes,
        // and line ends both raw and by reference, since XML normalises only the raw ones. Forms
        // such as _x0009_ are plain text to XML and an escaped character to a workbook.
        static const char *const pieces[] = {"a",
                                             "Walk",
                                             " ",
                                             "1.5",
                                             "&amp;",
                                             "&lt;",
                                             "&gt;",
                                             "&quot;",
                                             "&apos;",
                                             "&#65;",
                                             "&#x42;",
                                             "&#xe9;",
                                             "&#233;",
                                             "&#x1F600;",
                                             "&#9;",
                                             "&#10;",
                                             "&#13;",
                                             "\xC3\xA9",
                                             "\xE4\xB8\xAD",
                                             "\xF0\x9F\x98\x80",
                                             "\r\n",
                                             "\r",
                                             "\n",
                                             "\t",
                                             "_x0009_",
                                             "_x000D_",
                                             ",",
                                             "\"",
                                             "'",
                                             ">",
                                             "]",
                                             "]]",
                                             "#N/A",
                                             "-"};
        QByteArray t;
        const int count = longer && pick(6) == 0 ? 2000 + pick(4000) : pick(6);
        for (int k = 0; k < count; ++k)
            t += pieces[pick(int(std::size(pieces)))];
        // XML allows no "]]>" in its text.
        return t.replace("]]>", "]]&gt;");
    }

    QByteArray number()
    {
        // Besides plain numbers there are padded, empty and malformed values, for which the
        // readers must also agree.
        static const char *const numbers[] = {
            "0",   "1",    "2",     "3",   "4", "0.5",  "45077.665", "6.6333099999999998", "7.6774375E-5",
            "1e3", " 12 ", "-3.25", "abc", "",  "1.2.3"};
        return numbers[pick(int(std::size(numbers)))];
    }

    // Writes one cell; the type drawn for it decides its content, while reference, style and type
    // may each be missing.
    QByteArray cell(qint64 row)
    {
        QList<QByteArray> attributes;
        if (pick(4) != 0) {
            QByteArray reference;
            // Columns 0 to 25 give A to Z, and 26 to 29 give AA, BB, CC and DD. Each cell draws
            // its own, so columns in a row can repeat, jump or run backwards.
            const int column = pick(30);
            if (column >= 26)
                reference += char('A' + column % 26);
            reference += char((pick(8) == 0 ? 'a' : 'A') + column % 26);
            reference += QByteArray::number(row);
            attributes.append(attribute("r", reference));
        }
        // Styles 4 and 5 lie beyond the four of the base workbook.
        if (pick(2) == 0)
            attributes.append(attribute("s", QByteArray::number(pick(6))));
        // The empty entry writes no type attribute, and x is a type the format does not define.
        static const char *const types[] = {"", "s", "inlineStr", "b", "str", "e", "d", "n", "x"};
        const QByteArray type = types[pick(int(std::size(types)))];
        if (!type.isEmpty())
            attributes.append(attribute("t", type));
        shuffle(attributes);
        QByteArray xml = "<c";
        for (const QByteArray &a : std::as_const(attributes))
            xml += space() + a;
        if (pick(10) == 0)
            return xml + space(true) + "/>";
        xml += space(true) + ">";
        if (pick(5) == 0)
            xml += "<f>SUM(A1:B2)&gt;0</f>";
        // Inline text comes as one piece or as formatted runs followed by a phonetic run, whose
        // text is a reading aid and not part of the value.
        if (type == "inlineStr") {
            xml += "<is>";
            if (pick(2) == 0)
                xml += "<t>" + text(true) + "</t>";
            else
                xml += "<r><rPr><b/></rPr><t xml:space=\"preserve\">" + text() + "</t></r><r><t>" + text() +
                    "</t></r><rPh sb=\"0\" eb=\"1\"><t>" + text() + "</t></rPh>";
            xml += "</is>";
        } else if (type == "s") {
            // Index 7 lies past the four shared strings and comes up one time in nine.
            xml += "<v>" + QByteArray::number(pick(9) == 0 ? 7 : pick(4)) + "</v>";
        } else if (type == "str" || type == "e" || type == "d" || type == "x") {
            // These types can hold free text, including long values; the remaining ones get a
            // number, or one time in six no value at all.
            xml += "<v>" + text(true) + "</v>";
        } else if (pick(6) != 0) {
            xml += "<v>" + number() + "</v>";
        }
        return xml + "</c>";
    }

    QRandomGenerator m_random;
};

} // namespace

void TestSheetScanner::generated_data()
{
    QTest::addColumn<quint32>("seed");
    QTest::addColumn<bool>("corrupt");
    // Every third seed is corrupted, 333 of the 1000, and the others keep their sheet whole.
    for (quint32 seed = 1; seed <= 1000; ++seed)
        QTest::addRow("seed %u", seed) << seed << (seed % 3 == 0);
}

void TestSheetScanner::generated()
{
    QFETCH(quint32, seed);
    QFETCH(bool, corrupt);
    Generator generator(seed);
    // The faults are drawn from the same generator after the sheet, so the seed alone fixes both.
    QByteArray sheet = generator.sheet();
    if (corrupt)
        sheet = generator.corrupted(sheet);
    const QByteArray book = WithSheet(sheet);
    // This first reading only settles what to expect: the scanner must manage an uncorrupted sheet
    // that the plain reader accepts, and otherwise may give up.
    const Read plain = ReadWith(book, SheetReading::Plain, 0);
    // A whole sheet the plain reader reads is read by the scanner too.
    Compare(sheet, seed, corrupt || plain.result.status != WorkbookResult::Status::Read ? -1 : 1);
    // In blocks of one size as well.
    Compare(sheet, 0, -1);
}

void TestSheetScanner::givenUp_data()
{
    // Only the result of the scanner is fixed here. Whether the sheet is then read or refused is
    // up to the plain reader, and Compare checks that both end alike.
    QTest::addColumn<QByteArray>("sheet");
    QTest::addColumn<bool>("scanned");

    // Left open after one complete row, so that most faults come after a row the scanner could
    // already have delivered.
    const QByteArray open =
        "<worksheet xmlns=\"" + MainNs + "\"><sheetData><row r=\"1\"><c r=\"A1\"><v>1</v></c></row>";
    const QByteArray close = "</sheetData></worksheet>";
    QTest::newRow("plain") << open + close << true;
    QTest::newRow("comment") << open + "<!-- x -->" + close << false;
    QTest::newRow("CDATA") << open + "<row><c t=\"str\"><v><![CDATA[a<b]]></v></c></row>" + close << false;
    QTest::newRow("processing instruction") << open + "<?x y?>" + close << false;
    QTest::newRow("DOCTYPE") << "<!DOCTYPE worksheet>" + open + close << false;
    QTest::newRow("byte order mark") << "\xEF\xBB\xBF" + open + close << false;
    // The byte E9 is a letter in Latin-1 but not valid UTF-8 before a tag, so the declared
    // encoding matters.
    QTest::newRow("Latin-1 declared") << "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>" + open +
            "<row><c t=\"str\"><v>caf\xE9</v></c></row>" +
            close << false;
    QTest::newRow("prefixed element") << "<x:worksheet xmlns:x=\"" + MainNs +
            "\"><x:sheetData><x:row><x:c><x:v>1</x:v></x:c></x:row></x:sheetData></x:worksheet>"
                                      << false;
    // No declaration for q exists on the row or above it, which is an error in XML with
    // namespaces.
    QTest::newRow("undeclared prefix") << open + "<row q:a=\"1\"/>" + close << false;
    QTest::newRow("unknown entity") << open + "<row><c t=\"str\"><v>&nbsp;</v></c></row>" + close << false;
    QTest::newRow("reference to NUL") << open + "<row><c t=\"str\"><v>&#0;</v></c></row>" + close << false;
    QTest::newRow("overlong UTF-8") << open + "<row><c t=\"str\"><v>\xC0\xAF</v></c></row>" + close << false;
    QTest::newRow("control character") << open + "<row><c t=\"str\"><v>\x01</v></c></row>" + close << false;
    QTest::newRow("mismatched end") << open + "<row></rows>" + close << false;
    QTest::newRow("attribute twice") << open + "<row r=\"2\" r=\"3\"/>" + close << false;
    // Everything up to the end of the root is in order, so the scanner must go on checking after
    // the last row.
    QTest::newRow("text after the root") << open + close + "x" << false;
    QTest::newRow("cut short") << open << false;
    QTest::newRow("missing shared string") << open + "<row><c t=\"s\"><v>9</v></c></row>" + close << false;
    // Longer than the scanner carries from block to block; letters that
    // do not deflate to nothing, so that the part stays within its bound.
    QByteArray letters(3 << 20, 'a');
    // A fixed start makes the same 3145728 letters in every run.
    quint32 state = 1;
    for (char &c : letters) {
        // The unsigned product wraps at 32 bits as intended. The letter comes from the upper half
        // because the low bits of such a sequence repeat after a short period.
        state = state * 1103515245U + 12345U;
        c = char('a' + (state >> 16) % 26);
    }
    QTest::newRow("long value") << open + "<row><c t=\"str\"><v>" + letters + "</v></c></row>" + close << false;
}

// What the scanner leaves to the plain reader, which then decides.
void TestSheetScanner::givenUp()
{
    QFETCH(QByteArray, sheet);
    QFETCH(bool, scanned);
    // Once in varied blocks and once in blocks of one size, so that giving up does not hinge on
    // where a block ends.
    Compare(sheet, 7, scanned ? 1 : 0);
    Compare(sheet, 0, scanned ? 1 : 0);
}

// A sheet given up after rows were loaded is loaded again from its start.
void TestSheetScanner::restartedWhenLoaded()
{
    ScriptedPrompter prompter;
    // The comment stands behind both rows, so the scanner has passed them before it meets
    // something it leaves to the plain reader.
    QByteArray book = WithSheet("<worksheet xmlns=\"" + MainNs +
                                "\"><sheetData><row><c t=\"s\"><v>0</v></c></row><row><c><v>2</v></c></row>"
                                "</sheetData><!-- at the end --></worksheet>");
    QBuffer buffer(&book);
    buffer.open(QIODevice::ReadOnly);
    SourceText lines;
    const LoadResult result = LoadTextDevice(lines, buffer, QStringLiteral("/data/obs.xlsx"), true, prompter);
    QCOMPARE(result.status, LoadResult::Status::Loaded);
    // Shared string 0 is Start. If the lines of the first attempt were kept, both values would be
    // there twice.
    QCOMPARE(LinesOfText(lines), (QStringList{"Start", "2"}));
}

// Runs the tests with a core application object but without a GUI, so no display is needed.
QTEST_GUILESS_MAIN(TestSheetScanner)
#include "tst_sheetscanner.moc"
