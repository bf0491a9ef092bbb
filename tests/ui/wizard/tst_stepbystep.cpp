// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app/ConversionState.h"
#include "core/app/Log.h"
#include "core/roles/Inventories.h"
#include "ui/wizard/StepByStepUnit.h"

#include "WizardFixture.h"
#include "support/ScriptedDialogs.h"
#include "support/TestSettings.h"

#include <QtTest>

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableView>
#include <QToolTip>

#include <memory>

// The wizard window, driven through its real buttons, lists and tables.
class TestStepByStep : public QObject
{
    Q_OBJECT

private slots:
    // Each test gets a settings store of its own: the wizard keeps its geometry there.
    void init() { m_store = std::make_unique<TemporarySettingsStore>(); }
    void cleanup() { m_store.reset(); }
    void opensOnTheSessionsPage();
    void pageFlow_data();
    void pageFlow();
    void closeCheck_data();
    void closeCheck();
    void editableCells_data();
    void editableCells();
    void factorSteps();
    void stripFollowsResizedColumns();
    void fileNameButtons();
    void enterNeverRelabelsSessions_data();
    void enterNeverRelabelsSessions();
    void optionLists();
    void convertWithDuplicates();
    void duplicateCodesListed_data();
    void duplicateCodesListed();
    void typedKeysAllLand_data();
    void typedKeysAllLand();
    void keyboardInTables();
    void columnsFitTheirTexts();
    void mnemonicsAndShortcuts();
    void saveShowsProgress_data();
    void saveShowsProgress();
    void longCodesOpenOnTheFirstColumn();
    void columnsGrowWithEdits_data();
    void columnsGrowWithEdits();
    void arrivalFocus_data();
    void arrivalFocus();

private:
    // Filled by `init()` and emptied by `cleanup()`, so it exists for the whole body of a test,
    // including the destruction of its window.
    std::unique_ptr<TemporarySettingsStore> m_store;
};

namespace {

// A wizard over inventories filled by hand: three sessions, and actor,
// behavior and modifier codes as asked.
struct Wizard : WizardFixture
{
    Wizard(const QStringList &actors, const QStringList &behaviors, const QStringList &modifiers)
    {
        checked.FileNames = {"obs1", ""};
        checked.addSession(0, u"S1", 2, 12);
        checked.addSession(0, u"S 2", 14, 7);
        checked.addSession(1, u"S3", 2, 1);
        for (const QString &code : actors)
            checked.ActorCodes.add(code);
        for (const QString &code : behaviors)
            checked.BehaviorCodes.add(code);
        for (const QString &code : modifiers)
            checked.ModifierCodes.add(code);
    }

    QPushButton *button(const QString &name) const { return find<QPushButton>(name); }
    QTableView *grid(const QString &name) const { return find<QTableView>(name); }
    // A real mouse click, so a disabled button ignores it; `pageFlow()` uses this to show that
    // such a button does nothing.
    void click(const QString &name) const { QTest::mouseClick(button(name), Qt::LeftButton); }
};

// The tables do not list codes in the order given here: "child (2)" comes out in model row 0 and
// "Mother" in row 1. Likewise "cry" comes before "look at" below.
const QStringList SomeActors{"Mother", "child (2)"};
const QStringList SomeBehaviors{"look at", "cry"};
const QStringList SomeModifiers{"left", "right"};

// Takes the column first, the other way round from `QAbstractItemModel::index()`. `modelRow` 0 is
// the first row below the headings.
QString cellText(const QTableView *view, int column, int modelRow)
{
    return view->model()->index(modelRow, column).data().toString();
}

// Headings come from the model's header data and are not among its rows, so `rowCount()` does not
// include them.
QString headingText(const QTableView *view, int column)
{
    return view->model()->headerData(column, Qt::Horizontal).toString();
}

// Types into a cell the way a user does: start editing, type, press Return.
// False when the cell offers no editor.
// Keys as a person types them: each one to whatever has the focus,
// `delayMs` apart, with the event loop running in between. "@" comes with
// Ctrl+Alt (AltGr as some systems report it); a letter outside ASCII comes
// from an input method, as a dead key and a letter make it.
void typeSlowly(const QString &text, int delayMs)
{
    for (const QChar ch : text) {
        // The wait comes before the first key as well, so an edit that a preceding click starts
        // with a delay gets its chance to interfere.
        QTest::qWait(delayMs);
        // Looked up afresh for each character, because the first key can open an editor and move
        // the focus into it. Holding on to the first widget would send the later keys to the table
        // instead.
        QWidget *focus = QApplication::focusWidget();
        QVERIFY(focus);
        if (ch == u'@') {
            // Built by hand so that the event carries both the text "@" and the Ctrl+Alt
            // modifiers. An editor that takes any Ctrl key for a shortcut would drop the
            // character.
            QKeyEvent press(QEvent::KeyPress, Qt::Key_At, Qt::ControlModifier | Qt::AltModifier, QStringLiteral("@"));
            QApplication::sendEvent(focus, &press);
        } else if (ch.unicode() > 0x7f) {
            QInputMethodEvent composed;
            composed.setCommitString(QString(ch));
            QApplication::sendEvent(focus, &composed);
        } else {
            QTest::keyClick(focus, ch.toLatin1());
        }
    }
}

// Sends at once, without the pauses of `typeSlowly()`. A focus widget exists only while a window
// of the application is active, so callers first wait with `qWaitForWindowActive()`. A failed
// check in here returns from this helper alone; the calling test is marked as failed but runs on.
void pressKey(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QWidget *focus = QApplication::focusWidget();
    QVERIFY(focus);
    QTest::keyClick(focus, key, modifiers);
}

} // namespace

void TestStepByStep::opensOnTheSessionsPage()
{
    Wizard w(SomeActors, SomeBehaviors, {});
    w.state.BlankSep.clear();
    w.state.BadChar = QStringLiteral("#");
    TStepByStep &window = w.open();

    QCOMPARE(window.windowTitle(), QStringLiteral("Add and edit any factors"));
    QCOMPARE(window.size(), QSize(600, 700));
    QCOMPARE(w.find<QStackedWidget>("Pages")->currentWidget(), w.find("Panel1"));
    QCOMPARE(w.find<QLabel>("Help1")->text(),
             QStringLiteral("In the grid below, edit session labels if you wish. If you have factors, edit factor "
                            "names (top grid) and factor level labels (bottom grid)."));
    QCOMPARE(w.find<QLabel>("Help2")->text(),
             QStringLiteral("Actor codes from your CSV-TXTtxt files are listed in col 1. A list you can edit is in col "
                            "2. Ervix codes are made by adding Behavior and any Modifier codes to these, so you may "
                            "want to edit them for brevity. Be sure each is unique."));
    QCOMPARE(w.find<QLabel>("Help3")->text(),
             QStringLiteral("Beahvior codes from your CSV-TXTtxt files are listed in col 1. A list you can edit is in "
                            "col 2. Ervix codes are made by adding these edited ones to any Actor codes, so you may "
                            "want to edit them for brevity. Be sure each is unique."));
    QCOMPARE(w.find<QLabel>("Help4")->text(),
             QStringLiteral("Modifiers from your CSV-TXT files are listed in col 1. A list you can edit is in col 2. "
                            "Ervix codes are made by adding these edited ones to any Actor + Behavior codes, so you "
                            "may want to edit them for brevity. Be sure each is unique."));

    // Sessions: headings, rows, widths; no factors, so no strip.
    QTableView *unit = w.grid("GridUnit");
    QCOMPARE(unit->model()->columnCount(), 3);
    QCOMPARE(unit->model()->rowCount(), 3);
    QCOMPARE(headingText(unit, 0), QStringLiteral("File name"));
    QCOMPARE(headingText(unit, 1), QStringLiteral("Session name"));
    QCOMPARE(headingText(unit, 2), QStringLiteral("# lines"));
    QCOMPARE(cellText(unit, 1, 1), QStringLiteral("S 2"));
    QCOMPARE(cellText(unit, 2, 0), QStringLiteral("12"));
    // The starting widths, or what the font in use needs for the texts.
    QVERIFY(unit->columnWidth(0) >= 100);
    QVERIFY(unit->columnWidth(1) >= 100);
    QVERIFY(unit->columnWidth(2) >= 50);
    QVERIFY(!w.grid("GridFactorNames")->isVisible());
    QCOMPARE(w.find<QLineEdit>("NFactorsEdit")->text(), QStringLiteral("0"));
    QVERIFY(w.find<QLineEdit>("NFactorsEdit")->isReadOnly());

    // Code tables: edited codes cleaned from the start, cell (1, 1) current;
    // an empty kind shows its headings alone and no current cell.
    QTableView *actors = w.grid("GridAct");
    QCOMPARE(headingText(actors, 0), QStringLiteral("OBS actor codes"));
    QCOMPARE(headingText(actors, 1), QStringLiteral("Edited actor codes"));
    QCOMPARE(cellText(actors, 0, 0), QStringLiteral("child (2)"));
    QCOMPARE(cellText(actors, 1, 0), QStringLiteral("child#2#"));
    QCOMPARE(actors->currentIndex(), actors->model()->index(0, 1));
    QVERIFY(actors->columnWidth(0) >= 140);
    QVERIFY(actors->columnWidth(1) >= 140);
    QCOMPARE(headingText(w.grid("GridBeh"), 1), QStringLiteral("Edited behavior codes"));
    QTableView *modifiers = w.grid("GridMod");
    QCOMPARE(headingText(modifiers, 0), QStringLiteral("OBS modifiers"));
    QCOMPARE(modifiers->model()->rowCount(), 0);
    QVERIFY(!modifiers->currentIndex().isValid());

    // "Ignore Comments" starts unticked and is what the writer reads.
    auto *ignore = w.find<QCheckBox>("IgnoreCommentsCB");
    QCOMPARE(ignore->text(), QStringLiteral("Ignore Comments"));
    QVERIFY(!ignore->isChecked());
    QTest::mouseClick(ignore, Qt::LeftButton);
    QVERIFY(window.tables().IgnoreComments);

    // The menu: File with the codes-file commands and the session-table
    // commands, each under a section heading, and Exit.
    QMenu *file = window.findChild<QMenu *>("FileMenu");
    QVERIFY(file);
    QCOMPARE(file->title(), QStringLiteral("&File"));
    QStringList texts;
    for (const QAction *action : file->actions())
        texts << (action->isSeparator() ? "-" + action->text() : action->text());
    QCOMPARE(texts,
             (QStringList{"-Edited codes", "&Open...", "&Save", "Save &As...", "-Sessions", "Op&en sessions...",
                          "Save sess&ions...", "-", "E&xit"}));
    for (const char *name : {"ActOpen", "ActSave", "ActSaveAs", "ActOpenSessions", "ActSaveSessions", "ActExit"})
        QVERIFY(window.findChild<QAction *>(name)->isEnabled());
}

// The four combinations of having or not having actor and modifier codes. Behavior codes are
// present in each row, so page 3 is always on the way.
void TestStepByStep::pageFlow_data()
{
    QTest::addColumn<bool>("actors");
    QTest::addColumn<bool>("modifiers");
    QTest::newRow("actors and modifiers") << true << true;
    QTest::newRow("actors only") << true << false;
    QTest::newRow("modifiers only") << false << true;
    QTest::newRow("neither") << false << false;
}

// Walks the pages forwards and backwards. A kind without codes has its page left out in both
// directions: with both kinds the way is 1, 2, 3, 4, with neither it is 1, 3.
void TestStepByStep::pageFlow()
{
    QFETCH(bool, actors);
    QFETCH(bool, modifiers);
    Wizard w(actors ? SomeActors : QStringList{}, SomeBehaviors, modifiers ? SomeModifiers : QStringList{});
    TStepByStep &window = w.open();
    // Compares four things that have to change together: the page number, the window title, the
    // current panel of the stack and that panel's visibility.
    auto onPage = [&](int page) {
        // Entry 0 is a filler, so that the page numbers, which start at 1, index the array
        // directly.
        static const char *const captions[] = {"", "Add and edit any factors", "Edit actor names",
                                               "Edit behavior code names", "Edit modifier names"};
        return window.currentPage() == page && window.windowTitle() == QLatin1String(captions[page]) &&
            w.find<QStackedWidget>("Pages")->currentWidget() == w.find(QStringLiteral("Panel%1").arg(page)) &&
            w.find(QStringLiteral("Panel%1").arg(page))->isVisible();
    };
    auto enabled = [&](const QString &name) { return w.button(name)->isEnabled(); };
    // The buttons of each page exist from the start, even where the row at hand will skip that
    // page.
    for (int page = 1; page <= 4; ++page) {
        QCOMPARE(w.button(QStringLiteral("Cancel%1").arg(page))->text(), QStringLiteral("&Cancel"));
        QCOMPARE(w.button(QStringLiteral("Back%1").arg(page))->text(), QStringLiteral("&Back"));
        QCOMPARE(w.button(QStringLiteral("Next%1").arg(page))->text(), QStringLiteral("&Next"));
        QCOMPARE(w.button(QStringLiteral("Finish%1").arg(page))->text(), QStringLiteral("C&onvert"));
    }

    QVERIFY(onPage(1));
    QVERIFY(!enabled("Back1"));
    QVERIFY(!enabled("Finish1"));
    // Disabled, so the click must leave the window where it is.
    w.click("Back1");
    QVERIFY(onPage(1));

    w.click("Next1");
    if (actors) {
        QVERIFY(onPage(2));
        QVERIFY(enabled("Back2"));
        QVERIFY(!enabled("Finish2"));
        // Going back and forward again shows that page 2 is reached by the same steps a second
        // time.
        w.click("Back2");
        QVERIFY(onPage(1));
        w.click("Next1");
        QVERIFY(onPage(2));
        w.click("Next2");
    }
    QVERIFY(onPage(3));
    // Just one of Next and Convert is enabled here. Page 3 is the last page when there are no
    // modifiers, and the last page is the one that offers Convert.
    QCOMPARE(enabled("Next3"), modifiers);
    QCOMPARE(enabled("Finish3"), !modifiers);
    w.click("Back3");
    // Back skips the actor page just as Next does: without actors, page 3 leads straight to page
    // 1.
    QVERIFY(onPage(actors ? 2 : 1));
    w.click(actors ? "Next2" : "Next1");
    QVERIFY(onPage(3));

    // Without modifiers this button is disabled and the click changes nothing. With them the
    // branch below goes to page 4 and back, so either way the walk ends on page 3.
    w.click("Next3");
    if (modifiers) {
        QVERIFY(onPage(4));
        QVERIFY(!enabled("Next4"));
        QVERIFY(enabled("Finish4"));
        w.click("Next4");
        QVERIFY(onPage(4));
        w.click("Back4");
    }
    QVERIFY(onPage(3));
    // Moving between pages must not ask the user anything.
    QVERIFY(w.dialogs.shown.isEmpty());
}

void TestStepByStep::closeCheck_data()
{
    QTest::addColumn<QString>("how");
    QTest::addColumn<bool>("yes");
    // Four ways to leave, each with both answers, make eight rows. `addRow()` formats the name,
    // for example "Escape, answered No".
    for (const char *how : {"Cancel", "Exit", "close box", "Escape"}) {
        QTest::addRow("%s, answered No", how) << how << false;
        QTest::addRow("%s, answered Yes", how) << how << true;
    }
}

// Each way of leaving must ask the same single question, and neither answer may change the page or
// lose an edit. Cells on two pages are therefore edited before the window is asked to close.
void TestStepByStep::closeCheck()
{
    QFETCH(QString, how);
    QFETCH(bool, yes);
    Wizard w(SomeActors, SomeBehaviors, SomeModifiers);
    TStepByStep &window = w.open();
    QVERIFY(typeInto(w.grid("GridUnit"), 1, 0, "Renamed"));
    w.click("Next1");
    // Model row 1 holds "Mother", since "child (2)" is listed first. In the stored table, which
    // counts its heading, that is row 2, as checked at the end.
    QVERIFY(typeInto(w.grid("GridAct"), 1, 1, "Mum"));
    QCOMPARE(window.currentPage(), 2);

    // Has to be in place before the trigger, because the question is asked and answered while the
    // click, the action or the key is being handled.
    w.dialogs.answers = {yes ? Prompter::Answer::Yes : Prompter::Answer::No};
    if (how == QLatin1String("Cancel"))
        w.click("Cancel2");
    else if (how == QLatin1String("Exit"))
        window.findChild<QAction *>("ActExit")->trigger();
    else if (how == QLatin1String("close box"))
        window.close();
    else
        QTest::keyClick(&window, Qt::Key_Escape);

    QCOMPARE(w.dialogs.shown, QStringList{"confirm: Exit without converting?"});
    // "No" keeps the window open and "Yes" closes it; the checks after this one hold for both.
    QCOMPARE(window.isVisible(), !yes);
    QCOMPARE(window.currentPage(), 2);
    QVERIFY(!window.fileConverted());
    QCOMPARE(window.tables().GridUnit.cell(1, 1), QStringLiteral("Renamed"));
    QCOMPARE(window.tables().GridAct.cell(1, 2), QStringLiteral("Mum"));
    // The result code is checked only when the window has really closed. Leaving without
    // converting gives `Rejected`; a conversion gives `Accepted`, see `convertWithDuplicates()`.
    if (yes)
        QCOMPARE(window.result(), int(QDialog::Rejected));
}

// Rows are given as model rows. The factor level and strip rows need one factor, which the test
// adds before it looks at the cell.
void TestStepByStep::editableCells_data()
{
    QTest::addColumn<QString>("grid");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("modelRow");
    QTest::addColumn<bool>("editable");
    QTest::newRow("file name") << "GridUnit" << 0 << 0 << false;
    QTest::newRow("session label") << "GridUnit" << 1 << 2 << true;
    QTest::newRow("line count") << "GridUnit" << 2 << 1 << false;
    QTest::newRow("factor level") << "GridUnit" << 3 << 1 << true;
    QTest::newRow("strip arrows") << "GridFactorNames" << 0 << 0 << false;
    QTest::newRow("strip label") << "GridFactorNames" << 1 << 0 << false;
    QTest::newRow("strip third arrow") << "GridFactorNames" << 2 << 0 << false;
    QTest::newRow("factor name") << "GridFactorNames" << 3 << 0 << true;
    QTest::newRow("actor as found") << "GridAct" << 0 << 1 << false;
    QTest::newRow("edited actor") << "GridAct" << 1 << 1 << true;
    QTest::newRow("behavior as found") << "GridBeh" << 0 << 0 << false;
    QTest::newRow("edited behavior") << "GridBeh" << 1 << 0 << true;
    QTest::newRow("edited modifier") << "GridMod" << 1 << 1 << true;
}

// Tries to type into one cell and compares the outcome both in the view and in the table behind
// it. A cell that refuses must keep its text in both.
void TestStepByStep::editableCells()
{
    QFETCH(QString, grid);
    QFETCH(int, column);
    QFETCH(int, modelRow);
    QFETCH(bool, editable);
    Wizard w(SomeActors, SomeBehaviors, SomeModifiers);
    TStepByStep &window = w.open();
    // One factor gives the sessions table its column 3 and makes the strip with the factor names
    // appear.
    QTest::keyClick(w.find<QSpinBox>("udNFacs"), Qt::Key_Up);
    const int page = grid == QLatin1String("GridAct") ? 2
        : grid == QLatin1String("GridBeh")            ? 3
        : grid == QLatin1String("GridMod")            ? 4
                                                      : 1;
    // Goes straight to the page that holds the table, without the Next buttons, so that the view
    // is on screen when the typing starts.
    window.ShowPage(page);

    QTableView *view = w.grid(grid);
    const QString before = cellText(view, column, modelRow);
    // Qt prints this warning when `edit()` is called on a cell that does not allow it. The
    // expectation has to be set before the attempt, and the test fails if the warning does not
    // come.
    if (!editable)
        QTest::ignoreMessage(QtWarningMsg, "edit: editing failed");
    QCOMPARE(typeInto(view, column, modelRow, "typed"), editable);
    QCOMPARE(cellText(view, column, modelRow), editable ? QStringLiteral("typed") : before);
    // The two tables of page 1 are picked out first, so the cast sees only pages 2 to 4 and yields
    // kinds 1 to 3 for actors, behaviors and modifiers.
    const TextTable &table = grid == QLatin1String("GridUnit") ? window.tables().GridUnit
        : grid == QLatin1String("GridFactorNames")             ? window.tables().GridFactorNames
                                                               : window.tables().ABMgrid(CodeKind(page - 1));
    // The strip's table has no heading row, so its rows match the model's. In the others the
    // heading takes row 0: model row 1 is table row 2.
    const int tableRow = grid == QLatin1String("GridFactorNames") ? modelRow : modelRow + 1;
    QCOMPARE(table.cell(column, tableRow), editable ? QStringLiteral("typed") : before);
    // Headings are not cells of the view and cannot be edited.
    QVERIFY(!view->model()->setData(view->model()->index(-1, column), "x"));
}

// One long sequence in which each step starts from the factor count the previous one left: up to
// 3, down and up once, up to 7, then down to 0 and back to 1.
void TestStepByStep::factorSteps()
{
    Wizard w(SomeActors, SomeBehaviors, SomeModifiers);
    TStepByStep &window = w.open();
    auto *count = w.find<QSpinBox>("udNFacs");
    auto *shown = w.find<QLineEdit>("NFactorsEdit");
    QTableView *unit = w.grid("GridUnit");
    QTableView *strip = w.grid("GridFactorNames");
    auto stripCells = [&] {
        QStringList cells;
        for (int c = 0; c < strip->model()->columnCount(); ++c)
            cells << cellText(strip, c, 0);
        return cells;
    };

    // The count is already at its lower limit, so nothing may change.
    QTest::keyClick(count, Qt::Key_Down);
    QCOMPARE(shown->text(), QStringLiteral("0"));
    QCOMPARE(unit->model()->columnCount(), 3);

    QTest::keyClick(count, Qt::Key_Up);
    QCOMPARE(shown->text(), QStringLiteral("1"));
    QCOMPARE(window.tables().FactorCount, 1);
    QCOMPARE(unit->model()->columnCount(), 4);
    QCOMPARE(headingText(unit, 3), QStringLiteral("Factor#1"));
    QVERIFY(strip->isVisible());
    QCOMPARE(stripCells(), (QStringList{"--->", "Edit factor names--->", "--->", "Factor#1"}));
    QCOMPARE(strip->currentIndex(), strip->model()->index(0, 3));
    // The strip serves as a second heading above the sessions table, so its columns have to line
    // up with the ones below.
    for (int c = 0; c < 4; ++c)
        QCOMPARE(strip->columnWidth(c), unit->columnWidth(c));
    QVERIFY(strip->columnWidth(3) >= 80);
    QCOMPARE(window.width(), 600);

    // Typing into the box does nothing; only the arrows count.
    QTest::keyClicks(shown, "5");
    QCOMPARE(count->value(), 1);

    // Now there are three factors, in columns 3, 4 and 5. The next two edits put a level label in
    // the third factor's column and rename the second factor.
    QTest::keyClick(count, Qt::Key_Up);
    QTest::keyClick(count, Qt::Key_Up);
    QVERIFY(typeInto(unit, 5, 2, "M"));
    QVERIFY(typeInto(strip, 4, 0, "Sex"));
    QTest::keyClick(count, Qt::Key_Down);
    QCOMPARE(unit->model()->columnCount(), 5);
    // Column 4 was renamed to "Sex" above, yet it reads "Factor#2" again: a change of the count
    // puts the factor names back to their defaults.
    QCOMPARE(stripCells().last(), QStringLiteral("Factor#2"));
    QTest::keyClick(count, Qt::Key_Up);
    // Level labels, on the other hand, survive: "M" is back once its column is shown again.
    QCOMPARE(cellText(unit, 5, 2), QStringLiteral("M"));
    QCOMPARE(headingText(unit, 5), QStringLiteral("Factor#3"));
    QCOMPARE(stripCells().last(), QStringLiteral("Factor#3"));

    // Page Up is one step too, and the window is as wide as the strip needs:
    // 20 + the sum of (width + 1) over its columns, at least 600 (with the
    // starting widths 600 up to four factors, then 678, 759 and 840).
    auto fitWidth = [&] {
        // With the starting widths of 100, 100, 50 and 80 for each factor this comes to 273 + 81 *
        // n: 597 for four factors, which the minimum raises to 600, and 678 for five. Measuring
        // the strip's real widths keeps the check valid for a font that needs wider columns.
        int width = 20;
        for (int c = 0; c < strip->model()->columnCount(); ++c)
            width += strip->columnWidth(c) + 1;
        return std::max(width, 600);
    };
    // The count is 3 on entry, so each Page Up must add exactly one, although a spin box normally
    // takes ten steps for that key.
    for (int n = 4; n <= 7; ++n) {
        QTest::keyClick(count, Qt::Key_PageUp);
        QCOMPARE(count->value(), n);
        QCOMPARE(window.width(), fitWidth());
    }
    QVERIFY(window.width() >= 840);
    // Seven is the upper limit: another step up changes nothing, and the table stays at 3 + 7
    // columns.
    QTest::keyClick(count, Qt::Key_Up);
    QCOMPARE(count->value(), 7);
    QCOMPARE(unit->model()->columnCount(), 10);

    // Steps down refit as well, until none is left: then the strip goes and
    // the window keeps whatever width it has.
    for (int n = 6; n >= 1; --n) {
        QTest::keyClick(count, Qt::Key_Down);
        QCOMPARE(window.width(), fitWidth());
    }
    // A width that differs from the 600 a single factor gives with the starting widths, so a refit
    // on the last step down would show.
    window.resize(700, window.height());
    QTest::keyClick(count, Qt::Key_Down);
    QCOMPARE(window.tables().FactorCount, 0);
    QVERIFY(!strip->isVisible());
    QCOMPARE(unit->model()->columnCount(), 3);
    QCOMPARE(window.width(), 700);
    QTest::keyClick(count, Qt::Key_Up);
    QVERIFY(strip->isVisible());
    QCOMPARE(stripCells(), (QStringList{"--->", "Edit factor names--->", "--->", "Factor#1"}));
}

// The strip does not track the sessions table while its columns are resized. A double-click on the
// strip copies the widths over, and the window itself is refitted only at the next change of the
// factor count.
void TestStepByStep::stripFollowsResizedColumns()
{
    Wizard w(SomeActors, SomeBehaviors, SomeModifiers);
    TStepByStep &window = w.open();
    QTest::keyClick(w.find<QSpinBox>("udNFacs"), Qt::Key_Up);
    QTableView *unit = w.grid("GridUnit");
    QTableView *strip = w.grid("GridFactorNames");
    // Kept to show that the two resizes below leave the strip as it was.
    const int ownWidth = strip->columnWidth(3);
    unit->horizontalHeader()->resizeSection(2, 70);
    unit->horizontalHeader()->resizeSection(3, 300);
    QCOMPARE(strip->columnWidth(3), ownWidth);

    // Item views take mouse events on their viewport, so the click goes there, at the middle of
    // the strip's first cell.
    QTest::mouseDClick(strip->viewport(), Qt::LeftButton, {}, strip->visualRect(strip->model()->index(0, 0)).center());
    for (int c = 0; c < 4; ++c)
        QCOMPARE(strip->columnWidth(c), unit->columnWidth(c));
    QCOMPARE(window.width(), 600); // no refit on a double-click

    // The next factor step refits from the strip's widths: 20 + 101 + 101 + 71 + 301 + 81
    // with the starting widths of columns 0, 1 and 4.
    QTest::keyClick(w.find<QSpinBox>("udNFacs"), Qt::Key_Up);
    QCOMPARE(strip->columnWidth(2), 70);
    QCOMPARE(strip->columnWidth(3), 300);
    // With the starting widths the sum is 675. That is above the minimum of 600, and wider fonts
    // only raise it, so no minimum is applied here.
    QCOMPARE(window.width(),
             20 + strip->columnWidth(0) + 1 + strip->columnWidth(1) + 1 + 71 + 301 + strip->columnWidth(4) + 1);
}

// One button puts the file name and the separator in front of the session label, the other
// replaces the label by the file name. The third session has no file name, so its number stands
// in: "File3".
void TestStepByStep::fileNameButtons()
{
    Wizard w(SomeActors, SomeBehaviors, SomeModifiers);
    w.state.SessionSep = QStringLiteral("_");
    w.open();
    QTableView *unit = w.grid("GridUnit");
    QCOMPARE(w.button("ButtonFileUnit")->text(), QStringLiteral("Make file name the session label"));
    QCOMPARE(w.button("ButtonFileUnitAdd")->text(), QStringLiteral("Add file name to the session label"));

    w.click("ButtonFileUnitAdd");
    QCOMPARE(cellText(unit, 1, 0), QStringLiteral("obs1_S1"));
    QCOMPARE(cellText(unit, 1, 1), QStringLiteral("obs1_S 2")); // not cleaned
    QCOMPARE(cellText(unit, 1, 2), QStringLiteral("File3_S3"));
    // Adding is not guarded against repetition: a second click puts the file name in front of a
    // label that already has it.
    w.click("ButtonFileUnitAdd");
    QCOMPARE(cellText(unit, 1, 0), QStringLiteral("obs1_obs1_S1"));

    // Replacing drops the whole label, including what earlier clicks put in front of it.
    w.click("ButtonFileUnit");
    QCOMPARE(cellText(unit, 1, 0), QStringLiteral("obs1"));
    QCOMPARE(cellText(unit, 1, 2), QStringLiteral("File3"));

    // Changed while the window is open: the separator is read at the moment of the click, not kept
    // from the opening, so "obs1" and "obs1" now join without anything between them.
    w.state.SessionSep.clear();
    w.click("ButtonFileUnitAdd");
    QCOMPARE(cellText(unit, 1, 0), QStringLiteral("obs1obs1"));
    QCOMPARE(w.window->tables().GridUnit.cell(1, 3), QStringLiteral("File3File3"));
}

void TestStepByStep::enterNeverRelabelsSessions_data()
{
    QTest::addColumn<QString>("widget");
    QTest::newRow("sessions table") << "GridUnit";
    QTest::newRow("factor count") << "udNFacs";
    QTest::newRow("Ignore Comments") << "IgnoreCommentsCB";
}

// In a `QDialog`, Return can press a push button even though the focus is elsewhere. The first
// page has two buttons that rewrite every session label, so "S1" would turn into "obs1" or a
// joined name. Return and the keypad's Enter are separate keys, and both are tried.
void TestStepByStep::enterNeverRelabelsSessions()
{
    QFETCH(QString, widget);
    Wizard w(SomeActors, SomeBehaviors, {});
    TStepByStep &window = w.open();
    QWidget *target = w.find(widget);
    target->setFocus();
    QTest::keyClick(target, Qt::Key_Return);
    QTest::keyClick(target, Qt::Key_Enter);
    QCOMPARE(window.tables().GridUnit.cell(1, 1), QStringLiteral("S1"));
    QCOMPARE(window.tables().GridUnit.cell(1, 2), QStringLiteral("S 2"));
    QVERIFY(window.isVisible());
}

void TestStepByStep::optionLists()
{
    Wizard w(SomeActors, SomeBehaviors, SomeModifiers);
    w.state.RoundIndex = 1;
    w.state.MaxLineIndex = 2;
    w.state.ShowConvert = false;
    TStepByStep &window = w.open();
    auto *behRound = w.find<QComboBox>("BehRoundList");
    auto *modRound = w.find<QComboBox>("ModRoundList");
    auto *behLines = w.find<QComboBox>("BehMaxLineList");
    auto *modLines = w.find<QComboBox>("ModMaxLineList");
    auto *behShow = w.find<QCheckBox>("BehShowConvertCB");
    auto *modShow = w.find<QCheckBox>("ModShowConvertCB");

    auto items = [](const QComboBox *list) {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->itemText(i);
        return texts;
    };
    for (const QComboBox *list : {behRound, modRound}) {
        QCOMPARE(items(list), (QStringList{"seconds", "tenths", "hundredths", "milliseconds"}));
        QCOMPARE(list->currentIndex(), 1);
        QVERIFY(!list->isEditable());
    }
    for (const QComboBox *list : {behLines, modLines}) {
        QCOMPARE(items(list), (QStringList{"1/line", "80", "100", "120", "180", "240"}));
        QCOMPARE(list->currentIndex(), 2);
    }
    QCOMPARE(w.find<QLabel>("BehERXLineLabel")->text(), QStringLiteral("ERX codes"));
    QCOMPARE(w.find<QLabel>("ModERXLineLabel")->text(), QStringLiteral("ERX codes"));
    QCOMPARE(w.find<QLabel>("BehRoundLabel")->text(), QStringLiteral("Round to"));
    QCOMPARE(behShow->text(), QStringLiteral("Display"));
    QVERIFY(!behShow->isChecked() && !modShow->isChecked());

    window.ShowPage(3);
    QTest::keyClick(behRound, Qt::Key_Down);
    QCOMPARE(w.state.RoundIndex, 2);
    QTest::keyClick(behLines, Qt::Key_Up);
    QCOMPARE(w.state.MaxLineIndex, 1);
    QTest::mouseClick(behShow, Qt::LeftButton);
    QVERIFY(w.state.ShowConvert);

    // Page 4 shows the choices made on page 3: the settings Convert uses.
    w.click("Next3");
    QCOMPARE(modRound->currentIndex(), 2);
    QCOMPARE(modLines->currentIndex(), 1);
    QVERIFY(modShow->isChecked());

    // A choice on page 4 shows on page 3 as well.
    QTest::keyClick(modLines, Qt::Key_Down);
    QCOMPARE(w.state.MaxLineIndex, 2);
    QCOMPARE(behLines->currentIndex(), 2);
    QTest::mouseClick(modShow, Qt::LeftButton);
    QVERIFY(!w.state.ShowConvert);
    QVERIFY(!behShow->isChecked());
    QTest::keyClick(modRound, Qt::Key_Up);
    QCOMPARE(w.state.RoundIndex, 1);
    w.click("Back4");
    QCOMPARE(behRound->currentIndex(), 1);
    QCOMPARE(behRound->currentText(), QStringLiteral("tenths"));
}

void TestStepByStep::convertWithDuplicates()
{
    // a-b and a+b both clean to a~b. No export file and no session, so that
    // going on converts nothing and reaches the save dialog at once.
    Wizard w({"a-b", "a+b"}, SomeBehaviors, {});
    w.checked.Sessions.clear();
    TStepByStep &window = w.open();
    w.click("Next1");
    QVERIFY(typeInto(w.grid("GridBeh"), 1, 0, "x y"));
    w.click("Next2");
    QCOMPARE(window.currentPage(), 3);

    w.dialogs.answers = {Prompter::Answer::Yes};
    w.click("Finish3");
    const QString warning = "warn: Edited Actor names are not unqique. Fix (yes) or ignore (no)?\n\na~b: a-b, a+b";
    QCOMPARE(w.dialogs.shown, QStringList{warning});
    QVERIFY(window.isVisible());
    // Yes shows where to fix them.
    QCOMPARE(window.currentPage(), 2);
    QCOMPARE(w.grid("GridAct")->currentIndex(), w.grid("GridAct")->model()->index(0, 1));
    QVERIFY(!window.fileConverted());
    // The codes stay cleaned, and the views show them so.
    QCOMPARE(cellText(w.grid("GridAct"), 1, 0), QStringLiteral("a~b"));
    QCOMPARE(cellText(w.grid("GridAct"), 1, 1), QStringLiteral("a~b"));
    QCOMPARE(cellText(w.grid("GridBeh"), 1, 0), QStringLiteral("x_y"));

    w.dialogs.shown.clear();
    w.dialogs.answers = {Prompter::Answer::No};
    QTemporaryDir dir;
    w.dialogs.fileAnswers = {{dir.filePath(QStringLiteral("out.erx"))}};
    w.click("Next2");
    w.click("Finish3");
    QCOMPARE(w.dialogs.shown, QStringList{warning});
    QCOMPARE(w.dialogs.fileDialogs.size(), 1);
    QCOMPARE(w.dialogs.fileDialogs.first().title, QStringLiteral("Save ERX file"));
    QVERIFY(!window.isVisible());
    QVERIFY(window.fileConverted());
    QCOMPARE(window.result(), int(QDialog::Accepted));
    QCOMPARE(w.dialogs.unexpected, 0);
}

// The warning about duplicate edited codes lists them under its text, and
// Yes shows the first, on the page of its kind.
void TestStepByStep::duplicateCodesListed_data()
{
    QTest::addColumn<QStringList>("actors");
    QTest::addColumn<QStringList>("behaviors");
    QTest::addColumn<QStringList>("modifiers");
    QTest::addColumn<QString>("text"); // the warning's text
    QTest::addColumn<QString>("grid"); // where Yes goes
    QTest::addColumn<int>("row");      // the model row made current there
    const QString kept = QStringLiteral("Edited%1 names are not unqique. Fix (yes) or ignore (no)?\n\n");
    QTest::newRow("one kind, three alike") << QStringList{"0", "a-b", "a+b", "a.b"} << SomeBehaviors << QStringList{}
                                           << kept.arg(" Actor") + "a~b: a-b, a.b, a+b"
                                           << "GridAct" << 1;
    QTest::newRow("two kinds") << QStringList{"0", "a-b", "a+b"} << SomeBehaviors << QStringList{"p q", "r", "p_q"}
                               << kept.arg(" Actor Modifier") + "Actor a~b: a-b, a+b\nModifier p_q: p q, p_q"
                               << "GridAct" << 1;
    QStringList many{"0"};
    QStringList lines;
    for (int i = 10; i < 22; ++i) {
        many << QStringLiteral("c%1-x").arg(i) << QStringLiteral("c%1+x").arg(i);
        lines << QStringLiteral("c%1~x: c%1-x, c%1+x").arg(i);
    }
    QTest::newRow("more than ten") << SomeActors << many << QStringList{}
                                   << kept.arg(" Behavior") + lines.mid(0, 10).join('\n') + "\nand 2 more"
                                   << "GridBeh" << 1;
}

void TestStepByStep::duplicateCodesListed()
{
    QFETCH(QStringList, actors);
    QFETCH(QStringList, behaviors);
    QFETCH(QStringList, modifiers);
    QFETCH(QString, text);
    QFETCH(QString, grid);
    QFETCH(int, row);
    Wizard w(actors, behaviors, modifiers);
    TStepByStep &window = w.open();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    w.dialogs.answers = {Prompter::Answer::Yes};
    w.click("Preview1");
    QCOMPARE(w.dialogs.shown, QStringList{"warn: " + text});
    QCOMPARE(window.currentPage(), grid == "GridAct" ? 2 : 3);
    QCOMPARE(w.grid(grid)->currentIndex(), w.grid(grid)->model()->index(row, 1));
    QCOMPARE(QApplication::focusWidget(), w.grid(grid));
    QCOMPARE(w.dialogs.unexpected, 0);
}

// Each row names a cell, the way it is opened, the keys, the pause between them and the text
// expected after Return. An empty opener means typing straight away on the cell that is current
// when the page appears. The model row comes before the column here, unlike in
// `editableCells_data()`.
void TestStepByStep::typedKeysAllLand_data()
{
    QTest::addColumn<QString>("grid");
    QTest::addColumn<int>("modelRow");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("opener");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<int>("delayMs");
    QTest::addColumn<QString>("expected");
    // A click on the cell that is already current, then typing: the keys
    // replace the text, however fast or slow they come.
    QTest::newRow("current actor, 150 ms a key") << "GridAct" << 0 << 1 << "click"
                                                 << "child" << 150 << "child";
    QTest::newRow("current behavior, 250 ms a key") << "GridBeh" << 0 << 1 << "click"
                                                    << "mother" << 250 << "mother";
    QTest::newRow("current actor, 20 ms a key") << "GridAct" << 0 << 1 << "click"
                                                << "kid" << 20 << "kid";
    QTest::newRow("factor name") << "GridFactorNames" << 0 << 3 << "click"
                                 << "Gender" << 150 << "Gender";
    QTest::newRow("two clicks") << "GridAct" << 0 << 1 << "click twice"
                                << "child" << 150 << "child";
    QTest::newRow("another cell") << "GridUnit" << 1 << 1 << "click"
                                  << "Visit" << 100 << "Visit";
    QTest::newRow("no click") << "GridAct" << 0 << 1 << ""
                              << "M" << 50 << "M";
    // "@" typed with AltGr (Ctrl+Alt where the system reports it so), and
    // "é" composed by an input method from a dead key.
    QTest::newRow("AltGr") << "GridAct" << 0 << 1 << ""
                           << "@" << 50 << "@";
    QTest::newRow("composed") << "GridAct" << 0 << 1 << ""
                              << "\u00e9t\u00e9" << 50 << "\u00e9t\u00e9";
    // F2, Enter and a double-click open the cell with the caret at its end.
    // ("+" stands for the text the cell had.)
    QTest::newRow("F2") << "GridAct" << 0 << 1 << "F2"
                        << "x" << 150 << "+x";
    QTest::newRow("Enter") << "GridBeh" << 0 << 1 << "Enter"
                           << "s" << 150 << "+s";
    QTest::newRow("double-click") << "GridAct" << 0 << 1 << "double-click"
                                  << "x" << 150 << "+x";
}

// Opens one cell in the way the row asks, types at the row's pace and checks that no key was lost
// or doubled. The dangerous moment is an edit that a click starts late, while typing is already
// under way.
void TestStepByStep::typedKeysAllLand()
{
    QFETCH(QString, grid);
    QFETCH(int, modelRow);
    QFETCH(int, column);
    QFETCH(QString, opener);
    QFETCH(QString, keys);
    QFETCH(int, delayMs);
    QFETCH(QString, expected);
    Wizard w(SomeActors, SomeBehaviors, SomeModifiers);
    TStepByStep &window = w.open();
    // Without an active window there is no focus widget, and the typing helpers would have nowhere
    // to send their keys.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // The cell for the factor name exists only once there is a factor.
    if (grid == QLatin1String("GridFactorNames"))
        QTest::keyClick(w.find<QSpinBox>("udNFacs"), Qt::Key_Up);
    window.ShowPage(grid == QLatin1String("GridAct") ? 2 : grid == QLatin1String("GridBeh") ? 3 : 1);
    QTableView *view = w.grid(grid);
    const QModelIndex index = view->model()->index(modelRow, column);
    const QPoint centre = view->visualRect(index).center();
    // Has to happen before any typing, while the cell still holds its old text. For the "Enter"
    // row the cell reads "cry", so "+s" becomes "crys".
    if (expected.startsWith(u'+'))
        expected.replace(0, 1, cellText(view, column, modelRow));
    view->setFocus();
    if (opener.startsWith(QLatin1String("click"))) {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre);
        if (opener == QLatin1String("click twice")) {
            // Longer than the double-click interval, so that the second click counts as a separate
            // one and not as the second half of a double-click.
            QTest::qWait(QApplication::doubleClickInterval() + 100);
            QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre);
        }
    } else if (opener == QLatin1String("double-click")) {
        QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, centre);
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, centre);
    } else if (!opener.isEmpty()) {
        // F2 and Return act on the current cell, so it must be the right one before the key is
        // sent.
        QCOMPARE(view->currentIndex(), index);
        pressKey(opener == QLatin1String("F2") ? Qt::Key_F2 : Qt::Key_Return);
    }
    // Also covers the rows without an opener, where the page itself has to have made this cell
    // current.
    QCOMPARE(view->currentIndex(), index);
    typeSlowly(keys, delayMs);
    // Long enough for any click-to-edit delay to have passed.
    QTest::qWait(QApplication::doubleClickInterval() + 100);
    pressKey(Qt::Key_Return);
    // `indexWidget()` returns the editor while the cell is open. The editor can take a moment to
    // go after Return, hence the repeated check.
    QTRY_VERIFY(!view->indexWidget(index));
    QCOMPARE(cellText(view, column, modelRow), expected);
}

// One continuous walk through the sessions table: most steps start from the current cell that the
// step before them left, so their order matters.
void TestStepByStep::keyboardInTables()
{
    Wizard w(SomeActors, SomeBehaviors, {});
    TStepByStep &window = w.open();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    // Adds column 3, so that there are two editable columns with the line counts between them, and
    // the arrow keys have something to skip.
    QTest::keyClick(w.find<QSpinBox>("udNFacs"), Qt::Key_Up);
    QTableView *unit = w.grid("GridUnit");
    auto *model = unit->model();

    // Tab arrives on the first cell that can be edited, and leaves again.
    unit->setCurrentIndex({});
    w.find("IgnoreCommentsCB")->setFocus();
    pressKey(Qt::Key_Tab);
    // The strip is visible now and may come before the sessions table in the tab order; a second
    // Tab passes it.
    if (QApplication::focusWidget() == w.grid("GridFactorNames"))
        pressKey(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), unit);
    QCOMPARE(unit->currentIndex(), model->index(0, 1));
    // Tab moves on to the next widget instead of walking through the cells.
    pressKey(Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.button("Cancel1"));
    pressKey(Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), unit);

    // Arrows skip the file names and line counts.
    pressKey(Qt::Key_Left);
    QCOMPARE(unit->currentIndex(), model->index(0, 1));
    // Goes from column 1 past the line counts in column 2 to the factor in column 3.
    pressKey(Qt::Key_Right);
    QCOMPARE(unit->currentIndex(), model->index(0, 3));
    pressKey(Qt::Key_Down);
    QCOMPARE(unit->currentIndex(), model->index(1, 3));
    // Home goes to the first editable cell of the row, column 1, and not to column 0.
    pressKey(Qt::Key_Home);
    QCOMPARE(unit->currentIndex(), model->index(1, 1));

    // A click on a cell that cannot be edited leaves the current cell alone.
    QTest::mouseClick(unit->viewport(), Qt::LeftButton, {}, unit->visualRect(model->index(2, 2)).center());
    QCOMPARE(unit->currentIndex(), model->index(1, 1));

    // Tab in an open cell stores it and leaves the table.
    pressKey(Qt::Key_F2);
    QVERIFY(unit->indexWidget(model->index(1, 1)));
    // F2 leaves the caret at the end, so "S 2" becomes "S 2b". Model row 1 is row 2 in the stored
    // table.
    typeSlowly("b", 10);
    pressKey(Qt::Key_Tab);
    QTRY_COMPARE(QApplication::focusWidget(), w.button("Cancel1"));
    QCOMPARE(window.tables().GridUnit.cell(1, 2), QStringLiteral("S 2b"));

    // Enter in an open cell stores it and moves down; Escape puts the old
    // text back.
    unit->setFocus();
    // The current cell is still (1, 1), so the first Return opens it again, and the second one
    // stores "S 2bc" and moves down.
    pressKey(Qt::Key_Return);
    typeSlowly("c", 10);
    pressKey(Qt::Key_Return);
    QTRY_COMPARE(unit->currentIndex(), model->index(2, 1));
    QCOMPARE(window.tables().GridUnit.cell(1, 2), QStringLiteral("S 2bc"));
    // Typing on a closed cell opens it and replaces the text; Escape then has an edit to undo.
    typeSlowly("zz", 10);
    pressKey(Qt::Key_Escape);
    QTRY_VERIFY(!unit->indexWidget(model->index(2, 1)));
    QCOMPARE(window.tables().GridUnit.cell(1, 3), QStringLiteral("S3"));
    // Escape ends only the edit. Had it reached the window, it would have asked whether to exit,
    // as in `closeCheck()`.
    QVERIFY(window.isVisible());

    // A table without a cell to edit takes no focus.
    QCOMPARE(w.grid("GridMod")->focusPolicy(), Qt::NoFocus);
    QCOMPARE(w.grid("GridAct")->focusPolicy(), Qt::StrongFocus);
}

// Starting widths are for the font the tables were laid out for; with any
// other font the headings and texts still show whole, up to a limit, and a
// text cut at that limit shows whole as its tooltip.
void TestStepByStep::columnsFitTheirTexts()
{
    Wizard w(SomeActors, SomeBehaviors, SomeModifiers);
    w.checked.FileNames[0] = QStringLiteral("observer-export-of-the-first-day");
    w.checked.Sessions[0].lines = 275001;
    w.checked.BehaviorCodes.add(QString(200, u'w'));
    TStepByStep &window = w.open();
    QTest::keyClick(w.find<QSpinBox>("udNFacs"), Qt::Key_Up);
    auto fits = [](const QTableView *view, int column, const QString &text) {
        return view->fontMetrics().horizontalAdvance(text) < view->columnWidth(column);
    };
    QTableView *unit = w.grid("GridUnit");
    QTableView *strip = w.grid("GridFactorNames");
    QVERIFY(fits(unit, 0, "observer-export-of-the-first-day"));
    QVERIFY(fits(unit, 2, "275001"));
    QVERIFY(fits(unit, 1, "Session name"));
    QVERIFY(fits(strip, 1, "Edit factor names--->"));
    for (int c = 0; c < 4; ++c)
        QCOMPARE(strip->columnWidth(c), unit->columnWidth(c));
    QTableView *behaviors = w.grid("GridBeh");
    QVERIFY(fits(behaviors, 1, "Edited behavior codes"));
    QVERIFY(behaviors->columnWidth(0) >= 140);
    QVERIFY(behaviors->columnWidth(0) < behaviors->fontMetrics().horizontalAdvance(QString(200, u'w')));

    window.ShowPage(3);
    const int longRow = 2; // "cry", "look at", then the long code
    QCOMPARE(cellText(behaviors, 0, longRow), QString(200, u'w'));
    const QRect cell = behaviors->visualRect(behaviors->model()->index(longRow, 0));
    QHelpEvent cut(QEvent::ToolTip, cell.center(), behaviors->viewport()->mapToGlobal(cell.center()));
    QApplication::sendEvent(behaviors->viewport(), &cut);
    QTRY_COMPARE(QToolTip::text(), QString(200, u'w'));
    const QRect whole = behaviors->visualRect(behaviors->model()->index(0, 0));
    QHelpEvent fitting(QEvent::ToolTip, whole.center(), behaviors->viewport()->mapToGlobal(whole.center()));
    QApplication::sendEvent(behaviors->viewport(), &fitting);
    QTRY_VERIFY(QToolTip::text().isEmpty() || !QToolTip::isVisible());
}

// A code table of long codes opens on its first column: the codes as found
// show from their start beside the edited ones, which the view would
// otherwise scroll to in full and so cut the first column off.
void TestStepByStep::longCodesOpenOnTheFirstColumn()
{
    QStringList modifiers;
    for (int i = 0; i < 30; ++i)
        modifiers << QStringLiteral("m0v%1_m1v105_m2v263_m3v202_m4v369_m5v149_%2").arg(i).arg(QString(20, u'x'));
    Wizard w(SomeActors, SomeBehaviors, modifiers);
    TStepByStep &window = w.open();
    window.resize(700, window.height());
    window.ShowPage(4);
    QTableView *grid = w.grid("GridMod");
    QTRY_VERIFY(grid->isVisible());
    QVERIFY(grid->columnWidth(0) + grid->columnWidth(1) > grid->viewport()->width());
    QCOMPARE(grid->currentIndex(), grid->model()->index(0, 1));
    QCOMPARE(grid->columnViewportPosition(0), 0);
    // Moving on to the cell of a later row keeps it so; the edited column's
    // start shows, where typing begins.
    QTest::keyClick(grid, Qt::Key_Down);
    QCOMPARE(grid->currentIndex(), grid->model()->index(1, 1));
    QCOMPARE(grid->columnViewportPosition(0), 0);
    QVERIFY(grid->columnViewportPosition(1) < grid->viewport()->width());
    // With the first column dragged nearly as wide as the view, the edited
    // cell is not left a few pixels wide at its edge: it shows whole.
    const int viewWidth = grid->viewport()->width();
    grid->setColumnWidth(1, viewWidth * 2 / 3);
    grid->setColumnWidth(0, viewWidth - 12);
    QCoreApplication::processEvents(); // the scroll bar takes in the new widths
    QTest::keyClick(grid, Qt::Key_Down);
    QCOMPARE(grid->currentIndex(), grid->model()->index(2, 1));
    QVERIFY(grid->columnViewportPosition(1) >= 0);
    QVERIFY(grid->columnViewportPosition(1) + grid->columnWidth(1) <= viewWidth);
}

// A column widens as soon as a longer text is stored in it, typed or put
// there by a file-name button, and the page never needs some other action
// first.
void TestStepByStep::columnsGrowWithEdits_data()
{
    QTest::addColumn<QString>("grid");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("typed"); // empty: press the button instead
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("shown"); // the text that must show whole
    QTest::newRow("session label") << "GridUnit" << 1 << "A1G4 (Hybrid) with a long tail" << QString()
                                   << "A1G4 (Hybrid) with a long tail";
    QTest::newRow("factor level") << "GridUnit" << 3 << "a rather long level" << QString() << "a rather long level";
    QTest::newRow("factor name") << "GridFactorNames" << 3 << "Tool of the group" << QString() << "Tool of the group";
    QTest::newRow("edited code") << "GridBeh" << 1 << "looks at the other one for long" << QString()
                                 << "looks at the other one for long";
    QTest::newRow("add file name") << "GridUnit" << 1 << QString() << "ButtonFileUnitAdd"
                                   << "observer-export-of-day-12_S 2";
    QTest::newRow("file name as label") << "GridUnit" << 1 << QString() << "ButtonFileUnit"
                                        << "observer-export-of-day-12";
}

void TestStepByStep::columnsGrowWithEdits()
{
    QFETCH(QString, grid);
    QFETCH(int, column);
    QFETCH(QString, typed);
    QFETCH(QString, button);
    QFETCH(QString, shown);
    Wizard w(SomeActors, SomeBehaviors, {});
    w.checked.FileNames = {"observer-export-of-day-12", "observer-export-of-day-12"};
    TStepByStep &window = w.open();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTest::keyClick(w.find<QSpinBox>("udNFacs"), Qt::Key_Up);
    QTableView *view = w.grid(grid);
    window.ShowPage(grid == "GridBeh" ? 3 : 1);
    const int before = view->columnWidth(column);
    QVERIFY(view->fontMetrics().horizontalAdvance(shown) > before);
    if (typed.isEmpty()) {
        w.click(button);
    } else {
        view->setFocus();
        view->setCurrentIndex(view->model()->index(grid == "GridFactorNames" ? 0 : 1, column));
        typeSlowly(typed, 0);
        pressKey(Qt::Key_Return);
    }
    QTRY_VERIFY(view->fontMetrics().horizontalAdvance(shown) < view->columnWidth(column));
    if (grid != "GridBeh")
        QCOMPARE(w.grid("GridFactorNames")->columnWidth(column), w.grid("GridUnit")->columnWidth(column));
}

// The save of the .erx shows its progress, and its Cancel leaves the file
// that was there as it was and keeps the wizard open, with no error box.
void TestStepByStep::saveShowsProgress_data()
{
    QTest::addColumn<bool>("cancel");
    QTest::newRow("saved") << false;
    QTest::newRow("cancelled") << true;
}

void TestStepByStep::saveShowsProgress()
{
    QFETCH(bool, cancel);
    // No sessions, so that Convert reaches the save dialog at once.
    Wizard w(SomeActors, SomeBehaviors, {});
    w.checked.Sessions.clear();
    TStepByStep &window = w.open();
    window.setSaveProgressDelay(0);
    QTemporaryDir dir;
    const QString target = dir.filePath(QStringLiteral("out.erx"));
    QFile old(target);
    QVERIFY(old.open(QIODevice::WriteOnly) && old.write("old\r\n") == 5);
    old.close();
    w.dialogs.fileAnswers = {{target}};
    // Watches for the dialog as the save lets events through.
    QString label;
    QTimer watch;
    watch.setInterval(0);
    connect(&watch, &QTimer::timeout, &window, [&] {
        auto *progress = window.findChild<QProgressDialog *>(QStringLiteral("SaveProgress"));
        if (!progress || !progress->isVisible())
            return;
        label = progress->labelText();
        if (cancel)
            progress->cancel();
    });
    watch.start();
    w.click("Next1");
    w.click("Next2");
    w.click("Finish3");
    watch.stop();

    QVERIFY2(label.startsWith(QStringLiteral("Saving out.erx\n")), qPrintable(label));
    QVERIFY2(label.endsWith(QStringLiteral(" MB")), qPrintable(label));
    QCOMPARE(window.isVisible(), cancel);
    QCOMPARE(window.fileConverted(), !cancel);
    QCOMPARE(w.dialogs.shown, QStringList());
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll() == "old\r\n", cancel);
    QCOMPARE(w.log.lines.contains(QStringLiteral("* out.erx saved")), !cancel);
}

void TestStepByStep::mnemonicsAndShortcuts()
{
    // No sessions, so that Convert reaches the save dialog at once.
    Wizard w(SomeActors, SomeBehaviors, {});
    w.checked.Sessions.clear();
    TStepByStep &window = w.open();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto press = [&](Qt::Key key, Qt::KeyboardModifiers modifiers) {
        QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : &window, key, modifiers);
    };
    // A button's mnemonic clicks it a moment later, as it shows itself pressed.
    press(Qt::Key_N, Qt::AltModifier);
    QTRY_COMPARE(window.currentPage(), 2);
    press(Qt::Key_N, Qt::AltModifier);
    QTRY_COMPARE(window.currentPage(), 3);
    press(Qt::Key_B, Qt::AltModifier);
    QTRY_COMPARE(window.currentPage(), 2);

    press(Qt::Key_S, Qt::ControlModifier);                     // Save, no file yet: Save As
    press(Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier); // Save As
    press(Qt::Key_O, Qt::ControlModifier);                     // Open
    QStringList asked;
    for (const FileDialogSpec &spec : w.dialogs.fileDialogs)
        asked << spec.objectName;
    QCOMPARE(asked, (QStringList{"SaveDialogCodes", "SaveDialogCodes", "OpenDialogCodes"}));

    w.dialogs.answers = {Prompter::Answer::No};
    press(Qt::Key_C, Qt::AltModifier); // Cancel
    QTRY_COMPARE(w.dialogs.shown, QStringList{"confirm: Exit without converting?"});
    w.dialogs.answers = {Prompter::Answer::No};
    press(Qt::Key_Q, Qt::ControlModifier); // Exit
    QCOMPARE(w.dialogs.shown.size(), 2);
    QVERIFY(window.isVisible());

    // Convert, on the page where it is enabled.
    press(Qt::Key_N, Qt::AltModifier);
    QTRY_COMPARE(window.currentPage(), 3);
    press(Qt::Key_O, Qt::AltModifier);
    QTRY_COMPARE(w.dialogs.fileDialogs.last().objectName, QStringLiteral("SaveDialogERX"));
}

// Every page starts with the focus in its table, on its first cell that can
// be edited, so that the first keys typed land there: never on a file-name
// button or an option list.
void TestStepByStep::arrivalFocus_data()
{
    QTest::addColumn<QStringList>("clicks"); // buttons clicked after the window opened
    QTest::addColumn<int>("page");
    QTest::addColumn<QString>("table");
    QTest::addColumn<int>("column");
    QTest::newRow("opened") << QStringList{} << 1 << "GridUnit" << 1;
    QTest::newRow("actors") << QStringList{"Next1"} << 2 << "GridAct" << 1;
    QTest::newRow("behaviors") << QStringList{"Next1", "Next2"} << 3 << "GridBeh" << 1;
    QTest::newRow("modifiers") << QStringList{"Next1", "Next2", "Next3"} << 4 << "GridMod" << 1;
    QTest::newRow("back to the sessions") << QStringList{"Next1", "Back2"} << 1 << "GridUnit" << 1;
}

void TestStepByStep::arrivalFocus()
{
    QFETCH(QStringList, clicks);
    QFETCH(int, page);
    QFETCH(QString, table);
    QFETCH(int, column);
    Wizard w(SomeActors, SomeBehaviors, SomeModifiers);
    TStepByStep &window = w.open();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    for (const QString &name : clicks)
        w.click(name);
    QCOMPARE(window.currentPage(), page);
    QTableView *grid = w.grid(table);
    QCOMPARE(QApplication::focusWidget(), grid);
    QCOMPARE(grid->currentIndex(), grid->model()->index(0, column));
    // Space on arrival types into the cell; it presses no button.
    typeSlowly(QStringLiteral(" x"), 0);
    pressKey(Qt::Key_Return);
    QTRY_COMPARE(cellText(grid, column, 0), QStringLiteral(" x"));
    QCOMPARE(window.tables().sessionLabel(2), QStringLiteral("S 2"));
    QCOMPARE(window.state().RoundIndex, w.state.RoundIndex);
}

// The test class is declared in a .cpp file, so its moc output has to be included here, after the
// class.
QTEST_MAIN(TestStepByStep)
#include "tst_stepbystep.moc"
