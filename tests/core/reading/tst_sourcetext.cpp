// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/reading/AnsiCodePage.h"
#include "core/reading/SourceText.h"
#include "support/SourceLines.h"

#include <QtTest>

// The compact line store: what goes in comes out, whatever the text.
class TestSourceText : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test runs the private slots in the order declared here; a slot whose name ends in _data
    // is not a test but fills the table whose rows drive its namesake, one run a row.
    void roundTrip_data();
    void roundTrip();
    void bytesOfAPage();
    void rewriteLines();
    void linesReadWithBreaks_data();
    void linesReadWithBreaks();
};

void TestSourceText::roundTrip_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("none") << QStringList{};
    QTest::newRow("empty lines") << QStringList{"", "", ""};
    // U+0000 goes in through QChar, since a plain literal would end at the zero; the line must
    // keep both of its characters.
    QTest::newRow("Latin-1") << QStringList{"caf\u00e9", "a\tb", QString(QChar(0)) + u'x'};
    QTest::newRow("beyond Latin-1 after Latin-1 lines") << QStringList{"a", "\u0142\u20ac", "", "\u00e9"};
    // One character beyond U+FFFF is two QChars, and both surrogates must come back in order.
    QTest::newRow("astral") << QStringList{QStringLiteral("\U0001F600"), "b"};
    // Six megabytes: the store grows past the size from which it asks for huge pages.
    QStringList large;
    // The letter changes from line to line and the number ends each one, so a line fetched from
    // the wrong offset cannot pass for its neighbour.
    for (int n = 0; n < 3000; ++n)
        large.append(QString(2000, QChar(u'a' + n % 26)) + QString::number(n));
    QTest::newRow("larger than huge pages") << large;
}

void TestSourceText::roundTrip()
{
    QFETCH(QStringList, lines);
    const SourceText text = TextOfLines(lines);
    QCOMPARE(text.count(), lines.size());
    QCOMPARE(text.isEmpty(), lines.isEmpty());
    QCOMPARE(LinesOfText(text), lines);
    // The string starts out filled and is passed to readLine again and again, so anything left
    // over from an earlier line would show, most plainly at an empty one. Lines count from 1,
    // hence lines[n - 1].
    QString reused = QStringLiteral("something longer than any line");
    for (qsizetype n = 1; n <= text.count(); ++n) {
        QCOMPARE(text.line(n), lines[n - 1]);
        text.readLine(n, reused);
        QCOMPARE(reused, lines[n - 1]);
    }
}

// Lines filled as bytes of the ANSI page read back through that page; a
// later line the page lacks still comes back whole.
void TestSourceText::bytesOfAPage()
{
    SourceText text;
    // The bytes appended below carry no encoding of their own; the page named here decides what
    // they read back as.
    text.startBytes(CodePage::ansi());
    // The space also ends the hex escape: without it the a would be taken as a further hex digit.
    text.appendBytes("\x80 a");
    text.appendByte('\xE9');
    text.endLine();
    // Ending a line to which nothing was added stores an empty line, the second one expected
    // below.
    text.endLine();
    QCOMPARE(text.openLineSize(), 0);
    text.appendBytes("open");
    QCOMPARE(text.openLineSize(), 4);
    text.endLine();
#ifndef Q_OS_WIN
    QCOMPARE(LinesOfText(text), (QStringList{"\u20ac a\u00e9", "", "open"}));
    // U+0161 has a byte in the page the other systems use, U+0142 has none, so the second append
    // is the one that cannot be stored as a page byte.
    text.append(QStringLiteral("\u0161"));
    text.append(QStringLiteral("\u0142"));
    QCOMPARE(LinesOfText(text), (QStringList{"\u20ac a\u00e9", "", "open", "\u0161", "\u0142"}));
#endif
    // After clear the text takes lines again without another startBytes, and numbering restarts at
    // 1.
    text.clear();
    QVERIFY(text.isEmpty());
    text.append(QStringLiteral("x"));
    QCOMPARE(text.line(1), QStringLiteral("x"));
}

void TestSourceText::rewriteLines()
{
    SourceText text = TextOfLines({"keep", "shorten me", "", "drop", "last"});
    // Returning true puts `into` in place of the line, and false keeps the line as it is. Clearing
    // `into` and returning true empties the line without removing it, so the count stays at five.
    text.rewriteLines([](QByteArrayView line, QByteArray &into) {
        if (line == "shorten me")
            into = "short";
        else if (line == "drop")
            into.clear();
        else
            return false;
        return true;
    });
    QCOMPARE(LinesOfText(text), (QStringList{"keep", "short", "", "", "last"}));
}

void TestSourceText::linesReadWithBreaks_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("lines");
    QTest::newRow("CR LF, LF, CR") << QByteArray("a\r\nb\nc\rd") << QStringList{"a", "b", "c", "d"};
    // CR LF, LF, CR and CR LF each end an empty line, which makes four, and the last CR LF ends
    // "x" without opening a sixth line.
    QTest::newRow("empty lines between") << QByteArray("\r\n\n\r\r\nx\r\n") << QStringList{"", "", "", "", "x"};
    QTest::newRow("CR then CR LF") << QByteArray("a\r\r\nb") << QStringList{"a", "", "b"};
}

// Lines kept where they were read, with their breaks between them, read
// the same before and after appending and rewriting move them together.
void TestSourceText::linesReadWithBreaks()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, lines);
    // Builds a new text at each call, because the append below changes the first one and the
    // rewriting needs an untouched start.
    const auto read = [&bytes] {
        SourceText text;
        text.startRead(CodePage::latin1(), bytes.size());
        std::memcpy(text.room(bytes.size()), bytes.constData(), size_t(bytes.size()));
        text.appendRead(bytes.size());
        // Where the loader ends the lines: at each break, a CR LF being one.
        for (qsizetype i = 0; i < bytes.size(); ++i) {
            // The CR before this LF has already ended the line. For "a\r\nb" the calls are
            // endLineAt(1) and endLineAt(4): the index of the first break byte, then the size for
            // the unbroken last line.
            if (bytes[i] == '\n' && i > 0 && bytes[i - 1] == '\r')
                continue;
            if (bytes[i] == '\r' || bytes[i] == '\n')
                text.endLineAt(i);
        }
        if (!bytes.endsWith('\n') && !bytes.endsWith('\r'))
            text.endLineAt(bytes.size());
        return text;
    };
    SourceText text = read();
    QCOMPARE(LinesOfText(text), lines);

    text.append(QStringLiteral("added"));
    QCOMPARE(LinesOfText(text), lines + QStringList{"added"});

    SourceText rewritten = read();
    rewritten.rewriteLines([](QByteArrayView line, QByteArray &into) {
        if (line != "b")
            return false;
        into = "B";
        return true;
    });
    QStringList expected = lines;
    // The anchors limit the replacement to entries that are exactly "b", as the callback does; a
    // row without such a line expects no change.
    expected.replaceInStrings(QRegularExpression(QStringLiteral("^b$")), QStringLiteral("B"));
    QCOMPARE(LinesOfText(rewritten), expected);
}

// Runs the slots under a QCoreApplication, so no display is needed.
QTEST_GUILESS_MAIN(TestSourceText)
#include "tst_sourcetext.moc"
