// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app/ConversionState.h"
#include "core/app/Settings.h"
#include "ui/app/Dialogs.h"
#include "ui/app/GuideWindow.h"
#include "ui/app/OptionsTallowickUnit.h"
#include "ui/app/TallowickUnit.h"
#include "ui/wizard/StepByStepUnit.h"

#include "support/ModalHelper.h"
#include "support/ScriptedDialogs.h"
#include "support/TestSettings.h"

#include <QAction>
#include <QButtonGroup>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTextEdit>
#include <QToolBar>
#include <QtTest>

#include <memory>

// The main window, its commands, the options dialog and the About box,
// driven through the real widgets.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowTextsMenusAndToolBar();
    void clearWindow();
    void wordWrapToggle();
    void changeFontStartsFromWindowFont();
    void openCancelledChangesNothing();
    void openReplacesDataFiles();
    void openRefusesEmptyRequiredWord();
    void openValidatesAndOpensWizard();
    void openFailedValidationSkipsWizard_data();
    void openFailedValidationSkipsWizard();
    void options_data();
    void options();
    void optionsCloseBoxStoresNothing();
    void aboutCloses_data();
    void aboutCloses();
    void settingsSavedOnClose_data();
    void settingsSavedOnClose();
    void optionsTabLandsOnCheckedChoices();
    void optionsCsvSeparatorStored();
    void confirmationsAnswerNoToEnterAndEscape_data();
    void confirmationsAnswerNoToEnterAndEscape();
    void shortcuts();
    void logStaysScrolledLeft();
    void aboutAgreesWithToolVersion();

private:
    // Two greeting lines open the log of a new window, so the tests start at mid(2) for what a
    // command added.
    QStringList logLines() const { return window->memo()->toPlainText().split(u'\n'); }
    QStringList actionTexts(QMenu *menu) const;

    std::unique_ptr<TemporarySettingsStore> store;
    // Declared before `window`, which uses this object, and so destroyed after it. The tests
    // script the answers here and read back what was asked.
    ScriptedDialogs dialogs;
    std::unique_ptr<TObsToErx> window;
};

void TestMainWindow::init()
{
    // Comes before the window, which loads its options from the settings while it is built.
    store = std::make_unique<TemporarySettingsStore>();
    // The test object is shared by all test functions, so the last one's answers and records must
    // not carry over.
    dialogs = ScriptedDialogs();
    window = std::make_unique<TObsToErx>(dialogs);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void TestMainWindow::cleanup()
{
    // Destroyed while the store is still there, in the reverse of the order in init().
    window.reset();
    store.reset();
}

QStringList TestMainWindow::actionTexts(QMenu *menu) const
{
    QStringList texts;
    // A submenu such as Open Recent is listed by its title, because a menu holds it as an action
    // too.
    for (QAction *action : menu->actions())
        texts.append(action->isSeparator() ? QStringLiteral("-") : action->text());
    return texts;
}

void TestMainWindow::windowTextsMenusAndToolBar()
{
    QCOMPARE(window->windowTitle(), QStringLiteral("Tallowick 4.0: Convert OBS-CSV to ERX files"));
    // These are the two lines that mid(2) skips elsewhere; the blanks that end the first are part
    // of the text.
    QCOMPARE(logLines(),
             (QStringList{
                 "If options are as you wish, select files to convert.  ",
                 "Use the File menu (or tool bar icon) to select one or more The Observer text files (.txt).",
             }));
    QCOMPARE(window->memo()->lineWrapMode(), QPlainTextEdit::WidgetWidth);

    const QList<QMenu *> menus = window->menuBar()->findChildren<QMenu *>(QString(), Qt::FindDirectChildrenOnly);
    QStringList titles;
    for (QAction *action : window->menuBar()->actions())
        titles.append(action->text());
    QCOMPARE(titles, (QStringList{"&File", "&Window", "&Help"}));
    QCOMPARE(actionTexts(window->findChild<QMenu *>("FileMenu")),
             (QStringList{"&Open...", "Open Recent", "-", "O&ptions...", "-", "E&xit"}));
    QCOMPARE(actionTexts(window->findChild<QMenu *>("WindowMenu")), (QStringList{"&Clear Window", "Change &Font..."}));
    QCOMPARE(actionTexts(window->findChild<QMenu *>("HelpMenu")), (QStringList{"&User Guide", "-", "&About..."}));

    auto *toolBar = window->findChild<QToolBar *>("ToolBar1");
    QVERIFY(toolBar);
    QStringList tools;
    for (QAction *action : toolBar->actions()) {
        tools.append(action->text().remove(u'&'));
        // The dots stay in the tool tip: "&Open..." has to give "Open...", with just the & taken
        // out.
        QCOMPARE(action->toolTip(), action->text().remove(u'&'));
        QVERIFY(!action->icon().isNull());
    }
    QCOMPARE(tools, (QStringList{"Open...", "Options...", "About..."}));
    // Commands that are not on the tool bar follow the same rule for tool tips.
    for (const char *name : {"ActExit", "ActClear", "ActFont"}) {
        auto *action = window->findChild<QAction *>(name);
        QCOMPARE(action->toolTip(), action->text().remove(u'&'));
    }
}

void TestMainWindow::clearWindow()
{
    window->findChild<QAction *>("ActClear")->trigger();
    // The greeting goes too; nothing is written in its place.
    QCOMPARE(window->memo()->toPlainText(), QString());
}

void TestMainWindow::wordWrapToggle()
{
    QPlainTextEdit *memo = window->memo();
    // Sent to the viewport, the part of the editor that receives mouse events over the text.
    QTest::mouseDClick(memo->viewport(), Qt::LeftButton);
    QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::NoWrap);
    QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // The vertical bar stays on in both modes; the horizontal one is shown only while lines are
    // not wrapped.
    QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    QTest::mouseDClick(memo->viewport(), Qt::LeftButton);
    QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    QCOMPARE(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
}

void TestMainWindow::changeFontStartsFromWindowFont()
{
    QFont chosen(QStringLiteral("DejaVu Sans Mono"));
    chosen.setPointSize(17);
    // One answer for each of the two times the command runs.
    dialogs.fontAnswers = {chosen, chosen};
    window->findChild<QAction *>("ActFont")->trigger();
    QCOMPARE(window->memo()->font().pointSize(), 17);
    window->findChild<QAction *>("ActFont")->trigger();
    QCOMPARE(dialogs.fontsOffered.size(), 2);
    // The chosen 17 points went to the log alone; the window keeps its own font.
    QCOMPARE(window->font().pixelSize(), 13);
    // Both times the dialog opens on the window's font as it is really shown,
    // which is not Tahoma where Tahoma is missing.
    const QFontInfo shown(window->font());
    // QFontInfo describes the font actually used, where QFont may hold just the one asked for. The
    // offered font has to carry that real family and style.
    for (const QFont &offered : dialogs.fontsOffered) {
        QCOMPARE(offered.family(), shown.family());
        QCOMPARE(offered.italic(), shown.italic());
        QCOMPARE(offered.weight(), shown.weight());
        QCOMPARE(offered.styleName(), shown.styleName());
        // One pixel of difference is let through, as sizes can be rounded.
        QVERIFY(qAbs(QFontInfo(offered).pixelSize() - shown.pixelSize()) <= 1);
    }
    // The second dialog did not start from the font picked in the first.
    QVERIFY(dialogs.fontsOffered.at(1) != window->memo()->font());
}

void TestMainWindow::openCancelledChangesNothing()
{
    // A list that is not empty, so that an Open which cleared it would be noticed.
    window->state().DataFiles = {"/data/old.txt"};
    const QString before = window->memo()->toPlainText();
    // No file answer has been scripted, and the dialog then counts as cancelled.
    window->findChild<QAction *>("ActOpen")->trigger();
    QCOMPARE(dialogs.fileDialogs.size(), 1);
    const FileDialogSpec spec = dialogs.fileDialogs.first();
    QCOMPARE(spec.title, QStringLiteral("Open data files"));
    QCOMPARE(spec.objectName, QStringLiteral("OpenDialogData"));
    QCOMPARE(spec.filters,
             (QList<FileFilter>{
                 {"OBS-CSV Text Files and Excel workbooks (*.txt,*.csv,*.xlsx)", {"*.txt", "*.csv", "*.xlsx"}},
                 {"Excel workbooks (*.xlsx)", {"*.xlsx"}},
                 {"All Files", {"*"}}}));
    QCOMPARE(spec.defaultSuffix, QStringLiteral("txt"));
    QCOMPARE(window->state().DataFiles, QStringList{"/data/old.txt"});
    // A cancelled file dialog does not even add the closing "Select more files" line.
    QCOMPARE(window->memo()->toPlainText(), before);
}

void TestMainWindow::openReplacesDataFiles()
{
    // The words dialog is closed with its close box both times: no validation.
    const QString missingA = QDir::temp().filePath("tallowick-a.txt");
    const QString missingB = QDir::temp().filePath("tallowick-b.txt");
    // Two answers for two runs of Open: first two files, then one of them.
    dialogs.fileAnswers = {{missingA, missingB}, {missingB}};
    auto closeWords = [](QWidget *modal) { modal->close(); };
    // Armed again for the second Open below, which shows a words dialog of its own.
    whenModalShown(window.get(), closeWords);
    window->ActOpenExecute();
    // The chosen files are kept in the state even though the words dialog was closed without OK.
    QCOMPARE(window->state().DataFiles, (QStringList{missingA, missingB}));
    QCOMPARE(logLines().mid(2), (QStringList{"", "Select more files to convert or exit."}));
    whenModalShown(window.get(), closeWords);
    window->ActOpenExecute();
    // The second choice replaces the first; it is not added to it.
    QCOMPARE(window->state().DataFiles, QStringList{missingB});
    // Two greeting lines and two closing lines for each Open: 2 + 2 + 2.
    QCOMPARE(logLines().size(), 6);
}

void TestMainWindow::openRefusesEmptyRequiredWord()
{
    dialogs.fileAnswers = {{QStringLiteral(TALLOWICK_TEST_DATA "/day1.txt")}};
    bool refused = false;
    whenDialogShown(window.get(), QStringLiteral("TSelectObsWords"), [&](QWidget *words) {
        // Type is one of the three words that must be given; with its field empty, OK has to leave
        // the dialog open.
        words->findChild<QLineEdit *>("leType")->clear();
        QTest::mouseClick(words->findChild<QPushButton *>("buOK"), Qt::LeftButton);
        // Read straight after the click, before close() below hides the dialog in any case. That
        // close is also what lets ActOpenExecute return.
        refused = words->isVisible();
        words->close();
    });
    window->ActOpenExecute();
    QVERIFY(refused);
    QCOMPARE(
        logLines().mid(2),
        (QStringList{"*** Words for Time, Behavior, and Type all need to be specified",
                     "*** Fix or select upper-right hand X to abort", "", "Select more files to convert or exit."}));
    // WordsAccepted stays false, so the command did not take the words as given.
    QVERIFY(!window->state().WordsAccepted);
}

void TestMainWindow::openValidatesAndOpensWizard()
{
    dialogs.fileAnswers = {{QStringLiteral(TALLOWICK_TEST_DATA "/day1.txt")}};
    dialogs.answers = {Prompter::Answer::Yes}; // "Exit without converting?"
    QString wizardCaption;
    QStringList sessions;
    QStringList behaviors;
    whenDialogShown(window.get(), QStringLiteral("TSelectObsWords"), [&](QWidget *words) {
        QTest::mouseClick(words->findChild<QPushButton *>("buOK"), Qt::LeftButton);
        // Armed from inside the first callback: the wizard is shown after the words dialog has
        // gone.
        whenDialogShown(window.get(), QStringLiteral("TStepByStep"), [&](QWidget *wizard) {
            wizardCaption = wizard->windowTitle();
            // The wizard's tables are filled from what the check met.
            const WizardTables &tables = static_cast<TStepByStep *>(wizard)->tables();
            // cell() takes the column first, then the row. The rows read start at 1, and column 1
            // of this table holds the session names.
            for (int row = 1; row < tables.GridUnit.rowCount(); ++row)
                sessions.append(tables.GridUnit.cell(1, row));
            for (int row = 1; row < tables.GridBeh.rowCount(); ++row)
                behaviors.append(tables.GridBeh.cell(0, row));
            // Closing without a Convert brings up the question that the scripted Yes answers.
            wizard->close();
        });
    });
    window->ActOpenExecute();
    QCOMPARE(wizardCaption, QStringLiteral("Add and edit any factors"));
    QCOMPARE(dialogs.shown, QStringList{"confirm: Exit without converting?"});
    QCOMPARE(logLines().mid(2), (QStringList{"* day1.txt is OK", "", "Select more files to convert or exit."}));
    QCOMPARE(sessions, QStringList{"Obs1"});
    // In alphabetical order, although Play is the first to start in the session.
    QCOMPARE(behaviors, (QStringList{"Cry", "Look", "Play"}));
}

void TestMainWindow::openFailedValidationSkipsWizard_data()
{
    QTest::addColumn<QStringList>("files"); // in the test data
    QTest::addColumn<QStringList>("logged");

    // A file with problems gets a summary line, then an indented line for the bad time with its
    // line number in the file.
    const QStringList bad{"*** badtime.txt 1 invalid times.", "    line 2: time \"x\""};
    const QStringList ok{"* day1.txt is OK"};
    const QString outcome = QStringLiteral("*** %1 (see above); nothing was converted.");
    // The closing line agrees in number with the files that failed: "1 of 2 files has", "2 of 3
    // files have". A file opened alone is named instead.
    QTest::newRow("one of two") << QStringList{"badtime.txt", "day1.txt"}
                                << bad + ok + QStringList{outcome.arg("1 of 2 files has problems")};
    // A file chosen twice is checked, reported and counted twice.
    QTest::newRow("two of three") << QStringList{"badtime.txt", "day1.txt", "badtime.txt"}
                                  << bad + ok + bad + QStringList{outcome.arg("2 of 3 files have problems")};
    QTest::newRow("the only file") << QStringList{"badtime.txt"}
                                   << bad + QStringList{outcome.arg("badtime.txt has problems")};
    // The wizard's session table, saved as .txt among the exports.
    QTest::newRow("a session table") << QStringList{"day1.txt", "sessions.txt"}
                                     << ok +
            QStringList{"*** sessions.txt is a session table, not an export; open it "
                        "in the wizard with File > Open sessions...",
                        outcome.arg("1 of 2 files has problems")};
}

// The files' own lines, then one line of what came of the Open.
void TestMainWindow::openFailedValidationSkipsWizard()
{
    QFETCH(QStringList, files);
    QFETCH(QStringList, logged);
    QStringList paths;
    for (const QString &file : files)
        paths.append(QStringLiteral(TALLOWICK_TEST_DATA "/") + file);
    dialogs.fileAnswers = {paths};
    // No hook is set for the wizard. If it did open, nothing would close it and ActOpenExecute
    // would not return.
    whenDialogShown(window.get(), QStringLiteral("TSelectObsWords"), [&](QWidget *words) {
        QTest::mouseClick(words->findChild<QPushButton *>("buOK"), Qt::LeftButton);
    });
    window->ActOpenExecute();
    const QStringList closing{QString(), QStringLiteral("Select more files to convert or exit.")};
    QCOMPARE(logLines().mid(2), logged + closing);
    // No wizard or message box is left open behind the command.
    QVERIFY(!QApplication::activeModalWidget());
}

void TestMainWindow::options_data()
{
    QTest::addColumn<QString>("storedSeparator");
    // `badChar` is a place in the list of characters, 0 for "~" and 2 for "#". The two choices are
    // numbers of radio buttons, where 0 stores no separator and 1 stores "_".
    QTest::addColumn<int>("badChar");
    QTest::addColumn<int>("nameChoice");
    QTest::addColumn<int>("shownCodeChoice");
    QTest::addColumn<QString>("badCharAfter");
    QTest::addColumn<QString>("blankSepAfter");
    QTest::addColumn<QString>("codeSepAfter");
    QTest::newRow("defaults, choose #") << "_" << 2 << 1 << 1 << "#"
                                        << "_"
                                        << "_";
    QTest::newRow("delete blanks initially") << "_" << 0 << 0 << 1 << "~"
                                             << ""
                                             << "_";
    // A stored "-" matches neither choice and is shown as choice 0. OK then stores what choice 0
    // stands for, so "-" becomes the empty string though the group was not touched.
    QTest::newRow("other separator shown as first choice") << "-" << 0 << 1 << 0 << "~"
                                                           << "_"
                                                           << "";
}

void TestMainWindow::options()
{
    QFETCH(QString, storedSeparator);
    QFETCH(int, badChar);
    QFETCH(int, nameChoice);
    QFETCH(int, shownCodeChoice);
    QFETCH(QString, badCharAfter);
    QFETCH(QString, blankSepAfter);
    QFETCH(QString, codeSepAfter);
    // Set before the dialog is opened, which picks its checked button from the state.
    window->state().CodeSep = storedSeparator;

    bool checked = false;
    whenModalShown(window.get(), [&](QWidget *dialog) {
        QCOMPARE(dialog->windowTitle(), QStringLiteral("Tallowick Options"));
        auto *list = dialog->findChild<QComboBox *>("BadCharList");
        QCOMPARE(list->count(), 5);
        QCOMPARE(list->currentText(), QStringLiteral("~"));
        QVERIFY(dialog->findChild<QRadioButton *>("SpecifyNameSepChar1")->isChecked());
        QVERIFY(dialog->findChild<QRadioButton *>("SpecifySesnSepChar1")->isChecked());
        // The button checked on opening follows from the stored separator: "_" checks number 1,
        // "-" number 0.
        QVERIFY(dialog->findChild<QRadioButton *>(QStringLiteral("SpecifyCodeSepChar%1").arg(shownCodeChoice))
                    ->isChecked());
        QCOMPARE(dialog->findChild<QGroupBox *>("SpecifyCodeSepChar")->title(),
                 QStringLiteral("When forming  ERX codes"));
        // The choice of character and the choice for names are changed; the groups for sessions
        // and codes are left as shown.
        list->setCurrentIndex(badChar);
        dialog->findChild<QRadioButton *>(QStringLiteral("SpecifyNameSepChar%1").arg(nameChoice))->click();
        QTest::mouseClick(dialog->findChild<QPushButton *>("ButtonOK"), Qt::LeftButton);
        // Set last: a failed comparison returns from the lambda early, leaving this false.
        checked = true;
    });
    // trigger() returns after the dialog has closed, so the state below is what OK left.
    window->findChild<QAction *>("ActOptions")->trigger();
    QVERIFY(checked);
    const ConversionState &state = window->state();
    QCOMPARE(state.BadCharIndex, badChar);
    QCOMPARE(state.BadChar, badCharAfter);
    QCOMPARE(state.BlankSep, blankSepAfter);
    // The dialog wrote back the session separator it had shown.
    QCOMPARE(state.SessionSep, QStringLiteral("_"));
    QCOMPARE(state.CodeSep, codeSepAfter);
}

void TestMainWindow::optionsCloseBoxStoresNothing()
{
    whenModalShown(window.get(), [](QWidget *dialog) {
        // Two choices differ from the stored ones, so a dialog that saved on closing would be
        // caught by the checks on "~" and "_".
        dialog->findChild<QComboBox *>("BadCharList")->setCurrentIndex(3);
        dialog->findChild<QRadioButton *>("SpecifyCodeSepChar0")->click();
        dialog->close();
    });
    window->findChild<QAction *>("ActOptions")->trigger();
    QCOMPARE(window->state().BadChar, QStringLiteral("~"));
    QCOMPARE(window->state().CodeSep, QStringLiteral("_"));
}

void TestMainWindow::aboutCloses_data()
{
    QTest::addColumn<bool>("byEscape");
    QTest::newRow("OK") << false;
    QTest::newRow("Esc") << true;
}

void TestMainWindow::aboutCloses()
{
    QFETCH(bool, byEscape);
    // Without this flag the test would also pass if no box came up, as the checks inside the hook
    // would not run.
    bool sawBox = false;
    whenModalShown(window.get(), [&](QWidget *box) {
        sawBox = true;
        QCOMPARE(box->windowTitle(), QStringLiteral("About Tallowick"));
        QCOMPARE(box->findChild<QLabel *>("Version")->text(), QStringLiteral("Version 4.1, February 20, 2019"));
        // The licence stands under the dialogue's own lines.
        const QString memo = box->findChild<QTextEdit *>("Memo1")->toPlainText();
        QVERIFY2(
            memo.startsWith(QStringLiteral("\nYour feedback, comments, and suggestions\nare hightly appreciated.")),
            qPrintable(memo));
        QVERIFY2(memo.contains(QStringLiteral("GNU General Public License, version 3")), qPrintable(memo));
        auto *ok = box->findChild<QPushButton *>("OKButton");
        // The default button answers Enter; Escape is tried in the second row.
        QVERIFY(ok->isDefault());
        if (byEscape)
            QTest::keyClick(box, Qt::Key_Escape);
        else
            QTest::mouseClick(ok, Qt::LeftButton);
    });
    window->findChild<QAction *>("ActAbout")->trigger();
    QVERIFY(sawBox);
    // trigger() has returned, so the box must be gone and not merely hidden behind another.
    QVERIFY(!QApplication::activeModalWidget());
}

void TestMainWindow::settingsSavedOnClose_data()
{
    QTest::addColumn<bool>("byExit");
    QTest::newRow("Exit") << true;
    QTest::newRow("close box") << false;
}

void TestMainWindow::settingsSavedOnClose()
{
    QFETCH(bool, byExit);
    ConversionState &state = window->state();
    // Makes sure that the "#" found later comes from this test and not from the defaults.
    QCOMPARE(state.BadChar, QStringLiteral("~"));
    // The index and the character are both set, as the options dialog keeps the two together.
    state.BadCharIndex = 2;
    state.BadChar = QStringLiteral("#");
    state.RoundIndex = 3;
    state.ShowConvert = true;
    // Both ways of leaving have to save: the Exit command and the window's close box.
    if (byExit)
        window->findChild<QAction *>("ActExit")->trigger();
    else
        window->close();
    QVERIFY(!window->isVisible());

    ConversionState reloaded;
    // A fresh state filled from a newly opened store, so the values were written out and not just
    // kept in memory.
    LoadSettings(reloaded, *OpenSettingsStore());
    QCOMPARE(reloaded.BadChar, QStringLiteral("#"));
    QCOMPARE(reloaded.RoundIndex, 3);
    QCOMPARE(reloaded.ShowConvert, true);

    // A restarted main window opens the options on "#".
    window = std::make_unique<TObsToErx>(dialogs);
    QCOMPARE(window->state().BadCharIndex, 2);
}

// Tab goes from group to group, landing on the choice that is checked; the
// arrows move within a group.
void TestMainWindow::optionsTabLandsOnCheckedChoices()
{
    QStringList names;
    whenModalShown(window.get(), [&](QWidget *options) {
        // Sends the key to the widget that has the focus, as a keyboard does, then notes where the
        // focus went. The focus is asked for again afterwards because the key may have moved it.
        auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
            if (QWidget *focus = QApplication::focusWidget())
                QTest::keyClick(focus, key, modifiers);

            const QWidget *focus = QApplication::focusWidget();
            // With no focus anywhere, "(none)" goes into the list, so the comparison shows at
            // which step it was lost.
            names.append(focus ? focus->objectName() : QStringLiteral("(none)"));
        };
        options->activateWindow();
        // QApplication::focusWidget() is null while no window of the program is active, so the
        // dialog has to be active before the first key.
        QVERIFY(QTest::qWaitForWindowActive(options));
        options->findChild<QComboBox *>("BadCharList")->setFocus();
        press(Qt::Key_Tab);
        press(Qt::Key_Up); // checks the first choice of the group
        // Four Tabs go through the session, code and comma groups to OK; four more with Shift come
        // back the same way.
        for (int i = 0; i < 4; ++i)
            press(Qt::Key_Tab);
        for (int i = 0; i < 4; ++i)
            press(Qt::Key_Tab, Qt::ShiftModifier);
    });
    window->findChild<QAction *>("ActOptions")->trigger();
    // Ten keys give ten names. The last is SpecifyNameSepChar0 and no longer number 1, because Up
    // moved the check there and Tab lands on the checked button.
    QCOMPARE(names,
             (QStringList{"SpecifyNameSepChar1", "SpecifyNameSepChar0", "SpecifySesnSepChar1", "SpecifyCodeSepChar1",
                          "CsvSeparatorGroup0", "ButtonOK", "CsvSeparatorGroup0", "SpecifyCodeSepChar1",
                          "SpecifySesnSepChar1", "SpecifyNameSepChar0"}));
}

// The separator of comma-separated exports: comma until semicolon is
// chosen; OK keeps the choice, closing the window stores it, and a new window
// shows it.
void TestMainWindow::optionsCsvSeparatorStored()
{
    bool chose = false;
    whenModalShown(window.get(), [&](QWidget *dialog) {
        QCOMPARE(dialog->findChild<QGroupBox *>("CsvSeparatorGroup")->title(),
                 QStringLiteral("Comma-separated exports are separated by:"));
        QCOMPARE(dialog->findChild<QRadioButton *>("CsvSeparatorGroup0")->text(), QStringLiteral("comma"));
        // Nothing has been stored yet, so this is the default.
        QVERIFY(dialog->findChild<QRadioButton *>("CsvSeparatorGroup0")->isChecked());
        auto *semicolon = dialog->findChild<QRadioButton *>("CsvSeparatorGroup1");
        QCOMPARE(semicolon->text(), QStringLiteral("semicolon"));
        semicolon->click();
        QTest::mouseClick(dialog->findChild<QPushButton *>("ButtonOK"), Qt::LeftButton);
        chose = true;
    });
    window->findChild<QAction *>("ActOptions")->trigger();
    QVERIFY(chose);
    // OK has already changed the state; the store gets it when the window closes below.
    QCOMPARE(window->state().CsvSeparator, u';');
    window->close();
    ConversionState reloaded;
    LoadSettings(reloaded, *OpenSettingsStore());
    QCOMPARE(reloaded.CsvSeparator, u';');

    // The new window is built before the assignment destroys the old one. The old one is already
    // closed, so its choice is in the store by then.
    window = std::make_unique<TObsToErx>(dialogs);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    bool shown = false;
    whenModalShown(window.get(), [&](QWidget *dialog) {
        shown = dialog->findChild<QRadioButton *>("CsvSeparatorGroup1")->isChecked();
        // The second dialog is just looked at and closed with nothing changed.
        dialog->close();
    });
    window->findChild<QAction *>("ActOptions")->trigger();
    QVERIFY(shown);
}

void TestMainWindow::confirmationsAnswerNoToEnterAndEscape_data()
{
    QTest::addColumn<bool>("confirmation");
    // Keys and answers go through the table as int and are cast back, or compared as int, in the
    // test.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("answer");
    QTest::newRow("confirmation, Enter") << true << int(Qt::Key_Return) << int(Prompter::Answer::No);
    QTest::newRow("confirmation, Escape") << true << int(Qt::Key_Escape) << int(Prompter::Answer::No);
    // The duplicate-codes warning's Yes goes back to fix them: the safe answer.
    QTest::newRow("warning, Enter") << false << int(Qt::Key_Return) << int(Prompter::Answer::Yes);
    QTest::newRow("warning, Escape") << false << int(Qt::Key_Escape) << int(Prompter::Answer::No);
}

// The real message boxes, answered from the keyboard.
void TestMainWindow::confirmationsAnswerNoToEnterAndEscape()
{
    QFETCH(bool, confirmation);
    QFETCH(int, key);
    QFETCH(int, answer);
    // These dialogs show real boxes, unlike the scripted ones that the window was given, so the
    // test can press keys in them.
    WidgetDialogs real;
    real.setParentWindow(window.get());
    bool shown = false;
    whenModalShown(window.get(), [&](QWidget *modal) {
        // The cast also checks the kind of window: a modal that is not a QMessageBox leaves
        // `shown` false.
        shown = qobject_cast<QMessageBox *>(modal) != nullptr;
        QTest::keyClick(modal, Qt::Key(key));
    });
    // The call blocks until the key sent by the hook closes the box. Return presses the default
    // button, so that is No for a confirmation and Yes for a warning; Escape gives No in both.
    const Prompter::Answer given = confirmation ? real.confirm(QStringLiteral("Exit without converting?"))
                                                : real.warn(QStringLiteral("Edited Actor names are not unqique."));
    QVERIFY(shown);
    QCOMPARE(int(given), answer);
}

void TestMainWindow::shortcuts()
{
    // Shortcuts need an active window; the exposed one that init() waits for is not enough.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_O, Qt::ControlModifier);
    // The dialog is answered as cancelled, so the Open ends here with nothing chosen.
    QCOMPARE(dialogs.fileDialogs.size(), 1);
    QCOMPARE(dialogs.fileDialogs.first().objectName, QStringLiteral("OpenDialogData"));

    // F1 is the user guide's; the About box has no shortcut.
    window->setGuideFolders({QStringLiteral(TALLOWICK_TEST_DATA "/guide")});
    QTest::keyClick(window.get(), Qt::Key_F1);
    QTRY_VERIFY(window->guideWindow() && window->guideWindow()->isVisible());
    QVERIFY(dialogs.shown.isEmpty());
    QVERIFY(window->findChild<QAction *>("ActAbout")->shortcut().isEmpty());

    // The guide's window may have taken over, and Ctrl+Q is meant for the main window.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_Q, Qt::ControlModifier);
    QTRY_VERIFY(!window->isVisible());
}

// Switching word wrap off never leaves the log scrolled to the right, away
// from the starts of its lines.
void TestMainWindow::logStaysScrolledLeft()
{
    QPlainTextEdit *memo = window->memo();
    // Much longer than the window is wide, so that there is something to scroll to once wrapping
    // is off.
    memo->appendPlainText(QStringLiteral("* ") + QString(400, u'x') + QStringLiteral(" end"));
    memo->moveCursor(QTextCursor::End);
    // The cursor stands at the very end of the long line. Unwrapped, that place is far to the
    // right, and keeping the cursor in view would pull the log there.
    const QPoint onText = memo->cursorRect().center();
    QTest::mouseDClick(memo->viewport(), Qt::LeftButton, {}, onText);
    QCOMPARE(memo->lineWrapMode(), QPlainTextEdit::NoWrap);
    // Gives scrolling that is done a little later, through the event loop, time to happen before
    // the bar is read.
    QTest::qWait(50);
    QCOMPARE(memo->horizontalScrollBar()->value(), 0);
    // Shows that the line really is wider than the view; otherwise a value of 0 would prove
    // nothing.
    QVERIFY(memo->horizontalScrollBar()->maximum() > 0);
}

// The About box's version and the version the command-line tool reports
// are one version.
void TestMainWindow::aboutAgreesWithToolVersion()
{
    bool checked = false;
    whenModalShown(window.get(), [&](QWidget *modal) {
        const QString version = modal->findChild<QLabel *>("Version")->text();
        const QStringList parts = QStringLiteral(TALLOWICK_VERSION_TEXT).split(u'.');
        // The first two parts of the tool's version have to match. The comma after them keeps 4.1
        // from matching "Version 4.10,".
        QVERIFY(version.startsWith(QStringLiteral("Version %1.%2,").arg(parts.value(0), parts.value(1))));
        checked = true;
    });
    window->findChild<QAction *>("ActAbout")->trigger();
    QVERIFY(checked);
}

QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
