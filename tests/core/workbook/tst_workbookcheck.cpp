// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app/ConversionState.h"
#include "core/app/Log.h"
#include "core/app/Prompter.h"
#include "core/roles/Validation.h"

#include "support/ScriptedPrompter.h"
#include "support/WorkbookWriter.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTest>

// What the check logs of workbooks, folder by folder: every folder under
// data/check holds its files, `files` (the order they are checked in) and
// `expected-log`. And every workbook kept among the test data is what its
// description says.
class TestWorkbookCheck : public QObject
{
    Q_OBJECT

private slots:
    void check_data();
    void check();
    void keptWorkbooks_data();
    void keptWorkbooks();
};

namespace {

// The macro has to expand to a string literal, because the folder name is joined to it at compile
// time.
const QString CheckDir = QStringLiteral(TALLOWICK_TEST_DATA "/check");

// A file that cannot be opened reads as empty text, so a missing `files` gives a case without data
// files and a missing `expected-log` expects no log lines.
QString ReadText(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

void TestWorkbookCheck::check_data()
{
    QTest::addColumn<QString>("folder");
    const QStringList cases = QDir(CheckDir).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    // A wrong data path or an emptied folder fails here instead of leaving the test without cases.
    QVERIFY(!cases.isEmpty());
    for (const QString &name : cases)
        QTest::newRow(qPrintable(name)) << QDir(CheckDir).filePath(name);
}

void TestWorkbookCheck::check()
{
    QFETCH(QString, folder);
    ConversionState state;
    state.setDefaultWords();
    // The names are appended in the order of their lines, which fixes the order of the logged
    // lines too.
    for (const QString &file :
         ReadText(QDir(folder).filePath(QStringLiteral("files"))).split(u'\n', Qt::SkipEmptyParts))
        state.DataFiles.append(QDir(folder).filePath(file));
    RecordingLog log;
    ScriptedPrompter prompter;
    NullProgress progress;
    CheckOptions options;
    options.questions = ValidationQuestions::Never;
    const CheckResult result = ValidateFiles(state, log, prompter, progress, options);
    // Empty lines are dropped from the expected text but not from the log, so an empty logged line
    // makes the comparison fail.
    QCOMPARE(log.lines,
             ReadText(QDir(folder).filePath(QStringLiteral("expected-log"))).split(u'\n', Qt::SkipEmptyParts));
    // A workbook that is refused shows no message box.
    QCOMPARE(prompter.shown, QStringList());
    // Each case folder needs at least one file that the check refuses.
    QVERIFY(!result.allOk);
}

void TestWorkbookCheck::keptWorkbooks_data()
{
    QTest::addColumn<QString>("description");
    int found = 0;
    for (const QString &root :
         {QStringLiteral(TALLOWICK_TEST_DATA), QStringLiteral(TALLOWICK_TEST_DATA "/../../writer/data")}) {
        QDirIterator it(root, {QStringLiteral("*.workbook")}, QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            // The column called description carries the path of the description; keptWorkbooks()
            // reads its text.
            QTest::newRow(qPrintable(QFileInfo(path).fileName())) << path;
            ++found;
        }
    }
    QVERIFY(found > 0);
}

void TestWorkbookCheck::keptWorkbooks()
{
    QFETCH(QString, description);
    WorkbookWriter::Parts expected;
    QString error;
    QVERIFY2(WorkbookWriter::PartsOf(ReadText(description), expected, error), qPrintable(error));
    QString kept = description;
    // The packed workbook lies beside its description: a.workbook is compared with a.xlsx.
    kept.replace(QStringLiteral(".workbook"), QStringLiteral(".xlsx"));
    QFile file(kept);
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(kept));
    WorkbookWriter::Parts parts;
    QVERIFY(WorkbookWriter::Unzip(file.readAll(), parts));
    // The unpacked parts are compared, so an archive packed with another compression still
    // matches.
    QCOMPARE(parts, expected);
}

QTEST_GUILESS_MAIN(TestWorkbookCheck)
#include "tst_workbookcheck.moc"
