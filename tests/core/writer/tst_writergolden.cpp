// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app/ConversionState.h"
#include "core/app/Log.h"
#include "core/wizard/NameCleaning.h"
#include "core/writer/Convert.h"

#include "WriterFixture.h"
#include "support/ScriptedPrompter.h"

#include <QtTest>

using namespace WriterFixture;

// Whole conversions: every folder under data/golden holds export files, the
// choices made in the wizard and the expected .erx file, byte for byte.
class TestWriterGolden : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase() { QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates)); }
    void convert_data();
    void convert();
};

namespace {
const QString Stamp = QStringLiteral("12/05/2010 14:03:07");
const QString GoldenDir = QStringLiteral(TALLOWICK_TEST_DATA "/golden");
} // namespace

void TestWriterGolden::convert_data()
{
    QTest::addColumn<QString>("folder");
    const QStringList cases = QDir(GoldenDir).entryList(QDir::Dirs | QDir::NoDotAndDotDot, QDir::Name);
    QVERIFY(!cases.isEmpty());
    for (const QString &name : cases)
        QTest::newRow(qPrintable(name)) << QDir(GoldenDir).filePath(name);
}

void TestWriterGolden::convert()
{
    QFETCH(QString, folder);
    GoldenChoices choices;
    QString readError;
    QVERIFY2(ReadGoldenChoices(folder, choices, readError), qPrintable(readError));

    ScriptedPrompter prompter;
    bool checked = true;
    // Each conversion starts afresh from the files and the choices; `kept`:
    // from the text of the last file as the check (in parts) read it, with
    // the kinds it tagged its lines with. `conversionLog` gets what the
    // conversion logged.
    QStringList conversionLog;
    const auto convertWith = [&](ConversionOptions options, bool kept = false) {
        ConversionState state;
        state.setDefaultWords();
        ApplySettings(choices, state);
        for (const QString &file : choices.files)
            state.DataFiles.append(QDir(folder).filePath(file));
        RecordingLog checkLog;
        RecordingLog log;
        CheckOptions checking;
        checking.questions = ValidationQuestions::Never;
        if (kept) {
            checking.keepLastFile = true;
            checking.splitLines = 1;
            checking.threads = options.threads;
        }
        NullProgress progress;
        CheckResult check = ValidateFiles(state, checkLog, prompter, progress, checking);
        checked = checked && check.allOk;
        WizardTables tables;
        FillWizardTables(tables, check.inventories, state);
        ApplyEdits(choices, tables);
        NormaliseFactors(tables, state);
        if (kept)
            options.scanned = &check.scanned;
        ConversionResult result = RunConversion(state, check.inventories, tables, log, prompter, options);
        conversionLog = log.lines;
        return result;
    };

    ConversionOptions options;
    options.timestamp = Stamp;
    const ConversionResult result = convertWith(options);
    // A case may pin what the conversion logs; every other way of converting
    // logs exactly what this one logs.
    const QStringList expectedLog = conversionLog;
    QFile logFile(QDir(folder).filePath(QStringLiteral("expected-log")));
    if (logFile.open(QIODevice::ReadOnly))
        QCOMPARE(expectedLog, QString::fromUtf8(logFile.readAll()).split(u'\n', Qt::SkipEmptyParts));
    QVERIFY(checked);
    // A case may expect the conversion to stop with a message instead.
    QFile errorFile(QDir(folder).filePath(QStringLiteral("expected-error")));
    if (errorFile.open(QIODevice::ReadOnly)) {
        QVERIFY(!result.ok);
        QCOMPARE(prompter.shown, QStringList{QString::fromUtf8(errorFile.readAll()).trimmed()});
        QCOMPARE(result.output.lineCount(), 0);
        return;
    }
    QVERIFY(result.ok);
    QCOMPARE(prompter.shown, QStringList());

    QFile expectedFile(QDir(folder).filePath(QStringLiteral("expected.erx")));
    QVERIFY(expectedFile.open(QIODevice::ReadOnly));
    const QByteArray expected = expectedFile.readAll();
    const QByteArray actual = result.output.bytes();
    if (actual != expected) {
        // Line by line, so that a failure shows where the files part.
        const QList<QByteArray> actualLines = actual.split('\n');
        const QList<QByteArray> expectedLines = expected.split('\n');
        for (qsizetype i = 0; i < qMax(actualLines.size(), expectedLines.size()); ++i)
            QCOMPARE(actualLines.value(i), expectedLines.value(i));
    }
    QCOMPARE(actual, expected);

    // With every session line sent to a temporary file on the way, the saved
    // file is the same.
    QTemporaryDir spillDir;
    options.spillFolder = spillDir.path();
    options.outputMemoryLimit = 0;
    {
        const ConversionResult spilled = convertWith(options);
        QVERIFY(spilled.ok);
        QCOMPARE(conversionLog, expectedLog);
        QCOMPARE(spilled.output.isSpilled(), spilled.output.byteCount() > spilled.output.declarationBytes().size());
        const QString saved = spillDir.filePath(QStringLiteral("saved.erx"));
        QString error;
        QVERIFY2(SaveErxFile(saved, spilled.output, &error), qPrintable(error));
        QFile savedFile(saved);
        QVERIFY(savedFile.open(QIODevice::ReadOnly));
        QCOMPARE(savedFile.readAll(), actual);
        QCOMPARE(spilled.output.bytes(), actual);
    }
    QCOMPARE(QDir(spillDir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("saved.erx")});

    // Converted in parts at once wherever a file has two sessions or more,
    // by more threads than two: the same bytes.
    options.splitLines = 1;
    options.threads = 3;
    {
        const ConversionResult split = convertWith(options);
        QVERIFY(split.ok);
        QCOMPARE(split.output.bytes(), actual);
        QCOMPARE(conversionLog, expectedLog);
    }
    // The same from the text and the line kinds the check left.
    for (const qsizetype splitLines : {0, 1}) {
        ConversionOptions fromCheck = options;
        fromCheck.splitLines = splitLines;
        const ConversionResult fromKept = convertWith(fromCheck, true);
        QVERIFY(fromKept.ok);
        QCOMPARE(fromKept.output.bytes(), actual);
        QCOMPARE(conversionLog, expectedLog);
    }

    // Written straight into its target as it is made, the declaration first:
    // the same file once it is put in place, and nothing there before.
    QTemporaryDir targetDir;
    options.spillFolder.clear();
    options.outputMemoryLimit = ErxOutput::DefaultMemoryLimit;
    options.target = targetDir.filePath(QStringLiteral("straight.erx"));
    ConversionResult straight = convertWith(options);
    QVERIFY(straight.ok);
    QCOMPARE(conversionLog, expectedLog);
    QVERIFY(straight.output.isWritingTo(options.target));
    QVERIFY(!QFile::exists(options.target));
    QString error;
    QVERIFY2(straight.output.commitFile(&error), qPrintable(error));
    QFile straightFile(options.target);
    QVERIFY(straightFile.open(QIODevice::ReadOnly));
    QCOMPARE(straightFile.readAll(), actual);
    QCOMPARE(QDir(targetDir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("straight.erx")});
}

QTEST_GUILESS_MAIN(TestWriterGolden)
#include "tst_writergolden.moc"
