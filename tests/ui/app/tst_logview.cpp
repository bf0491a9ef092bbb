// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app/LogView.h"

#include <QPlainTextEdit>
#include <QTextBlock>
#include <QtTest>

// The main window's log: lines given in a block read as the same lines given
// one by one; the oldest lines go past the limit, and the first line says so.
class TestLogView : public QObject
{
    Q_OBJECT

private slots:
    void blockEqualsLines_data();
    void blockEqualsLines();
    void keepsLastLines_data();
    void keepsLastLines();
    void keepsHundredThousandLines();
};

void TestLogView::blockEqualsLines_data()
{
    QTest::addColumn<QStringList>("before"); // given one by one, before the block
    QTest::addColumn<QStringList>("block");

    // An empty editor already has one empty block, which the first line has to fill rather than
    // follow.
    QTest::newRow("into an empty log") << QStringList{} << QStringList{"a", "b"};
    QTest::newRow("after a line") << QStringList{"* day1.txt is OK"} << QStringList{"a", "b", "c"};
    QTest::newRow("empty lines at both ends") << QStringList{"x"} << QStringList{"", "a", "", ""};
    // A list holding one empty string adds an empty line; the empty list of the next row adds
    // nothing.
    QTest::newRow("one empty line") << QStringList{"x"} << QStringList{""};
    QTest::newRow("no lines") << QStringList{"x"} << QStringList{};
    QTest::newRow("blanks and tabs kept") << QStringList{"x"} << QStringList{" % a\tb %", "  "};
}

void TestLogView::blockEqualsLines()
{
    QFETCH(QStringList, before);
    QFETCH(QStringList, block);

    QPlainTextEdit oneByOne;
    QPlainTextEdit inBlocks;
    LogView lines(&oneByOne);
    LogView blocks(&inBlocks);
    // Both logs get these lines in the same way, so any difference comes from appendLines.
    for (const QString &line : before) {
        lines.append(line);
        blocks.append(line);
    }
    for (const QString &line : block)
        lines.append(line);
    blocks.appendLines(block);
    // A line added after the block shows that it starts on a line of its own, with no break
    // missing or left over.
    lines.append(QStringLiteral("* out.erx saved"));
    blocks.append(QStringLiteral("* out.erx saved"));

    QCOMPARE(inBlocks.blockCount(), oneByOne.blockCount());
    QCOMPARE(inBlocks.toPlainText(), oneByOne.toPlainText());
}

namespace {
// Both ends are included; numbered(4, 7) is 4, 5, 6, 7.
QStringList numbered(int first, int last)
{
    QStringList lines;
    for (int i = first; i <= last; ++i)
        lines.append(QString::number(i));
    return lines;
}
} // namespace

void TestLogView::keepsLastLines_data()
{
    QTest::addColumn<QList<QStringList>>("blocks"); // a block of one line goes through append()
    QTest::addColumn<QStringList>("kept");          // after the note, when there is one
    QTest::addColumn<bool>("dropped");

    // Five lines fill the limit of 5 that keepsLastLines sets, and no note is needed yet.
    QTest::newRow("up to the limit") << QList<QStringList>{numbered(1, 5)} << numbered(1, 5) << false;
    QTest::newRow("one by one past it") << QList<QStringList>{{"1"}, {"2"}, {"3"}, {"4"}, {"5"}, {"6"}, {"7"}}
                                        << numbered(4, 7) << true;
    QTest::newRow("a block past it") << QList<QStringList>{{"1"}, numbered(2, 7)} << numbered(4, 7) << true;
    QTest::newRow("a block longer than the limit")
        << QList<QStringList>{numbered(1, 3), numbered(4, 20)} << numbered(17, 20) << true;
    // The first block leaves the note and 6 to 9. Three more lines push out 6, 7 and 8, while the
    // note stays on top and is not repeated.
    QTest::newRow("lines after the drop")
        << QList<QStringList>{numbered(1, 9), {"10"}, numbered(11, 12)} << numbered(9, 12) << true;
}

void TestLogView::keepsLastLines()
{
    QFETCH(QList<QStringList>, blocks);
    QFETCH(QStringList, kept);
    QFETCH(bool, dropped);
    // The LogView writes into this editor through a pointer, so the editor is declared first and
    // outlives it.
    QPlainTextEdit memo;
    LogView log(&memo, 5);
    for (const QStringList &block : blocks) {
        if (block.size() == 1)
            log.append(block.first());
        else
            log.appendLines(block);
    }
    const QString note = QStringLiteral("*** Older lines were dropped; the log keeps the last 5.");
    // The text depends on the limit alone: it is the same in the row where nothing was dropped.
    QCOMPARE(log.droppedLinesNote(), note);
    QCOMPARE(memo.toPlainText().split(u'\n'), dropped ? QStringList{note} + kept : kept);
}

// The program's limit, reached by the blocks of a long echo.
void TestLogView::keepsHundredThousandLines()
{
    QPlainTextEdit memo;
    LogView log(&memo);
    log.appendLines(numbered(1, 60000));
    log.appendLines(numbered(60001, 120000));
    log.append(QStringLiteral("done"));
    // In all 120001 lines go in. The note takes one place of 100000, so the last 99999 stay and
    // 20002 are dropped, which makes 20003 the first one kept.
    QCOMPARE(memo.blockCount(), 100000);
    QCOMPARE(memo.document()->firstBlock().text(),
             QStringLiteral("*** Older lines were dropped; the log keeps the last 100000."));
    // Blocks are numbered from 0, and the note is block 0.
    QCOMPARE(memo.document()->findBlockByNumber(1).text(), QStringLiteral("20003"));
    QCOMPARE(memo.document()->lastBlock().text(), QStringLiteral("done"));
}

QTEST_MAIN(TestLogView)
#include "tst_logview.moc"
