// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/reading/AnsiCodePage.h"
#include "core/reading/TextLoader.h"
#include "support/SourceLines.h"

#include "support/ScriptedPrompter.h"

#include <QBuffer>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>

// Reading export files into lines: byte-order marks, line breaks, code pages.
class TestTextLoader : public QObject
{
    Q_OBJECT

private slots:
    void load_data();
    void load();
    void yesToAllPerFile_data();
    void yesToAllPerFile();
    void blockBoundaries_data();
    void blockBoundaries();
    void readErrorAfterOpening();
    void fileCannotBeOpened_data();
    void fileCannotBeOpened();
    void loadsFromDisk();
    void largeFileFromDisk_data();
    void largeFileFromDisk();
    void fileCutShortWhileMapped();
    void sampleExport();
    void reduceToAnsi_data();
    void reduceToAnsi();
    void ansiRoundTrip();
};

namespace {

using Answer = Prompter::Answer;

// Writes the code units byte by byte, so the result does not depend on the byte order of the
// machine: U+20AC gives AC 20 in little-endian and 20 AC in big-endian. Passing false for `mark`
// makes a piece that can be joined to earlier text without putting U+FEFF in the middle.
QByteArray Utf16(QStringView text, bool bigEndian, bool mark = true)
{
    QByteArray bytes;
    if (mark)
        bytes += bigEndian ? QByteArray("\xFE\xFF") : QByteArray("\xFF\xFE");
    for (QChar c : text) {
        const char high = char(c.unicode() >> 8);
        const char low = char(c.unicode() & 0xFF);
        bytes += bigEndian ? QByteArray{&high, 1} + QByteArray{&low, 1} : QByteArray{&low, 1} + QByteArray{&high, 1};
    }
    return bytes;
}

QByteArray Utf16LE(QStringView text)
{
    return Utf16(text, false);
}

const QByteArray Utf8Mark("\xEF\xBB\xBF");

// The entry expected in ScriptedPrompter's `shown` for one character about to be dropped: the kind
// of prompt, then its whole message. The comparison is exact, so a change to the loader's wording
// has to be made here too.
QString Question(const char *codePoint)
{
    return QStringLiteral("askYesAllAbort: U-%1 ignored in UTF-16. Try convert to UTF-8. Continue or Abort?")
        .arg(QLatin1String(codePoint));
}

const QString Refused = QStringLiteral("error: UTF-32 and RTF not supported");

// A device that hands out its bytes a few at a time, as a pipe may: units
// and line breaks arrive split between reads.
class TrickleDevice : public QIODevice
{
public:
    // The step caps what one readData call returns. At 1, even the two bytes of a UTF-16 unit or
    // of a CR LF come from separate calls.
    explicit TrickleDevice(QByteArray bytes, qint64 step = 3)
        : m_bytes(std::move(bytes))
        , m_step(step)
    {
    }
    // For a sequential device QIODevice offers no seeking and no total size, so the loader has to
    // manage with what has arrived.
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        // The smallest of the room offered, the step and what is left: seven bytes at a step of 3
        // come as 3, 3, 1 and then 0.
        const qint64 n = std::min({maxSize, m_step, qint64(m_bytes.size()) - m_pos});
        memcpy(data, m_bytes.constData() + m_pos, size_t(n));
        m_pos += n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray m_bytes;
    qint64 m_step;
    qint64 m_pos = 0;
};

// A device whose reading fails after its first bytes.
class FailingDevice : public QIODevice
{
public:
    bool isSequential() const override { return true; }

protected:
    qint64 readData(char *data, qint64 maxSize) override
    {
        if (m_done) {
            // The full stop and line break at the end are there on purpose: the message expected
            // in readErrorAfterOpening has neither.
            setErrorString(QStringLiteral("Input/output error.\n"));
            return -1;
        }
        m_done = true;
        // Two complete lines come before the failure, so the test can tell whether lines already
        // read survive it.
        const QByteArray head("a,b\r\nc,d\r\n");
        const qint64 n = qMin(maxSize, qint64(head.size()));
        memcpy(data, head.constData(), size_t(n));
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    bool m_done = false;
};

// What one call of LoadTextDevice left behind, gathered so that a test can compare it piece by
// piece. The starting values describe a failure, and -1 is no possible count of dropped
// characters.
struct Loaded
{
    bool ok = false;
    LoadResult::Status status = LoadResult::Status::Failed;
    QStringList lines;
    QStringList shown;
    qint64 dropped = -1;
};

// Runs the loader on an opened device with scripted answers. The path is only a name for messages;
// the bytes come from the device.
Loaded LoadFrom(QIODevice &device, bool warn, const QList<Answer> &answers)
{
    ScriptedPrompter prompter;
    prompter.answers = answers;
    // The text is not empty beforehand, so a loader that added to old lines, or left them in place
    // for an empty file, would be caught by the comparison of lines.
    SourceText text = TextOfLines({QStringLiteral("stale")});
    const LoadResult result = LoadTextDevice(text, device, QStringLiteral("/data/export.txt"), warn, prompter);
    Loaded loaded;
    loaded.ok = bool(result);
    loaded.status = result.status;
    loaded.dropped = result.droppedCharacters;
    loaded.lines = LinesOfText(text);
    loaded.shown = prompter.shown;
    return loaded;
}

} // namespace

void TestTextLoader::load_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("warn");
    QTest::addColumn<QList<Answer>>("answers");
    QTest::addColumn<bool>("ok");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("shown");
    QTest::addColumn<qint64>("dropped");

    const QList<Answer> none;
    const QStringList quiet;
    // Shorthand for files that load without a prompt and lose nothing to a question. Warnings are
    // on, so an unexpected question would turn up in `shown` and fail the row.
    auto row = [&](const char *name, const QByteArray &bytes, const QStringList &lines) {
        QTest::newRow(name) << bytes << true << none << true << lines << quiet << qint64(0);
    };

    // Short files and byte-order marks.
    row("empty file", "", {});
    row("1 byte", "a", {"a"});
    row("2 bytes", "ab", {"ab"});
    row("3 bytes", "abc", {"abc"});
    row("4 bytes", "abcd", {"abcd"});
    // A UTF-8 mark with nothing after it gives one empty line, while an empty file and a bare
    // UTF-16 mark give none.
    row("UTF-8 mark only", Utf8Mark, {""});
    // An incomplete mark is ordinary text, and its bytes appear as characters of the ANSI page.
    row("two bytes of a UTF-8 mark", "\xEF\xBB", {"\u00EF\u00BB"});
    row("one byte of a UTF-8 mark", "\xEF", {"\u00EF"});
    row("UTF-16LE mark only", "\xFF\xFE", {});
    row("UTF-16BE mark only", "\xFE\xFF", {});
    // Half a code unit makes no character: it yields no line and is not counted as dropped.
    row("UTF-16LE mark and a stray byte", "\xFF\xFE\x41", {});
    // The length is given because the array would otherwise end at the zero byte. A fourth byte of
    // zero would turn this into the UTF-32LE mark, so three bytes have to be settled as UTF-16
    // with an odd byte left over.
    row("3-byte start of a UTF-32LE mark is UTF-16", QByteArray("\xFF\xFE\x00", 3), {});
    // UTF-32BE is recognised by 00 00 FE FF; with the last byte absent the three bytes are plain
    // text, zeros included.
    row("3-byte start of a UTF-32BE mark", QByteArray("\x00\x00\xFE", 3), {QString(QChar(0)) + QChar(0) + QChar(0xFE)});
    // The literal is split because the a would otherwise be read as part of the hex escape before
    // it.
    QTest::newRow("UTF-32LE") << QByteArray("\xFF\xFE\x00\x00"
                                            "a\0\0\0",
                                            8)
                              << true << none << false << QStringList{} << QStringList{Refused} << qint64(0);
    // The mark FF FE followed by U+0000 is FF FE 00 00, the very bytes of a UTF-32LE mark. The two
    // cannot be told apart at the start, and the refusal wins.
    QTest::newRow("UTF-16 text starting with U+0000 is UTF-32")
        << Utf16LE(QString(QChar(0)) + QStringLiteral("ab")) << true << none << false << QStringList{}
        << QStringList{Refused} << qint64(0);
    QTest::newRow("UTF-32BE") << QByteArray("\x00\x00\xFE\xFF\0\0\0a", 8) << true << none << false << QStringList{}
                              << QStringList{Refused} << qint64(0);
    QTest::newRow("rich text") << QByteArray("{\\rtf1\\ansi hello}\r\n") << true << none << false << QStringList{}
                               << QStringList{Refused} << qint64(0);
    // The three bytes {\r are enough to be taken for rich text; the row after next shows that two
    // are not.
    QTest::newRow("rich text, 3 bytes") << QByteArray("{\\r") << true << none << false << QStringList{}
                                        << QStringList{Refused} << qint64(0);
    row("brace and backslash only", "{\\", {"{\\"});

    // UTF-16.
    row("UTF-16LE A CR LF CR LF B", Utf16LE(u"A\r\n\r\nB"), {"A", "B"});
    row("UTF-16BE A CR LF CR LF B", Utf16(u"A\r\n\r\nB", true), {"A", "B"});
    // In UTF-16 a run of CRs and LFs counts as one break, so empty lines inside the text
    // disappear. A run at the very start still ends a line, the empty first one.
    row("UTF-16 CR LF A", Utf16LE(u"\r\nA"), {"", "A"});
    row("UTF-16 last character without break", Utf16LE(u"ab\r\ncd"), {"ab", "cd"});
    // The closing CR LF CR is one run again: it ends "cd" and opens nothing.
    row("UTF-16 break at the end adds nothing", Utf16LE(u"ab\ncd\r\n\r"), {"ab", "cd"});
    row("UTF-16 lone CRs and LFs", Utf16LE(u"a\rb\n\nc"), {"a", "b", "c"});
    row("UTF-16 U+00E9 kept", Utf16(u"caf\u00e9", true), {"caf\u00e9"});
    // The pieces are a marked "a", one zero unit and an unmarked "b"; a second mark would add a
    // character to the line.
    row("UTF-16 U+0000 kept", Utf16LE(u"a") + QByteArray("\0\0", 2) + Utf16(u"b", false, false),
        {QStringLiteral("a") + QChar(0) + u'b'});
    row("UTF-16 odd byte at the end dropped", Utf16LE(u"AB") + "C", {"AB"});
    // The euro sign has a byte in the ANSI page, yet in UTF-16 it is asked about and dropped. The
    // marked UTF-8 row for the same character keeps it.
    QTest::newRow("UTF-16 U+20AC answered Yes")
        << Utf16LE(u"A\u20acB\r\nC") << true << QList<Answer>{Answer::Yes} << true << QStringList{"AB", "C"}
        << QStringList{Question("20AC")} << qint64(1);
    QTest::newRow("UTF-16BE U+0141 answered Yes")
        << Utf16(u"\u0141x", true) << true << QList<Answer>{Answer::Yes} << true << QStringList{"x"}
        << QStringList{Question("0141")} << qint64(1);
    // On Abort the part of the line gathered so far is stored as a line, and the character that
    // raised the question counts as dropped.
    QTest::newRow("UTF-16 U+20AC answered Abort keeps the interrupted line")
        << Utf16LE(u"X\r\nA\u20acB\r\nC") << true << QList<Answer>{Answer::Abort} << false << QStringList{"X", "A"}
        << QStringList{Question("20AC")} << qint64(1);
    // Nothing has been gathered since the break, so no empty line is added after "X".
    QTest::newRow("UTF-16 Abort at the start of a line")
        << Utf16LE(u"X\r\n\u20acB") << true << QList<Answer>{Answer::Abort} << false << QStringList{"X"}
        << QStringList{Question("20AC")} << qint64(1);
    // With warnings off the loader drops without asking, but the count must still report both
    // characters.
    QTest::newRow("UTF-16 U+20AC dropped silently")
        << Utf16LE(u"A\u20acB\u20ac") << false << none << true << QStringList{"AB"} << quiet << qint64(2);
    // The reading goes unit by unit, so one emoji raises two questions, one for each surrogate,
    // and counts as two.
    QTest::newRow("UTF-16 surrogate pair asks twice")
        << Utf16LE(u"a\U0001F600b") << true << QList<Answer>{Answer::Yes, Answer::Yes} << true << QStringList{"ab"}
        << QStringList{Question("D83D"), Question("DE00")} << qint64(2);

    // UTF-8 with its mark.
    row("UTF-8 C3 A9", Utf8Mark + "\xC3\xA9", {"\u00e9"});
    // After a UTF-8 mark only an LF ends a line and a lone CR is left out. Without the mark a CR
    // does end a line, as "unmarked UTF-8 keeps its CR line ends" shows.
    row("UTF-8 lone CRs vanish", Utf8Mark + "a\rb\rc\r", {"abc"});
    row("UTF-8 CR LF and LF", Utf8Mark + "a\r\nb\nc", {"a", "b", "c"});
    row("UTF-8 break at the end adds nothing", Utf8Mark + "a\n", {"a"});
    row("UTF-8 empty lines kept", Utf8Mark + "a\n\n\nb", {"a", "", "", "b"});
    row("UTF-8 only a break", Utf8Mark + "\n", {""});
    // The CR adds no character, but being there after the last LF is enough to make one more,
    // empty, line.
    row("UTF-8 a CR after the last break is a line", Utf8Mark + "a\n\r", {"a", ""});
    // C3 opens a two-byte sequence and "(" cannot continue it: the C3 alone becomes ? and the
    // bracket stays. The literals are split to keep the b out of the escape \xFF.
    row("UTF-8 invalid bytes become ?",
        Utf8Mark +
            "a\xFF"
            "b\xC3(",
        {"a?b?("});
    // Each byte of the unfinished sequence becomes its own ?, so two bytes give two.
    row("UTF-8 truncated sequence at the end", Utf8Mark + "a\xE2\x82", {"a??"});
    row("UTF-8 o with double acute loses its accent", Utf8Mark + "\xC5\x91", {"o"});
    row("UTF-8 l with stroke becomes ?", Utf8Mark + "\xC5\x82", {"?"});
    row("UTF-8 euro sign is in the page", Utf8Mark + "\xE2\x82\xAC", {"\u20ac"});
    // The e and the combining accent are joined before the page is consulted; taken one by one,
    // the accent would have no byte.
    row("UTF-8 decomposed accent composed", Utf8Mark + "e\xCC\x81", {"\u00e9"});
    // A complete sequence is one character, so its four bytes give a single ?, unlike the
    // truncated one above.
    row("UTF-8 emoji becomes one ?",
        Utf8Mark +
            "a\xF0\x9F\x98\x80"
            "b",
        {"a?b"});
    // The first mark is consumed as the file's own. Any later one is the character U+FEFF, which
    // the page lacks, even at the start of a line.
    row("UTF-8 mark inside the text", Utf8Mark + Utf8Mark + "a\n" + Utf8Mark + "b", {"?a", "?b"});

    // Unmarked text.
    row("CR LF, LF and CR", "a\r\nb\nc\rd", {"a", "b", "c", "d"});
    row("CR-only line ends", "a\rb\rc\r", {"a", "b", "c"});
    row("CR CR LF", "a\r\r\nb", {"a", "", "b"});
    // LF CR is no pair: the LF ends "a" and the CR ends an empty line.
    row("LF CR", "a\n\rb", {"a", "", "b"});
    row("only a break", "\r\n", {""});
    row("cp1252 byte E9 stays e acute", "caf\xE9\r\n", {"caf\u00e9"});
    // 80 and 9F have characters of their own in cp1252, while 81 and 8D have none and come through
    // as the control characters of the same number.
    row("cp1252 bytes 80 and 81", "\x80\x81\x8D\x9F", {"\u20ac\u0081\u008d\u0178"});
    row("unmarked UTF-8 read as UTF-8", "D\xC3\xA9sengagement\n", {"D\u00e9sengagement"});
    // Text recognised as UTF-8 without a mark is still reduced to the page: the accented o loses
    // its accent, the l with stroke becomes ?.
    row("unmarked UTF-8 reduced to the page", "\xC5\x91\xC5\x82", {"o?"});
    row("unmarked UTF-8 keeps its CR line ends", "\xC3\xA9\ra\r", {"\u00e9", "a"});
    // The encoding is decided for the whole file. The lone E9 in the second line is not UTF-8, so
    // the valid pair C3 A9 in the first is also read as two cp1252 characters.
    row("unmarked UTF-8 with an invalid byte is cp1252", "D\xC3\xA9s\r\nx\xE9", {"D\u00c3\u00a9s", "x\u00e9"});
    // C0 AF would spell a slash in two bytes where one is enough. UTF-8 forbids such forms, so the
    // file counts as cp1252.
    row("unmarked overlong form is cp1252", "\xC0\xAF", {"\u00c0\u00af"});
    row("unmarked surrogate form is cp1252", "\xED\xA0\x80", {"\u00ed\u00a0\u20ac"});
    // C3 and A9 would make a letter if they were adjacent; the LF between them leaves two invalid
    // pieces.
    row("unmarked sequence cut by a line break is cp1252", "\xC3\n\xA9", {"\u00c3", "\u00a9"});
    row("unmarked UTF-8 with a mark at a line start",
        "\xC3\xA9\n\xEF\xBB\xBF"
        "b",
        {"\u00e9", "?b"});
    // F4 90 80 80 would be U+110000, one past the last code point.
    row("unmarked beyond U+10FFFF is cp1252", "\xF4\x90\x80\x80", {"\u00f4\u0090\u20ac\u20ac"});
}

// Loads each row from a buffer, from a file on disk and from a device that trickles, and expects
// the same prompts, lines and outcome however the bytes arrive.
void TestTextLoader::load()
{
    QFETCH(QByteArray, bytes);
    QFETCH(bool, warn);
    QFETCH(QList<Answer>, answers);
    QFETCH(bool, ok);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, shown);
    QFETCH(qint64, dropped);

    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    const Loaded fromBuffer = LoadFrom(buffer, warn, answers);
    QCOMPARE(fromBuffer.shown, shown);
    QCOMPARE(fromBuffer.lines, lines);
    QCOMPARE(fromBuffer.ok, ok);
    QCOMPARE(fromBuffer.dropped, dropped);
    // Only the user's Abort stops the reading.
    QCOMPARE(fromBuffer.status == LoadResult::Status::Stopped, !ok && answers.contains(Answer::Abort));

    // The same bytes from a file on disk, which is mapped rather than read
    // when it has no mark.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QFile file(dir.filePath(QStringLiteral("export.txt")));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(bytes), bytes.size());
    // Closing writes out what QFile still buffers, and opening again starts reading at the first
    // byte.
    file.close();
    QVERIFY(file.open(QIODevice::ReadOnly));
    const Loaded fromFile = LoadFrom(file, warn, answers);
    QCOMPARE(fromFile.shown, shown);
    QCOMPARE(fromFile.lines, lines);
    QCOMPARE(fromFile.ok, ok);

    // The same bytes a few at a time.
    for (qint64 step : {1, 3}) {
        // A new device for each step, since a sequential one cannot be rewound once read.
        TrickleDevice trickle(bytes, step);
        QVERIFY(trickle.open(QIODevice::ReadOnly));
        const Loaded trickled = LoadFrom(trickle, warn, answers);
        QCOMPARE(trickled.shown, shown);
        QCOMPARE(trickled.lines, lines);
        QCOMPARE(trickled.ok, ok);
    }
}

void TestTextLoader::yesToAllPerFile_data()
{
    QTest::addColumn<QList<Answer>>("answers");
    QTest::addColumn<LoadResult::Status>("status");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QStringList>("questions"); // the code points asked about

    // Each file holds the same text, with U+20AC, U+0141 and U+4E2D in it.
    using Status = LoadResult::Status;
    // The text is "a€bcŁd中e" with a CR LF after the b. One Yes to All covers the two later
    // characters, so a single question is expected while all three are dropped.
    QTest::newRow("Yes to All at once") << QList<Answer>{Answer::YesToAll} << Status::Loaded << QStringList{"ab", "cde"}
                                        << QStringList{"20AC"};
    QTest::newRow("Yes, then Yes to All") << QList<Answer>{Answer::Yes, Answer::YesToAll} << Status::Loaded
                                          << QStringList{"ab", "cde"} << QStringList{"20AC", "0141"};
    QTest::newRow("Yes to each") << QList<Answer>{Answer::Yes, Answer::Yes, Answer::Yes} << Status::Loaded
                                 << QStringList{"ab", "cde"} << QStringList{"20AC", "0141", "4E2D"};
    // Aborting at U+0141 stores the "c" read before it, and the file's last character is not
    // reached.
    QTest::newRow("Yes, then Abort") << QList<Answer>{Answer::Yes, Answer::Abort} << Status::Stopped
                                     << QStringList{"ab", "c"} << QStringList{"20AC", "0141"};
    QTest::newRow("No stops as Abort does")
        << QList<Answer>{Answer::No} << Status::Stopped << QStringList{"a"} << QStringList{"20AC"};
}

// Yes to All answers the rest of one file: the next file asks again.
void TestTextLoader::yesToAllPerFile()
{
    QFETCH(QList<Answer>, answers);
    QFETCH(LoadResult::Status, status);
    QFETCH(QStringList, lines);
    QFETCH(QStringList, questions);

    const QByteArray bytes = Utf16LE(u"a\u20acb\r\nc\u0141d\u4e2de");
    ScriptedPrompter prompter;
    // The same prompter serves both rounds, so a Yes to All remembered beyond the first file would
    // leave the second round with fewer questions than expected.
    for (int file = 1; file <= 2; ++file) {
        prompter.answers = answers;
        prompter.shown.clear();
        // QBuffer works on a QByteArray it may change, so the constant bytes are copied for each
        // round.
        QByteArray copy = bytes;
        QBuffer buffer(&copy);
        QVERIFY(buffer.open(QIODevice::ReadOnly));
        SourceText text;
        const LoadResult result = LoadTextDevice(text, buffer, QStringLiteral("export.txt"), true, prompter);
        QStringList expectedShown;
        for (const QString &codePoint : questions)
            expectedShown.append(Question(qPrintable(codePoint)));
        QCOMPARE(prompter.shown, expectedShown);
        QCOMPARE(result.status, status);
        QCOMPARE(LinesOfText(text), lines);
        // A file read to its end drops all three characters, asked about or not. A stopped one has
        // dropped as many as were asked about: Yes and then Abort makes two.
        QCOMPARE(result.droppedCharacters, qint64(status == LoadResult::Status::Loaded ? 3 : questions.size()));
        // An answer left in the list would mean that the loader asked fewer questions than the row
        // scripted.
        QCOMPARE(prompter.answers, QList<Answer>{});
    }
    QCOMPARE(prompter.unexpected, 0);
}

void TestTextLoader::blockBoundaries_data()
{
    QTest::addColumn<QByteArray>("head");
    QTest::addColumn<QByteArray>("tail");
    QTest::addColumn<QString>("lastLines");

    // The file is read in blocks of 256 KiB: `head` ends exactly there.
    QTest::newRow("CR | LF") << QByteArray("a\r") << QByteArray("\nb") << QStringLiteral("a|b");
    // Two CRs are two breaks, so a CR at the end of a block must not swallow the one that opens
    // the next: an empty line lies between a and b.
    QTest::newRow("CR | CR") << QByteArray("a\r") << QByteArray("\rb") << QStringLiteral("a||b");
    QTest::newRow("UTF-8 sequence split") << QByteArray("a\xC3") << QByteArray("\xA9") << QStringLiteral("a\u00e9");
    // The euro sign E2 82 AC is whole once the blocks are joined, but the FF after it makes the
    // file cp1252. The two bytes already read must then be decoded anew, as separate characters.
    QTest::newRow("UTF-8 sequence split, then invalid")
        << QByteArray("a\xE2\x82") << QByteArray("\xAC\xFF") << QStringLiteral("a\u00e2\u201a\u00ac\u00ff");
}

void TestTextLoader::blockBoundaries()
{
    QFETCH(QByteArray, head);
    QFETCH(QByteArray, tail);
    QFETCH(QString, lastLines);

    constexpr qsizetype block = 256 * 1024;
    // Filler makes the head end on the last byte of the block; the size check below guards that
    // arithmetic.
    QByteArray bytes(block - head.size(), 'x');
    // Breaks the filler in two, so the line that crosses the boundary is not the first line of the
    // file.
    bytes[block / 2] = '\n';
    bytes += head;
    QCOMPARE(bytes.size(), block);
    bytes += tail;
    QBuffer buffer(&bytes);
    QVERIFY(buffer.open(QIODevice::ReadOnly));
    const Loaded loaded = LoadFrom(buffer, true, {});
    QVERIFY(loaded.ok);
    // One line of filler, then one more than the bars in `lastLines`: "a|b" has one bar, so three
    // lines are expected.
    QCOMPARE(loaded.lines.size(), 1 + lastLines.count(u'|') + 1);
    // Leaves out the first line, joins the rest and skips the filler before the head. With a head
    // of two bytes that is 262144 - 131072 - 1 - 2 = 131069 characters.
    QCOMPARE(loaded.lines.mid(1).join(u'|').mid(block - block / 2 - 1 - head.size()), lastLines);
}

void TestTextLoader::readErrorAfterOpening()
{
    FailingDevice device;
    QVERIFY(device.open(QIODevice::ReadOnly));
    const Loaded loaded = LoadFrom(device, true, {});
    QVERIFY(!loaded.ok);
    // Neither the two lines read before the failure nor the stale one from LoadFrom may remain.
    QCOMPARE(loaded.lines, QStringList{});
    // The message names the file without its folder and leaves out the full stop and line break
    // that ended the device's error text.
    QCOMPARE(loaded.shown, QStringList{"inform: Input/output error; the file is export.txt"});
}

void TestTextLoader::fileCannotBeOpened_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << "missing"
                             << "No such file or directory; the file is missing.csv";
    QTest::newRow("folder") << "folder"
                            << "file to open is a directory; the file is folder.csv";
    QTest::newRow("no access") << "no access"
                               << "Permission denied; the file is locked.csv";
}

void TestTextLoader::fileCannotBeOpened()
{
    QFETCH(QString, kind);
    QFETCH(QString, message);

    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QString path = dir.filePath(QStringLiteral("missing.csv"));
    if (kind == u"folder") {
        path = dir.filePath(QStringLiteral("folder.csv"));
        QVERIFY(QDir().mkdir(path));
    } else if (kind == u"no access") {
        path = dir.filePath(QStringLiteral("locked.csv"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("a,b\n");
        file.close();
        // An empty set of flags takes every permission away, the owner's too.
        QVERIFY(file.setPermissions(QFileDevice::Permissions()));
        // A process running as root can open the file regardless, and then there is no refusal to
        // test.
        if (file.open(QIODevice::ReadOnly))
            QSKIP("The file stays readable without permissions (running as root)");
    }
    ScriptedPrompter prompter;
    SourceText lines = TextOfLines({QStringLiteral("kept")});
    QVERIFY(!LoadTextFile(lines, path, true, prompter));
    QCOMPARE(prompter.shown, QStringList{QStringLiteral("inform: ") + message});
    // A file that cannot be opened leaves the text as it was, whereas a read error after opening
    // empties it.
    QCOMPARE(LinesOfText(lines), QStringList{"kept"});
}

void TestTextLoader::loadsFromDisk()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("export.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // The mark is included, so the file is read as UTF-16, and the one character beyond Latin-1 is
    // left out without a prompt because warnings are off: the second line becomes "0.5", a tab and
    // "ap".
    file.write(Utf16LE(u"Time\tBehavior\r\n0.5\t\u0141ap\r\n"));
    file.close();

    ScriptedPrompter prompter;
    SourceText lines;
    const LoadResult loaded = LoadTextFile(lines, path, false, prompter);
    QCOMPARE(loaded.status, LoadResult::Status::Loaded);
    QCOMPARE(LinesOfText(lines), (QStringList{"Time\tBehavior", "0.5\tap"}));
    QCOMPARE(loaded.droppedCharacters, qint64(1));
    QCOMPARE(prompter.shown, QStringList{});
}

void TestTextLoader::largeFileFromDisk_data()
{
    QTest::addColumn<QByteArray>("accented"); // "é" in the file's encoding
    QTest::newRow("ANSI") << QByteArray("\xE9");
    QTest::newRow("UTF-8, without a mark") << QByteArray("\xC3\xA9");
}

// A file large enough for its line ends to be found by two threads, each in
// one half, in either encoding (a mix of line ends, and a character beyond
// ASCII): every line where it belongs, about the cut between the halves too.
void TestTextLoader::largeFileFromDisk()
{
    QFETCH(QByteArray, accented);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("large.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    constexpr int Lines = 1200000; // about 40 MB
    const char *ends[] = {"\r\n", "\n", "\r"};
    QByteArray block;
    for (int i = 0; i < Lines; ++i) {
        // The three line ends take turns. Each line opens with a digit, so a lone CR is not
        // followed by an LF and cannot turn into a CR LF by chance.
        block += QByteArray::number(i) + "\tS" + accented + "ance\tline with some text to fill it" + ends[i % 3];
        // Writes about a mebibyte at a time to keep the block small; what remains after the loop
        // is written below.
        if (block.size() > (1 << 20)) {
            QCOMPARE(file.write(block), block.size());
            block.clear();
        }
    }
    QCOMPARE(file.write(block), block.size());
    file.close();
    // Makes sure the file really is above 32 MiB, so that shortening the lines or lowering their
    // number cannot quietly turn this into a test of small files.
    QVERIFY(file.size() > (32 << 20));

    ScriptedPrompter prompter;
    SourceText lines;
    QVERIFY(LoadTextFile(lines, path, false, prompter));
    QCOMPARE(lines.count(), qsizetype(Lines));
    const QString rest = QStringLiteral("\tS\u00e9ance\tline with some text to fill it");
    for (int i = 0; i < Lines; ++i) {
        const QString line = lines.line(i + 1);
        // A matching start, a matching end and a length that is the sum of both leave room for one
        // text only, so the line is checked whole without building the expected string.
        if (line.size() != rest.size() + QString::number(i).size() || !line.endsWith(rest) ||
            !line.startsWith(QString::number(i)))
            QFAIL(qPrintable(QStringLiteral("line %1 reads %2").arg(i + 1).arg(line)));
    }
}

// Another program cuts a file short while its bytes are mapped: the lines
// past the cut read as zero bytes instead of ending the process, and the
// text says it was cut; one loaded afresh then holds what is left.
void TestTextLoader::fileCutShortWhileMapped()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath(QStringLiteral("cut.txt"));
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    // With its LF each line takes exactly 100 bytes, so line n starts at byte (n - 1) * 100 and
    // the cut below falls between two lines.
    const QByteArray line(99, 'x');
    for (int i = 0; i < 20000; ++i) // 2 MB, many pages
        QCOMPARE(file.write(line + '\n'), line.size() + 1);
    file.close();

    ScriptedPrompter prompter;
    SourceText lines;
    QVERIFY(LoadTextFile(lines, path, false, prompter));
    QCOMPARE(lines.count(), qsizetype(20000));
    QVERIFY(!lines.wasCut());
    // Only the file shrinks; the text loaded from it still has 20000 lines. On POSIX systems,
    // touching a mapped page wholly past the new end raises SIGBUS, which by default ends the
    // process.
    QVERIFY(file.resize(100 * 100)); // a hundred lines left
    QCOMPARE(lines.line(100), QString::fromLatin1(line));
    QCOMPARE(lines.line(20000), QString(99, QChar(0)));
    QVERIFY(lines.wasCut());
    // A copy shares the mapping, and knows it too.
    const SourceText copy = lines;
    QVERIFY(copy.wasCut());

    // A second text is needed because the first keeps its old line count; this one sees a file of
    // 10000 bytes and is not marked as cut.
    SourceText again;
    QVERIFY(LoadTextFile(again, path, false, prompter));
    QCOMPARE(again.count(), qsizetype(100));
    QVERIFY(!again.wasCut());
    QCOMPARE(prompter.shown, QStringList{});
}

// A real export: UTF-8 without a mark, LF line ends.
void TestTextLoader::sampleExport()
{
    const QString path = QStringLiteral(TALLOWICK_SHARED_DIR "/samples/observer-export-real-1.csv");
    if (!QFile::exists(path))
        QSKIP("The shared sample export is not beside the project");
    ScriptedPrompter prompter;
    SourceText lines;
    // Warnings are on, so the empty `shown` below proves that the export loads without a question.
    QVERIFY(LoadTextFile(lines, path, true, prompter));
    QCOMPARE(prompter.shown, QStringList{});
    QCOMPARE(lines.count(), 1621);
    QVERIFY(lines.line(1).startsWith(QStringLiteral("Date_Time_Absolute_dmy_hmsf,")));
    QVERIFY(lines.line(553).endsWith(QStringLiteral(",State start,D\u00e9sengagement e6 on")));
    // U+00C3 is what the first byte of a UTF-8 é becomes when read as cp1252, so finding one would
    // mean the encoding was misjudged.
    QVERIFY(!LinesOfText(lines).join(u'\n').contains(QStringLiteral("\u00c3")));
}

// Each row gives a text, what is left of it in the page, and the bytes of that. The rows hold for
// the page used outside Windows.
void TestTextLoader::reduceToAnsi_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("reduced");
    QTest::addColumn<QByteArray>("encoded");

#ifndef Q_OS_WIN
    QTest::newRow("ASCII") << "a,b\t\"c\""
                           << "a,b\t\"c\"" << QByteArray("a,b\t\"c\"");
    QTest::newRow("Latin-1 letters") << "\u00e9\u00ff\u00a0"
                                     << "\u00e9\u00ff\u00a0" << QByteArray("\xE9\xFF\xA0");
    QTest::newRow("page's own characters above U+00FF") << "\u20ac\u0160\u2122"
                                                        << "\u20ac\u0160\u2122" << QByteArray("\x80\x8A\x99");
    // These are the five byte values to which cp1252 gives no character; each passes through as
    // the control of the same number.
    QTest::newRow("C1 controls the page keeps")
        << "\u0081\u008d\u008f\u0090\u009d"
        << "\u0081\u008d\u008f\u0090\u009d" << QByteArray("\x81\x8D\x8F\x90\x9D");
    // Bytes 80 and 85 already stand for the euro sign and the ellipsis, so the controls with those
    // numbers have no byte left.
    QTest::newRow("C1 controls the page lacks") << "\u0080\u0085"
                                                << "??" << QByteArray("??");
    QTest::newRow("accents lost") << "\u0151\u0171\u0107"
                                  << "ouc" << QByteArray("ouc");
    QTest::newRow("no stand-in") << "\u0142\u4e2d"
                                 << "??" << QByteArray("??");
    QTest::newRow("compatibility forms") << "\uff21\u2460\u33a1"
                                         << "A1?" << QByteArray("A1?");
    QTest::newRow("ligature is two letters") << "\ufb01"
                                             << "?" << QByteArray("?");
    // The bold A takes two QChars but is one letter, so one A comes out, not two characters.
    QTest::newRow("astral letter") << QStringLiteral("\U0001D400") << "A" << QByteArray("A");
    // Half a pair is no character and becomes ?, and the x after it must not be swallowed as its
    // other half.
    QTest::newRow("lone surrogate") << QString(QChar(0xD800)) + u'x' << "?x" << QByteArray("?x");
    QTest::newRow("decomposed accent") << "e\u0301"
                                       << "\u00e9" << QByteArray("\xE9");
    QTest::newRow("lone combining mark") << "\u0301"
                                         << "?" << QByteArray("?");
#else
    // A skip in the data function skips the whole test, so no row is needed on Windows.
    QSKIP("The system's code page decides");
#endif
}

void TestTextLoader::reduceToAnsi()
{
    QFETCH(QString, text);
    QFETCH(QString, reduced);
    QFETCH(QByteArray, encoded);
    QCOMPARE(ReduceToAnsi(text), reduced);
    QCOMPARE(EncodeAnsi(text), encoded);
    // Decoding the encoded bytes must give what ReduceToAnsi gives, so the two ways of fitting a
    // text to the page cannot drift apart.
    QCOMPARE(DecodeAnsi(encoded), reduced);
}

// Every byte decodes to a character that encodes back to that byte.
void TestTextLoader::ansiRoundTrip()
{
    QByteArray all(256, Qt::Uninitialized);
    for (int byte = 0; byte < 256; ++byte)
        all[byte] = char(byte);
    const QString decoded = DecodeAnsi(all);
    QCOMPARE(decoded.size(), 256);
#ifndef Q_OS_WIN
    // This fails if two bytes decode to the same character, since one of them could not come back
    // as itself.
    QCOMPARE(EncodeAnsi(decoded), all);
    // One entry where the page differs from Latin-1, and one where an unassigned byte keeps its
    // own number.
    QCOMPARE(AnsiDecodeTable()[0x80], u'\u20ac');
    QCOMPARE(AnsiDecodeTable()[0x9D], u'\u009d');
#endif
}

QTEST_GUILESS_MAIN(TestTextLoader)
#include "tst_textloader.moc"
