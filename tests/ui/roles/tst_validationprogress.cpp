// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/roles/ValidationProgress.h"

#include "core/app/ConversionState.h"
#include "core/app/Log.h"
#include "core/roles/Validation.h"
#include "core/wizard/TableFilling.h"
#include "core/wizard/WizardTables.h"
#include "core/writer/Convert.h"

#include "support/ScriptedPrompter.h"

#include <QFile>
#include <QLocale>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

// Drives ValidationProgress through the calls a pass makes: begin() for a file, advance() with the
// lines done so far, and finish() once at the end. The tests read the outcome from the
// QProgressDialog that dialog() returns and from cancelled(). Most feed the calls by hand with a
// delay in milliseconds picked to make the dialog show at once, late or not at all. The cancel
// test instead hands the object to the real check or conversion and presses a key or button from
// inside the running pass. Each test builds its own window and progress object, so only the
// default locale could leak from one to the next.
class TestValidationProgress : public QObject
{
    Q_OBJECT

private slots:
    void showsFileAndLines();
    void label_data();
    void label();
    void staysUpAcrossFiles();
    void quickPassNeverShows();
    void cancelStopsPass_data();
    void cancelStopsPass();
    void survivesItsParent();
};

// A delay of 0 lets the first begin() show the dialog without a turn of the event loop, so
// visibility can be tested on the next line.
void TestValidationProgress::showsFileAndLines()
{
    QWidget window;
    ValidationProgress progress(&window, 0);
    QProgressDialog *dialog = progress.dialog();
    QVERIFY(!dialog->isVisible());

    progress.begin(QStringLiteral("day1.txt"), 10000, 1, 2);
    QVERIFY(dialog->isVisible());
    QVERIFY(dialog->isModal());
    // There must be exactly one button: cancelStopsPass() clicks the first QPushButton it finds
    // and takes it for Cancel.
    const QList<QPushButton *> buttons = dialog->findChildren<QPushButton *>();
    QCOMPARE(buttons.size(), 1);
    QCOMPARE(buttons.first()->text(), QStringLiteral("Cancel"));
    QVERIFY(dialog->labelText().contains(QStringLiteral("day1.txt")));
    QCOMPARE(dialog->maximum(), 10000);
    QCOMPARE(dialog->value(), 0);

    progress.advance(4096);
    QCOMPARE(dialog->value(), 4096);
    QVERIFY(dialog->labelText().contains(QStringLiteral("4,096")));
    QVERIFY(dialog->labelText().contains(QStringLiteral("10,000")));

    // The same dialog is reused for the second file: its range shrinks from 10,000 to 3 while the
    // old value was 4,096.
    progress.begin(QStringLiteral("day2.txt"), 3, 2, 2);
    QVERIFY(dialog->labelText().contains(QStringLiteral("day2.txt")));
    QCOMPARE(dialog->maximum(), 3);
    // A QProgressDialog left at its defaults resets and hides itself when the value reaches the
    // maximum. Here the value must stay at 3 and the dialog must stay up.
    progress.advance(3);
    QCOMPARE(dialog->value(), 3);
    QVERIFY(dialog->isVisible()); // the end of one file is not the end of the pass

    progress.finish();
    QVERIFY(!dialog->isVisible());
    // Hiding the dialog through finish() must not count as a cancel.
    QVERIFY(!progress.cancelled());
}

void TestValidationProgress::label_data()
{
    QTest::addColumn<bool>("converting");
    QTest::addColumn<QString>("name");
    QTest::addColumn<qint64>("total");
    QTest::addColumn<int>("file");
    QTest::addColumn<int>("fileCount");
    QTest::addColumn<qint64>("done");
    QTest::addColumn<QString>("label");
    QTest::addColumn<QString>("locale"); // the user's regional format; empty: none (C)

    QTest::newRow("checking the last of five") << false << "big5.csv" << qint64(1100004) << 5 << 5 << qint64(307200)
                                               << "Checking big5.csv (file 5 of 5)\nline 307,200 of 1,100,004"
                                               << "en_US";
    QTest::newRow("converting the first")
        << true << "day1.txt" << qint64(12) << 1 << 2 << qint64(0) << "Converting day1.txt (file 1 of 2)\nline 0 of 12"
        << "en_US";
    // The name holds "%2" itself. Filling the label one argument at a time would put a later value
    // into the name, so this row demands that the name come through unchanged.
    QTest::newRow("a name that looks like a place marker")
        << false << "odd %2 name.txt" << qint64(9) << 1 << 1 << qint64(9)
        << "Checking odd %2 name.txt (file 1 of 1)\nline 9 of 9"
        << "en_US";
    QTest::newRow("German digit grouping") << false << "big.txt" << qint64(20000004) << 1 << 1 << qint64(7993220)
                                           << "Checking big.txt (file 1 of 1)\nline 7.993.220 of 20.000.004"
                                           << "de_DE";
    // The C locale leaves out group separators by default, yet the label must still read 7,993,220
    // and not 7993220.
    QTest::newRow("no regional format") << false << "big.txt" << qint64(20000004) << 1 << 1 << qint64(7993220)
                                        << "Checking big.txt (file 1 of 1)\nline 7,993,220 of 20,000,004"
                                        << "";
}

void TestValidationProgress::label()
{
    QFETCH(bool, converting);
    QFETCH(QString, name);
    QFETCH(qint64, total);
    QFETCH(int, file);
    QFETCH(int, fileCount);
    QFETCH(qint64, done);
    QFETCH(QString, label);
    QFETCH(QString, locale);
    // A default-constructed QLocale is a copy of the current default, kept here so that it can be
    // put back.
    const QLocale before;
    QLocale::setDefault(locale.isEmpty() ? QLocale::c() : QLocale(locale));

    QWidget window;
    ValidationProgress progress(&window, 0);
    if (converting)
        progress.setActivity(ValidationProgress::Activity::Converting);
    progress.begin(name, total, file, fileCount);
    progress.advance(done);
    // The text is copied and the locale restored before the comparison, because a failing QCOMPARE
    // returns at once. A German default left behind would turn the "20,001" expected by
    // cancelStopsPass() into "20.001".
    const QString shown = progress.dialog()->labelText();
    progress.finish();
    QLocale::setDefault(before);
    QCOMPARE(shown, label);
}

// The delay counts from the start of the pass, not of each file; once up,
// the dialog stays up until the pass ends.
void TestValidationProgress::staysUpAcrossFiles()
{
    QWidget window;
    ValidationProgress progress(&window, 200);
    QProgressDialog *dialog = progress.dialog();

    progress.begin(QStringLiteral("a.txt"), 100, 1, 3);
    progress.advance(50);
    QVERIFY(!dialog->isVisible());
    // 250 ms outlasts the delay of 200 ms, so from here on the next report may show the dialog.
    QTest::qWait(250);
    QVERIFY(!dialog->isVisible());                     // only a report shows it
    progress.begin(QStringLiteral("b.txt"), 10, 2, 3); // a new file does not start the delay again
    QVERIFY(dialog->isVisible());
    QCOMPARE(dialog->labelText(), QStringLiteral("Checking b.txt (file 2 of 3)\nline 0 of 10"));
    progress.advance(10);
    progress.begin(QStringLiteral("c.txt"), 10, 3, 3);
    QVERIFY(dialog->isVisible());
    QTest::qWait(50);
    QVERIFY(dialog->isVisible());
    progress.finish();
    QVERIFY(!dialog->isVisible());

    // The next pass waits for its own delay.
    progress.begin(QStringLiteral("a.txt"), 100, 1, 1);
    QVERIFY(!dialog->isVisible());
    QTest::qWait(250);
    // Here advance() brings the dialog up, where in the first pass begin() did: either call counts
    // as a report.
    progress.advance(1);
    QVERIFY(dialog->isVisible());
    progress.finish();
}

void TestValidationProgress::quickPassNeverShows()
{
    QWidget window;
    // One hour, 3,600,000 ms, which no run of this test reaches.
    ValidationProgress progress(&window, 60 * 60 * 1000);
    progress.begin(QStringLiteral("day1.txt"), 5, 1, 1);
    progress.advance(5);
    progress.finish();
    QVERIFY(!progress.dialog()->isVisible());
    // Nor later, once the event loop runs again.
    QTest::qWait(50);
    QVERIFY(!progress.dialog()->isVisible());
}

void TestValidationProgress::cancelStopsPass_data()
{
    QTest::addColumn<bool>("converting");
    QTest::addColumn<QString>("how");
    QTest::newRow("check, Cancel") << false << "button";
    QTest::newRow("check, Escape") << false << "Escape";
    QTest::newRow("check, close box") << false << "close";
    QTest::newRow("conversion, Cancel") << true << "button";
}

// Cancel, pressed while the first of two files is in hand, stops the pass
// there: the check fails with one line, the conversion returns nothing.
void TestValidationProgress::cancelStopsPass()
{
    QFETCH(bool, converting);
    QFETCH(QString, how);

    QTemporaryDir dir;
    ConversionState state;
    state.setDefaultWords();
    QByteArray bytes = "Time_Relative,Observation,Behavior,Type\n";
    // With the heading line this makes 20,001 lines a file, the total that the label must show
    // when the button is pressed.
    for (int i = 1; i <= 20000; ++i)
        bytes += QByteArray::number(i) + ",A,Look,Point\n";
    for (const char *name : {"big1.txt", "big2.txt"}) {
        state.DataFiles.append(dir.filePath(QLatin1String(name)));
        // The file object goes out of scope at the end of each round, which flushes and closes it
        // before the check reads it.
        QFile file(state.DataFiles.last());
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    RecordingLog log;
    ScriptedPrompter prompter;
    WizardTables tables;
    CheckResult checked;
    // A conversion needs the inventories of a finished check. That check runs with a NullProgress,
    // so the dialog under test sees the conversion alone, and its log lines are cleared so that
    // the later comparison covers only the conversion.
    if (converting) {
        NullProgress quiet;
        checked = ValidateFiles(state, log, prompter, quiet);
        QVERIFY(checked);
        FillWizardTables(tables, checked.inventories, state);
        log.lines.clear();
    }

    QWidget window;
    window.show();
    ValidationProgress progress(&window, 0);
    if (converting)
        progress.setActivity(ValidationProgress::Activity::Converting);
    QProgressDialog *dialog = progress.dialog();
    QString labelWhenPressed;
    // Runs in the first round of events, which the dialog lets in as soon
    // as it shows.
    QTimer::singleShot(0, dialog, [&] {
        // A QVERIFY that fails in here leaves only the lambda. The pass then runs on unstopped and
        // the checks after it fail too.
        QVERIFY(dialog->isVisible());
        // Read before the press, while the label still tells how far the pass had come.
        labelWhenPressed = dialog->labelText();
        if (how == u"Escape")
            QTest::keyClick(dialog, Qt::Key_Escape);
        else if (how == u"close")
            dialog->close();
        else
            QTest::mouseClick(dialog->findChild<QPushButton *>(), Qt::LeftButton);
    });

    const QString verb = converting ? QStringLiteral("Converting") : QStringLiteral("Checking");
    if (converting) {
        ConversionOptions options;
        options.progress = &progress;
        const ConversionResult result = RunConversion(state, checked.inventories, tables, log, prompter, options);
        QVERIFY(!result.ok);
        QCOMPARE(result.output.lineCount(), 0);
        // A cancelled conversion logs nothing, unlike the check, which logs one line.
        QCOMPARE(log.lines, QStringList());
    } else {
        QVERIFY(!ValidateFiles(state, log, prompter, progress));
        QCOMPARE(log.lines, QStringList{"*** The check was stopped."});
    }
    QCOMPARE(labelWhenPressed, verb + QStringLiteral(" big1.txt (file 1 of 2)\nline 0 of 20,001"));
    QCOMPARE(prompter.shown, QStringList());
    QVERIFY(!dialog->isVisible());
    QVERIFY(!progress.cancelled()); // the pass is over; the next one starts afresh
}

// A window deletes its child widgets with it, so the progress object can outlive its dialog. The
// calls after the delete must still work, and losing the window must not read as a cancel;
// dialog() is not used again.
void TestValidationProgress::survivesItsParent()
{
    auto *window = new QWidget;
    ValidationProgress progress(window, 0);
    delete window;
    progress.begin(QStringLiteral("day1.txt"), 5, 1, 1);
    progress.advance(5);
    QVERIFY(!progress.cancelled());
    progress.finish();
}

// Supplies main() with a QApplication, which widgets need, and runs the private slots, feeding
// label() and cancelStopsPass() the rows of their _data() partners.
QTEST_MAIN(TestValidationProgress)
#include "tst_validationprogress.moc"
