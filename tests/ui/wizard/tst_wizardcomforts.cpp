// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app/ConversionState.h"
#include "core/app/Log.h"
#include "core/roles/Inventories.h"
#include "ui/wizard/StepByStepUnit.h"

#include "WizardFixture.h"
#include "support/ModalHelper.h"
#include "support/ScriptedDialogs.h"
#include "support/TestSettings.h"

#include <QtTest>

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTableView>

#include <memory>

// The wizard's comforts, driven through its menu, buttons and tables: the
// session table opened and saved, the warning about duplicate session
// labels, undo of the file-name buttons, and the remembered window.
class TestWizardComforts : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void openSessions_data();
    void openSessions();
    void saveSessions();
    void duplicateLabels_data();
    void duplicateLabels();
    void proceedBox_data();
    void proceedBox();
    void undoFileNameButtons();
    void undoTypedCells();
    void factorStripTab();
    void unfocusedCurrentCell();
    void keptGeometry_data();
    void keptGeometry();

private:
    // Lives from init to cleanup, so it outlasts the Wizard, which is a local of the test
    // function.
    std::unique_ptr<TemporarySettingsStore> m_store;
};

namespace {

// A wizard over three sessions of two files, with one actor and one behavior.
struct Wizard : WizardFixture
{
    Wizard()
    {
        checked.FileNames = {"obs1", "obs2"};
        checked.addSession(0, u"S1", 2, 12);
        checked.addSession(0, u"S 2", 14, 7);
        checked.addSession(1, u"S3", 2, 1);
        checked.ActorCodes.add(QStringLiteral("Mother"));
        checked.BehaviorCodes.add(QStringLiteral("look"));
    }

    QTableView *unit() const { return find<QTableView>(QStringLiteral("GridUnit")); }
    // The tables count sessions from 1, the view's model counts rows from 0: label(1) belongs to
    // model row 0.
    QString label(int row) const { return window->tables().sessionLabel(row); }
    // Reads the first three sessions even when a test has added more.
    QStringList labels() const { return {label(1), label(2), label(3)}; }
    void trigger(const QString &action) const { find<QAction>(action)->trigger(); }
};

// Writes the bytes unchanged, as the file is not opened in text mode, so LF and CRLF reach the
// reader as the test gives them. A failed or short write only warns and still returns the path;
// the test then fails where it needs the file.
QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &bytes)
{
    const QString path = dir.filePath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size())
        qWarning("cannot write %s", qPrintable(path));
    // The file closes as the function returns, so its bytes are on disk before the caller uses the
    // path.
    return path;
}

// Keys typed one at a time to whichever widget has the focus, as a person
// types: the first opens the current cell, the rest go to its editor.
void typeKeys(const QString &text)
{
    for (const QChar c : text)
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
}

// Colours alike up to the shading a style gives a selection.
bool near(const QColor &a, const QColor &b)
{
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue()) < 12;
}
} // namespace

void TestWizardComforts::init()
{
    m_store = std::make_unique<TemporarySettingsStore>();
}

void TestWizardComforts::cleanup()
{
    m_store.reset();
}

// --- The session table -----------------------------------------------------

void TestWizardComforts::openSessions_data()
{
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<QStringList>("labels");  // after the open
    QTest::addColumn<QStringList>("factors"); // factor names after the open
    QTest::addColumn<QString>("error");       // the error box; empty: opened
    // Ends without a line break, so a row can add factor headings or choose its own line ending.
    const QByteArray heading = "File name\tSession name\t# lines";
    // Session 2 has an empty Weather cell, which is accepted, and the blank line at the end is not
    // counted as a fourth session.
    QTest::newRow("labels and two factors")
        << heading +
            "\tWeather\tPlace\r\nobs1\tA\t12\tsunny\tpark\r\nobs1\tB\t7\t\tschool\r\nobs2\tC\t1\train\tpark\r\n\r\n"
        << QStringList{"A", "B", "C"} << QStringList{"Weather", "Place"} << QString();
    QTest::newRow("labels only, LF") << heading + "\nobs1\tA\t12\nobs1\tB\t7\nobs2\tC\t1\n"
                                     << QStringList{"A", "B", "C"} << QStringList{} << QString();
    // Two rows for three sessions are refused as a whole: A and B are not taken over, and the
    // labels stay as found.
    QTest::newRow("a row short") << heading + "\r\nobs1\tA\t12\r\nobs1\tB\t7\r\n"
                                 << QStringList{"S1", "S 2", "S3"} << QStringList{}
                                 << "sessions.txt: the session table has 2 session rows, but 3 sessions were found";
    // The message counts session rows from 1 without the heading, so obs9 stands in row 3 and is
    // held against session 3.
    QTest::newRow("another file")
        << heading + "\r\nobs1\tA\t12\r\nobs1\tB\t7\r\nobs9\tC\t1\r\n"
        << QStringList{"S1", "S 2", "S3"} << QStringList{}
        << "sessions.txt: row 3 of the session table names the file 'obs9', but session 3 was "
           "found in 'obs2'";
    QTest::newRow("no headings") << QByteArray("obs1\tA\t12\r\n") << QStringList{"S1", "S 2", "S3"} << QStringList{}
                                 << "sessions.txt: the session table does not begin with the headings File name, "
                                    "Session name, # lines";
}

void TestWizardComforts::openSessions()
{
    QFETCH(QByteArray, table);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, factors);
    QFETCH(QString, error);
    QTemporaryDir dir;
    Wizard w;
    w.open();
    const QString file = writeFile(dir, QStringLiteral("sessions.txt"), table);
    w.dialogs.fileAnswers = {{file}};
    w.trigger(QStringLiteral("ActOpenSessions"));

    QCOMPARE(w.dialogs.fileDialogs.size(), 1);
    const FileDialogSpec &spec = w.dialogs.fileDialogs.first();
    QCOMPARE(spec.objectName, QStringLiteral("OpenDialogSessions"));
    QCOMPARE(spec.filters.first(), (FileFilter{"Session table (*.tsv *.txt)", {"*.tsv", "*.txt"}}));
    QCOMPARE(spec.defaultSuffix, QStringLiteral("tsv"));
    QCOMPARE(w.dialogs.shown, error.isEmpty() ? QStringList() : QStringList{"error: " + error});
    QCOMPARE(w.log.lines, error.isEmpty() ? QStringList{"* sessions.txt opened"} : QStringList());
    QCOMPARE(w.labels(), labels);
    QCOMPARE(w.window->tables().FactorCount, factors.size());
    QCOMPARE(w.find<QSpinBox>("udNFacs")->value(), factors.size());
    QCOMPARE(w.find<QTableView>("GridFactorNames")->isVisible(), !factors.isEmpty());
    QCOMPARE(w.unit()->model()->columnCount(), 3 + factors.size());
    for (int k = 1; k <= factors.size(); ++k)
        QCOMPARE(w.window->tables().factorName(k), factors.at(k - 1));
    // The views show what the tables hold.
    QCOMPARE(w.unit()->model()->index(0, 1).data().toString(), labels.first());
}

void TestWizardComforts::saveSessions()
{
    QTemporaryDir dir;
    Wizard w;
    const QString exportFile = writeFile(dir, QStringLiteral("obs1.txt"), "x\r\n");
    w.state.DataFiles = {exportFile};
    w.open();
    // One factor, by the count's arrow; a level typed in the first session.
    QSpinBox *count = w.find<QSpinBox>("udNFacs");
    QTest::keyClick(count, Qt::Key_Up);
    QTableView *unit = w.unit();
    QVERIFY(typeInto(unit, 3, 0, "hot"));
    QCOMPARE(w.window->tables().factorLevel(1, 1), QStringLiteral("hot"));

    // An export file is refused and the dialog asked again.
    const QString target = dir.filePath(QStringLiteral("sessions.txt"));
    w.dialogs.fileAnswers = {{exportFile}, {target}};
    w.trigger(QStringLiteral("ActSaveSessions"));
    QCOMPARE(w.dialogs.shown, QStringList{"error: The output obs1.txt is also an input; choose another file."});
    QCOMPARE(w.dialogs.fileDialogs.size(), 2);
    // The first proposal is named after the first export, beside it.
    QCOMPARE(w.dialogs.fileDialogs.at(0).selectedFile, dir.filePath(QStringLiteral("obs1 sessions.tsv")));
    QCOMPARE(w.dialogs.fileDialogs.at(0).defaultSuffix, QStringLiteral("tsv"));
    QCOMPARE(w.dialogs.fileDialogs.at(1).objectName, QStringLiteral("SaveDialogSessions"));
    QCOMPARE(w.dialogs.fileDialogs.at(1).selectedFile, exportFile);
    QCOMPARE(w.log.lines, QStringList{"* sessions.txt saved"});
    QFile saved(target);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    QCOMPARE(saved.readAll(),
             QByteArray("File name\tSession name\t# lines\tFactor#1\r\n"
                        "obs1\tS1\t12\thot\r\n"
                        "obs1\tS 2\t7\t\r\n"
                        "obs2\tS3\t1\t\r\n"));

    // What was saved opens again; the next dialog proposes it.
    w.dialogs.fileAnswers = {{target}};
    w.trigger(QStringLiteral("ActOpenSessions"));
    QCOMPARE(w.dialogs.fileDialogs.last().selectedFile, target);
    QCOMPARE(w.log.lines.last(), QStringLiteral("* sessions.txt opened"));
    QCOMPARE(w.dialogs.shown.size(), 1);
}

// --- Duplicate session labels ----------------------------------------------

void TestWizardComforts::duplicateLabels_data()
{
    QTest::addColumn<QStringList>("labels"); // typed into the five sessions
    QTest::addColumn<QString>("warning");    // empty: none
    QTest::addColumn<bool>("goBack");
    QTest::addColumn<int>("backTo"); // the session whose label is current after going back
    QTest::newRow("all different") << QStringList{"A", "B", "C", "D", "E"} << QString() << false << 0;
    // The warning quotes the label as typed in the first session of the group, here session 2, not
    // the cleaned form.
    QTest::newRow("alike once cleaned, go back")
        << QStringList{"A", "Pair 1", "C", "Pair_1", "E"} << "Sessions 2 and 4 are both labelled Pair 1." << true << 2;
    QTest::newRow("alike once cleaned, convert anyway")
        << QStringList{"A", "Pair 1", "C", "Pair_1", "E"} << "Sessions 2 and 4 are both labelled Pair 1." << false << 0;
    // Each group has its own line, ordered by its first session: B from session 1, then A from
    // session 2. Going back leads to the first session of the first group.
    QTest::newRow("three and two") << QStringList{"B", "A", "B", "A", "B"}
                                   << "Sessions 1, 3 and 5 are all labelled B.\nSessions 2 and 4 are both labelled A."
                                   << true << 1;
}

void TestWizardComforts::duplicateLabels()
{
    QFETCH(QStringList, labels);
    QFETCH(QString, warning);
    QFETCH(bool, goBack);
    QFETCH(int, backTo);
    Wizard w;
    w.checked.FileNames << "obs3";
    w.checked.addSession(2, u"S4", 2, 2);
    w.checked.addSession(2, u"S5", 4, 2);
    w.state.BlankSep = QStringLiteral("_");
    TStepByStep &window = w.open();
    for (int row = 0; row < labels.size(); ++row)
        QVERIFY(typeInto(w.unit(), 1, row, labels.at(row)));
    // Convert is on page 3 (no modifiers).
    QTest::mouseClick(w.find<QPushButton>("Next1"), Qt::LeftButton);
    QTest::mouseClick(w.find<QPushButton>("Next2"), Qt::LeftButton);
    w.unit()->setCurrentIndex(w.unit()->model()->index(4, 1));
    w.dialogs.answers = {goBack ? Prompter::Answer::No : Prompter::Answer::Yes};
    QTest::mouseClick(w.find<QPushButton>("Finish3"), Qt::LeftButton);

    const QStringList shown =
        warning.isEmpty() ? QStringList() : QStringList{"warnProceed: " + warning + " [Convert anyway|Go back]"};
    // Going on runs the conversion, which stops with its own message: this
    // wizard's sessions have no export files to read.
    QCOMPARE(w.dialogs.shown.mid(0, shown.size()), shown);
    QCOMPARE(w.dialogs.shown.size() > shown.size(), !goBack);
    // Going back shows the first label.
    QVERIFY(window.isVisible());
    QCOMPARE(window.currentPage(), goBack ? 1 : 3);
    if (goBack) {
        QCOMPARE(w.unit()->currentIndex(), w.unit()->model()->index(backTo - 1, 1));
        QCOMPARE(QApplication::focusWidget(), w.unit());
    }
    QCOMPARE(w.labels(), labels.mid(0, 3)); // nothing is cleaned by the check
}

// The real box: "Go back" is the default and Escape's answer.
void TestWizardComforts::proceedBox_data()
{
    QTest::addColumn<QString>("press");
    QTest::addColumn<bool>("proceeds");
    QTest::newRow("Escape") << "Escape" << false;
    QTest::newRow("Enter") << "Enter" << false;
    QTest::newRow("click Convert anyway") << "Convert anyway" << true;
    QTest::newRow("click Go back") << "Go back" << false;
}

void TestWizardComforts::proceedBox()
{
    QFETCH(QString, press);
    QFETCH(bool, proceeds);
    WidgetDialogs dialogs;
    QWidget context;
    QStringList buttons;
    // This has to be set up before warnProceed, which does not return until the box is closed; the
    // lambda runs in between.
    whenModalShown(&context, [&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        QCOMPARE(box->text(), QStringLiteral("Two alike."));
        // The texts are collected before a button is pressed, since the press closes the box.
        for (const QAbstractButton *button : box->buttons())
            buttons << button->text();
        if (press == QLatin1String("Escape"))
            QTest::keyClick(box, Qt::Key_Escape);
        else if (press == QLatin1String("Enter"))
            QTest::keyClick(box, Qt::Key_Return);
        else
            for (QAbstractButton *button : box->buttons())
                if (button->text() == press)
                    QTest::mouseClick(button, Qt::LeftButton);
    });
    QCOMPARE(
        dialogs.warnProceed(QStringLiteral("Two alike."), QStringLiteral("Convert anyway"), QStringLiteral("Go back")),
        proceeds);
    // Sorted, so the check does not depend on the order in which the box keeps its buttons.
    buttons.sort();
    QCOMPARE(buttons, (QStringList{"Convert anyway", "Go back"}));
}

// --- Undo of the file-name buttons -----------------------------------------

void TestWizardComforts::undoFileNameButtons()
{
    Wizard w;
    TStepByStep &window = w.open();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto *undo = w.find<QAction>("ActUndo");
    QCOMPARE(w.find<QMenu>("EditMenu")->title(), QStringLiteral("&Edit"));
    auto *redo = w.find<QAction>("ActRedo");
    QCOMPARE(w.find<QMenu>("EditMenu")->actions(), (QList<QAction *>{undo, redo}));
    QCOMPARE(undo->text(), QStringLiteral("&Undo"));
    QCOMPARE(redo->text(), QStringLiteral("&Redo"));
    QVERIFY(!undo->isEnabled());
    QVERIFY(!redo->isEnabled());

    const QStringList found{"S1", "S 2", "S3"};
    const QStringList added{"obs1_S1", "obs1_S 2", "obs2_S3"};
    const QStringList made{"obs1", "obs1", "obs2"};
    QTest::mouseClick(w.find<QPushButton>("ButtonFileUnitAdd"), Qt::LeftButton);
    QTest::mouseClick(w.find<QPushButton>("ButtonFileUnit"), Qt::LeftButton);
    QCOMPARE(w.labels(), made);
    QVERIFY(undo->isEnabled());

    // Ctrl+Z from page 2 undoes one press and shows page 1.
    QTest::mouseClick(w.find<QPushButton>("Next1"), Qt::LeftButton);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.labels(), added);
    QCOMPARE(window.currentPage(), 1);
    QCOMPARE(w.unit()->model()->index(0, 1).data().toString(), QStringLiteral("obs1_S1"));
    undo->trigger();
    QCOMPARE(w.labels(), found);
    QVERIFY(!undo->isEnabled());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.labels(), found);

    // Redo presses the buttons again, one at a time.
    QVERIFY(redo->isEnabled());
    redo->trigger();
    QCOMPARE(w.labels(), added);
    redo->trigger();
    QCOMPARE(w.labels(), made);
    QVERIFY(!redo->isEnabled());

    // An opened session table is one step too, factors and all; so is a
    // step of the factor count.
    QTemporaryDir dir;
    w.dialogs.fileAnswers = {
        {writeFile(dir, QStringLiteral("s.txt"),
                   "File name\tSession name\t# lines\tPlace\nobs1\tA\t12\tpark\nobs1\tB\t7\t\nobs2\tC\t1\t\n")}};
    w.trigger(QStringLiteral("ActOpenSessions"));
    QCOMPARE(w.labels(), (QStringList{"A", "B", "C"}));
    QTest::keyClick(w.find<QSpinBox>("udNFacs"), Qt::Key_Up);
    QCOMPARE(w.window->tables().FactorCount, 2);
    undo->trigger();
    QCOMPARE(w.window->tables().FactorCount, 1);
    QCOMPARE(w.find<QSpinBox>("udNFacs")->value(), 1);
    QCOMPARE(w.unit()->model()->columnCount(), 4);
    undo->trigger();
    QCOMPARE(w.labels(), made);
    QCOMPARE(w.window->tables().FactorCount, 0);
    QCOMPARE(w.find<QSpinBox>("udNFacs")->value(), 0);
    QVERIFY(!w.find<QTableView>("GridFactorNames")->isVisible());
    redo->trigger();
    QCOMPARE(w.labels(), (QStringList{"A", "B", "C"}));
    QCOMPARE(w.window->tables().factorName(1), QStringLiteral("Place"));
    QVERIFY(w.find<QTableView>("GridFactorNames")->isVisible());
}

// Typed cells are undone one stored edit at a time, on whichever page they
// were typed, by the menu and by Ctrl+Z; Ctrl+Shift+Z and Ctrl+Y redo.
void TestWizardComforts::undoTypedCells()
{
    Wizard w;
    TStepByStep &window = w.open();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTableView *unit = w.unit();
    unit->setFocus();
    unit->setCurrentIndex(unit->model()->index(1, 1));
    typeKeys("Tea");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_COMPARE(w.label(2), QStringLiteral("Tea"));
    QTest::mouseClick(w.find<QPushButton>("Next1"), Qt::LeftButton);
    auto *act = w.find<QTableView>("GridAct");
    act->setFocus();
    act->setCurrentIndex(act->model()->index(0, 1));
    typeKeys("Mum");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_COMPARE(window.tables().GridAct.cell(1, 1), QStringLiteral("Mum"));

    auto press = [](const QKeySequence &keys) { QTest::keySequence(QApplication::focusWidget(), keys); };
    press(QKeySequence(Qt::CTRL | Qt::Key_Z));
    QCOMPARE(window.tables().GridAct.cell(1, 1), QStringLiteral("Mother"));
    QCOMPARE(act->model()->index(0, 1).data().toString(), QStringLiteral("Mother"));
    QCOMPARE(window.currentPage(), 2);
    press(QKeySequence(Qt::CTRL | Qt::Key_Z));
    QCOMPARE(w.label(2), QStringLiteral("S 2"));
    // The page of the undone cell comes up with the cell current.
    QCOMPARE(window.currentPage(), 1);
    QCOMPARE(unit->currentIndex(), unit->model()->index(1, 1));
    QCOMPARE(QApplication::focusWidget(), unit);
    QVERIFY(!w.find<QAction>("ActUndo")->isEnabled());

    press(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
    QCOMPARE(w.label(2), QStringLiteral("Tea"));
    press(QKeySequence(Qt::CTRL | Qt::Key_Y));
    QCOMPARE(window.tables().GridAct.cell(1, 1), QStringLiteral("Mum"));
    QCOMPARE(window.currentPage(), 2);

    // An edit still open is stored first, and is the step that Undo takes back.
    act->setCurrentIndex(act->model()->index(0, 1));
    typeKeys("Ma");
    QVERIFY(act->indexWidget(act->currentIndex()));
    w.trigger(QStringLiteral("ActUndo"));
    QCOMPARE(window.tables().GridAct.cell(1, 1), QStringLiteral("Mum"));
    QVERIFY(w.find<QAction>("ActRedo")->isEnabled());
}

// Tab and Shift+Tab walk the factor names and leave the strip only past
// its last (first) name: keys typed after Tab never reach a session label.
void TestWizardComforts::factorStripTab()
{
    Wizard w;
    TStepByStep &window = w.open();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QSpinBox *count = w.find<QSpinBox>("udNFacs");
    QTest::keyClick(count, Qt::Key_Up);
    QTest::keyClick(count, Qt::Key_Up);
    auto *strip = w.find<QTableView>("GridFactorNames");
    strip->setFocus();
    QCOMPARE(strip->currentIndex(), strip->model()->index(0, 3));
    // Tab from an open name, then from the table itself.
    typeKeys("Tool");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QTRY_COMPARE(strip->currentIndex(), strip->model()->index(0, 4));
    QCOMPARE(QApplication::focusWidget(), strip);
    typeKeys("Group");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QTRY_COMPARE(window.tables().factorName(2), QStringLiteral("Group"));
    QCOMPARE(window.tables().factorName(1), QStringLiteral("Tool"));
    QCOMPARE(w.labels(), (QStringList{"S1", "S 2", "S3"}));
    QTest::keyClick(strip, Qt::Key_Backtab);
    QCOMPARE(strip->currentIndex(), strip->model()->index(0, 3));
    QCOMPARE(QApplication::focusWidget(), strip);

    // Past the last name Tab goes on to the sessions table; Shift+Tab from
    // there comes back to the last name.
    QTest::keyClick(strip, Qt::Key_Tab);
    QTest::keyClick(strip, Qt::Key_Tab);
    QCOMPARE(QApplication::focusWidget(), w.unit());
    QTest::keyClick(w.unit(), Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), strip);
    QCOMPARE(strip->currentIndex(), strip->model()->index(0, 4));
    // Before the first name Shift+Tab leaves for the control before the strip.
    QTest::keyClick(strip, Qt::Key_Backtab);
    QTest::keyClick(strip, Qt::Key_Backtab);
    QCOMPARE(QApplication::focusWidget(), w.find<QWidget>("IgnoreCommentsCB"));
}

// A table without the focus draws its current cell unlike the focused one.
void TestWizardComforts::unfocusedCurrentCell()
{
    Wizard w;
    TStepByStep &window = w.open();
    QVERIFY(QTest::qWaitForWindowActive(&window));
    QTableView *unit = w.unit();
    unit->setFocus();
    unit->setCurrentIndex(unit->model()->index(1, 1));
    const QRect cell = unit->visualRect(unit->currentIndex());
    // A point of the cell left of its text.
    const QPoint inside(cell.left() + 1, cell.center().y());
    auto shown = [&] { return unit->viewport()->grab().toImage().pixelColor(inside); };
    const QColor highlight = unit->palette().color(QPalette::Active, QPalette::Highlight);
    QTRY_VERIFY(near(shown(), highlight));
    w.find<QWidget>("IgnoreCommentsCB")->setFocus();
    QTRY_VERIFY(!near(shown(), highlight));
    const QColor pale = shown();
    const QColor base = unit->palette().color(QPalette::Active, QPalette::Base);
    // Paler than the selection, nearer the table's ground.
    QVERIFY(std::abs(pale.lightness() - base.lightness()) < std::abs(highlight.lightness() - base.lightness()));
    unit->setFocus();
    QTRY_VERIFY(near(shown(), highlight));
}

// --- The window's size and place ---------------------------------------------

void TestWizardComforts::keptGeometry_data()
{
    QTest::addColumn<QPoint>("closedAt");
    QTest::addColumn<bool>("kept");
    QTest::newRow("on the screen") << QPoint(30, 20) << true;
    // Size and place are given up together: the window comes back fitted and centred, not small
    // and centred.
    QTest::newRow("off every screen") << QPoint(9000, 9000) << false;
}

void TestWizardComforts::keptGeometry()
{
    QFETCH(QPoint, closedAt);
    QFETCH(bool, kept);
    Wizard w;
    TStepByStep *window = &w.open();
    // Size and place of the first opening, which a place off the screen must fall back to.
    const QSize fitted = window->size();
    const QPoint centred = window->pos();
    // Smaller both ways, so a remembered size cannot be mistaken for the fitted one.
    window->resize(fitted - QSize(40, 60));
    window->move(closedAt);
    w.dialogs.answers = {Prompter::Answer::Yes}; // Exit without converting
    window->close();
    QVERIFY(!window->isVisible());

    // Both openings share one settings store, as they lie in the same run. The pointer is taken
    // afresh, since the second open() need not return the first window.
    window = &w.open();
    QCOMPARE(window->size(), kept ? fitted - QSize(40, 60) : fitted);
    QCOMPARE(window->pos(), kept ? closedAt : centred);
    QCOMPARE(w.dialogs.unexpected, 0);
}

QTEST_MAIN(TestWizardComforts)
#include "tst_wizardcomforts.moc"
