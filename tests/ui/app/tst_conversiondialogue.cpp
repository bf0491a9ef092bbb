// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app/ConversionState.h"
#include "ui/app/TallowickUnit.h"
#include "ui/wizard/StepByStepUnit.h"

#include "support/ModalHelper.h"
#include "support/ScriptedDialogs.h"
#include "support/TestSettings.h"

#include <QAction>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

#include <memory>

// The whole Open command, from the file dialog to a saved .erx file, driven
// through the real words dialog and wizard with the dialog seam answering.
class TestConversionDialogue : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void openToSavedFile_data();
    void openToSavedFile();
    void failedWriteKeepsWizardOpen();
    void cancelledSaveKeepsEdits();
    void pairingProblemsBeforeTheSaveDialog();
    void savingNeverReplacesAnInput();

private:
    // Runs Open on day1.txt; `inWizard` acts on the wizard once it is shown.
    void runOpen(const std::function<void(QWidget *)> &inWizard);
    // The memo's text cut at its line breaks. A new window greets with two lines, so the tests
    // compare the log from mid(2) on.
    QStringList logLines() const { return window->memo()->toPlainText().split(u'\n'); }
    // `button` is an object name and has to match a push button inside the wizard, because the
    // pointer found goes straight to mouseClick.
    static void click(QWidget *wizard, const char *button)
    {
        QTest::mouseClick(wizard->findChild<QPushButton *>(button), Qt::LeftButton);
    }

    std::unique_ptr<TemporarySettingsStore> store;
    std::unique_ptr<QTemporaryDir> dir;
    QString exportPath;
    // Declared before `window` and so destroyed after it: the window works with this very object,
    // and the tests read from it what was asked and shown.
    ScriptedDialogs dialogs;
    std::unique_ptr<TObsToErx> window;
};

void TestConversionDialogue::init()
{
    // The store has to be in place before the window is built, since a new window takes its
    // options from the settings.
    store = std::make_unique<TemporarySettingsStore>();
    dir = std::make_unique<QTemporaryDir>();
    exportPath = dir->filePath(QStringLiteral("day1.txt"));
    // QFile::copy does not overwrite, so it relies on the folder being new. Working on a copy lets
    // a test rewrite the export without touching the test data.
    QVERIFY(QFile::copy(QStringLiteral(TALLOWICK_TEST_DATA "/day1.txt"), exportPath));
    // One test object serves all the test functions, so the answers and records of the previous
    // one are cleared here.
    dialogs = ScriptedDialogs();
    window = std::make_unique<TObsToErx>(dialogs);
    window->show();
    // Set once the window is built, because building it loads the stored options into the same
    // state.
    window->state().RoundIndex = 1;
    window->state().MaxLineIndex = 1;
}

void TestConversionDialogue::cleanup()
{
    // The window goes first, while its folder and settings still exist; the QTemporaryDir deletes
    // the folder as it is destroyed.
    window.reset();
    dir.reset();
    store.reset();
}

void TestConversionDialogue::runOpen(const std::function<void(QWidget *)> &inWizard)
{
    // Tests list just the answers that follow the Open dialog: {{erx}} becomes {{day1.txt},
    // {erx}}.
    dialogs.fileAnswers.prepend({exportPath});
    bool reachedWizard = false;
    // Armed before ActOpenExecute, which does not return until the dialogs it shows are closed.
    // The lambdas hold references to this function's locals, which live until then.
    whenDialogShown(window.get(), QStringLiteral("TSelectObsWords"), [&](QWidget *words) {
        QTest::mouseClick(words->findChild<QPushButton *>("buOK"), Qt::LeftButton);
        // The wizard comes up only after this callback has returned, so arming its hook after the
        // click on OK is early enough.
        whenDialogShown(window.get(), QStringLiteral("TStepByStep"), [&](QWidget *wizard) {
            reachedWizard = true;
            inWizard(wizard);
        });
    });
    window->ActOpenExecute();
    // Without this, an Open that stopped before the wizard would skip the checks in `inWizard`
    // unnoticed. A failure here returns from runOpen only; the calling test runs on, already
    // marked as failed.
    QVERIFY(reachedWizard);
}

void TestConversionDialogue::openToSavedFile_data()
{
    QTest::addColumn<bool>("saveAnswered");
    QTest::addColumn<bool>("display");
    QTest::newRow("saved") << true << false;
    QTest::newRow("saved with Display") << true << true;
}

void TestConversionDialogue::openToSavedFile()
{
    QFETCH(bool, saveAnswered);
    QFETCH(bool, display);
    const QString erx = dir->filePath(QStringLiteral("out.erx"));
    // The first answer is the export file (added by runOpen); then the save dialog.
    dialogs.fileAnswers = {saveAnswered ? QStringList{erx} : QStringList{}};
    // With ShowConvert set, the converted session and its declaration are echoed to the log before
    // the file is saved.
    window->state().ShowConvert = display;

    runOpen([](QWidget *wizard) {
        // Actors and modifiers are present: pages 1, 2, 3, then Convert on page 4.
        click(wizard, "Next1");
        click(wizard, "Next2");
        click(wizard, "Next3");
        click(wizard, "Finish4");
    });

    // Checked first, since a failed comparison leaves the test and at(1) below needs a second
    // entry. Entry 0 is the Open dialog.
    QCOMPARE(dialogs.fileDialogs.size(), 2);
    const FileDialogSpec save = dialogs.fileDialogs.at(1);
    QCOMPARE(save.title, QStringLiteral("Save ERX file"));
    QCOMPARE(save.objectName, QStringLiteral("SaveDialogERX"));
    QCOMPARE(save.filters, (QList<FileFilter>{{"ERX file (*.erx)", {"*.erx"}}}));
    QCOMPARE(save.defaultSuffix, QStringLiteral("erx"));
    // The name offered is the export's own with its suffix changed, in the same folder. The
    // scripted answer differs from it, so the log line and the file show that the answer was used.
    QCOMPARE(save.selectedFile, dir->filePath(QStringLiteral("day1.erx")));
    QCOMPARE(dialogs.shown, QStringList()); // closed by Convert: no "Exit without converting?"
    QVERIFY(!QApplication::activeModalWidget());

    // The export's row "4.0,Obs1,Mother,Play,,State stop,ends" shows in two places: as the end
    // time in "Mother_Play,0:1.0-0:4.0)" and, by its last field, as " % ends".
    const QStringList session{"<Obs1>",
                              " % Observation export %",
                              " % Date: 2010-05-12 %",
                              "Mother_Play,0:1.0-0:4.0)  Child_Cry_loud,0:2.5 ",
                              " % ends",
                              "Child_Look,0:6.0-0:10.0)   ,0:10.0)  /"};
    // Each code is declared once and here in alphabetical order, although Mother_Play comes first
    // in the session.
    const QStringList declarationTail{"Timed <tenths>", " Child_Cry_loud  Child_Look  Mother_Play", " ;"};
    QStringList expectedLog{"* day1.txt is OK"};
    if (display) {
        expectedLog << ""
                    << "* Ervix-formatted data:" << session << ""
                    << "* Ervix-formatted declaration:";
        // The real line carries the time of the conversion, so both sides of the comparison use
        // this placeholder.
        expectedLog << QStringLiteral("<date line>") << declarationTail;
    }
    if (saveAnswered)
        expectedLog << "* out.erx saved";
    expectedLog << ""
                << "Select more files to convert or exit.";
    QStringList log = logLines().mid(2);
    for (QString &line : log)
        if (line.startsWith(QStringLiteral("% File converted by Tallowick ")))
            line = QStringLiteral("<date line>");
    QCOMPARE(log, expectedLog);

    QCOMPARE(QFile::exists(erx), saveAnswered);
    if (saveAnswered) {
        // Opened without QIODevice::Text, so that the \r\n line ends reach the split unchanged on
        // any platform.
        QFile file(erx);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QStringList lines = QString::fromLatin1(file.readAll()).split(QStringLiteral("\r\n"));
        QVERIFY(lines.first().startsWith(QStringLiteral("% File converted by Tallowick ")));
        // The file has the declaration first and the session after an empty line, the reverse of
        // the log's echo. The last "" is what split leaves behind the closing \r\n.
        QCOMPARE(lines.mid(1), QStringList(declarationTail) << "" << session << "");
    }
}

void TestConversionDialogue::failedWriteKeepsWizardOpen()
{
    // Opening a file for writing does not create its folder, so this save fails.
    const QString unwritable = dir->filePath(QStringLiteral("no such folder/out.erx"));
    dialogs.fileAnswers = {{unwritable}};
    dialogs.answers = {Prompter::Answer::Yes}; // "Exit without converting?" at the end
    bool stayedOpen = false;
    runOpen([&](QWidget *wizard) {
        click(wizard, "Next1");
        click(wizard, "Next2");
        click(wizard, "Next3");
        click(wizard, "Finish4");
        // Read between the failed Convert and Cancel4. The cancel is needed to close the wizard,
        // or ActOpenExecute would not return.
        stayedOpen = wizard->isVisible();
        click(wizard, "Cancel4");
    });
    QVERIFY(stayedOpen);
    QCOMPARE(dialogs.shown.size(), 2);
    QVERIFY(dialogs.shown.at(0).startsWith(QStringLiteral("error: ")));
    QVERIFY(dialogs.shown.at(0).contains(QStringLiteral("out.erx")));
    QCOMPARE(dialogs.shown.at(1), QStringLiteral("confirm: Exit without converting?"));
    QVERIFY(!logLines().join(u'\n').contains(QStringLiteral("saved")));
    QVERIFY(!QFile::exists(unwritable));
}

// Escape in the save dialog is no reason to lose the edits: the wizard stays
// on its page, and a second Convert saves them.
void TestConversionDialogue::cancelledSaveKeepsEdits()
{
    const QString erx = dir->filePath(QStringLiteral("out.erx"));
    // An empty list is a cancelled dialog. With the export put in front by runOpen, the three
    // answers are: open, cancel, out.erx.
    dialogs.fileAnswers = {QStringList{}, QStringList{erx}};
    bool stayedOpen = false;
    int pageAfterCancel = 0;
    runOpen([&](QWidget *wizard) {
        auto *sessions = wizard->findChild<QTableView *>("GridUnit");
        // This cell holds the session's name, Obs1, which the saved file writes as <Obs1>.
        sessions->setCurrentIndex(sessions->model()->index(0, 1));
        QTest::keyClick(sessions, 'V'); // opens the cell, replacing its text
        // The "V" went to the table and opened the editor; the remaining letters have to go to the
        // editor itself, and Return commits "Visit".
        QWidget *editor = sessions->indexWidget(sessions->currentIndex());
        QVERIFY(editor);
        QTest::keyClicks(editor, "isit");
        QTest::keyClick(editor, Qt::Key_Return);
        click(wizard, "Next1");
        click(wizard, "Next2");
        click(wizard, "Next3");
        click(wizard, "Finish4");
        stayedOpen = wizard->isVisible();
        pageAfterCancel = qobject_cast<TStepByStep *>(wizard)->currentPage();
        QVERIFY(!QFile::exists(erx));
        QVERIFY(!logLines().join(u'\n').contains(QStringLiteral("saved")));
        click(wizard, "Finish4");
    });
    QVERIFY(stayedOpen);
    QCOMPARE(pageAfterCancel, 4);
    QCOMPARE(dialogs.shown, QStringList()); // no "Exit without converting?"
    QCOMPARE(dialogs.fileDialogs.size(), 3);
    // The filter also shows that the cancelled attempt logged no saved line.
    QCOMPARE(logLines().filter(QStringLiteral("saved")), QStringList{"* out.erx saved"});
    QFile file(erx);
    QVERIFY(file.open(QIODevice::ReadOnly));
    // The line ends on both sides make sure that the whole name was replaced, not just part of it.
    QVERIFY(file.readAll().contains("\r\n<Visit>\r\n"));
}

// The conversion's pairing problems reach the log before the save dialog
// asks for a name, so that a cancelled save shows them too.
void TestConversionDialogue::pairingProblemsBeforeTheSaveDialog()
{
    QFile exportFile(exportPath);
    QVERIFY(exportFile.open(QIODevice::ReadOnly));
    QByteArray text = exportFile.readAll();
    exportFile.close();
    text.replace("4.0,Obs1,Mother,Play,,State stop,ends\r\n", ""); // Mother's Play is never stopped
    // replace() does nothing when its text is not found, line end included. This check stops the
    // test if the row was not taken out.
    QVERIFY(!text.contains("State stop,ends"));
    QVERIFY(exportFile.open(QIODevice::WriteOnly | QIODevice::Truncate));
    exportFile.write(text);
    exportFile.close();

    const QString erx = dir->filePath(QStringLiteral("out.erx"));
    dialogs.fileAnswers = {QStringList{}, QStringList{erx}};
    const QString problem = QStringLiteral("*** day1.txt line 5: Mother_Play starts at 0:1.0 and is never stopped; "
                                           "it ends with the session at 0:10.0.");
    QStringList logWhenCancelled;
    runOpen([&](QWidget *wizard) {
        click(wizard, "Next1");
        click(wizard, "Next2");
        click(wizard, "Next3");
        click(wizard, "Finish4");
        // Taken while the wizard is still open, so the closing lines of the Open command are not
        // in it yet.
        logWhenCancelled = logLines().mid(2);
        click(wizard, "Finish4");
    });
    QCOMPARE(logWhenCancelled, (QStringList{"* day1.txt is OK", problem}));
    // The problem is listed twice because each of the two Converts reports it anew.
    QCOMPARE(logLines().mid(2),
             (QStringList{"* day1.txt is OK", problem, problem, "* out.erx saved", "",
                          "Select more files to convert or exit."}));
}

// Neither save dialog takes a file the wizard reads: the exports, and for
// the .erx also the codes file. Each refusal is an error box, then the
// dialog asks again.
void TestConversionDialogue::savingNeverReplacesAnInput()
{
    const QString codes = dir->filePath(QStringLiteral("codes.tdf"));
    const QString erx = dir->filePath(QStringLiteral("out.erx"));
    const QByteArray exportBytes = [this] {
        QFile file(exportPath);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    // Used up in order after the Open dialog: the codes dialog refuses the export and takes
    // codes.tdf; the ERX dialog refuses the export and codes.tdf, then takes out.erx.
    dialogs.fileAnswers = {{exportPath}, {codes}, {exportPath}, {codes}, {erx}};
    runOpen([](QWidget *wizard) {
        // Saving the codes first is what makes codes.tdf one of the wizard's files, and so a name
        // refused later for the .erx.
        wizard->findChild<QAction *>("ActSaveAs")->trigger();
        click(wizard, "Next1");
        click(wizard, "Next2");
        click(wizard, "Next3");
        click(wizard, "Finish4");
    });
    const QString refused = QStringLiteral("error: The output %1 is also an input; choose another file.");
    QCOMPARE(dialogs.shown, (QStringList{refused.arg("day1.txt"), refused.arg("day1.txt"), refused.arg("codes.tdf")}));
    QStringList asked;
    for (const FileDialogSpec &spec : std::as_const(dialogs.fileDialogs))
        asked << spec.objectName;
    QCOMPARE(asked,
             (QStringList{"OpenDialogData", "SaveDialogCodes", "SaveDialogCodes", "SaveDialogERX", "SaveDialogERX",
                          "SaveDialogERX"}));
    QFile file(exportPath);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QCOMPARE(file.readAll(), exportBytes);
    QFile codesFile(codes);
    QVERIFY(codesFile.open(QIODevice::ReadOnly));
    QVERIFY(codesFile.readAll().startsWith("Tallowick editted codes saved "));
    QVERIFY(QFile::exists(erx));
}

// QTEST_MAIN sets up the QApplication that widgets need. The .moc is included below because the
// Q_OBJECT class stands in a .cpp file.
QTEST_MAIN(TestConversionDialogue)
#include "tst_conversiondialogue.moc"
