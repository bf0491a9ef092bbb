#include "ui/app/LogView.h"

#include <QPlainTextEdit>
#include <QtTest>

// The main window's log: lines given in a block read as the same lines given one by one.
class TestLogView : public QObject
{
    Q_OBJECT

private slots:
    void blockEqualsLines_data();
    void blockEqualsLines();
};

void TestLogView::blockEqualsLines_data()
{
    QTest::addColumn<QStringList>("before"); // given one by one, before the block
    QTest::addColumn<QStringList>("block");

    QTest::newRow("into an empty log") << QStringList{} << QStringList{"a", "b"};
    QTest::newRow("after a line") << QStringList{"* day1.txt is OK"} << QStringList{"a", "b", "c"};
    QTest::newRow("empty lines at both ends") << QStringList{"x"} << QStringList{"", "a", "", ""};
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
    for (const QString &line : before) {
        lines.append(line);
        blocks.append(line);
    }
    for (const QString &line : block)
        lines.append(line);
    blocks.appendLines(block);
    lines.append(QStringLiteral("* out.erx saved"));
    blocks.append(QStringLiteral("* out.erx saved"));

    QCOMPARE(inBlocks.blockCount(), oneByOne.blockCount());
    QCOMPARE(inBlocks.toPlainText(), oneByOne.toPlainText());
}

QTEST_MAIN(TestLogView)
#include "tst_logview.moc"
