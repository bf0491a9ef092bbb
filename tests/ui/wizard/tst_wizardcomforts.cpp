/*
 * Drives the conversion wizard through its real widgets with scripted dialogs, and checks its
 * tables, log and window. Each wizard test builds its own Wizard, a fixture preset with three
 * sessions, scripts the answers the coming dialogs will take, and then triggers actions, types or
 * clicks. The answers have to be set before the step that asks for them, because the dialogs are
 * answered while that step runs. Labels are read from the tables and, in places, from the view
 * too, since the two must agree. A temporary settings store surrounds each run, so a remembered
 * window does not reach the next.
 */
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
    // Qt Test calls init and cleanup around each test function, and around each row of a
    // data-driven one.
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
        // The three lists run in parallel: the second entry of each makes session 2, labelled S 2,
        // from file obs1 with 7 lines. A test that adds sessions must lengthen all three, and do
        // so before open().
        checked.SessionFiles = {"obs1", "obs1", "obs2"};
        checked.SessionNames = {"S1", "S 2", "S3"};
        checked.SessionLineCounts = {"12", "7", "1"};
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

// Types into a cell the way a user does: start editing, type, press Return.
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
    // The outer list has one entry for each dialog expected, the inner one the files chosen in it.
    w.dialogs.fileAnswers = {{file}};
    w.trigger(QStringLiteral("ActOpenSessions"));

    QCOMPARE(w.dialogs.fileDialogs.size(), 1);
    const FileDialogSpec &spec = w.dialogs.fileDialogs.first();
    QCOMPARE(spec.objectName, QStringLiteral("OpenDialogSessions"));
    QCOMPARE(spec.filters.first(), (FileFilter{"Session table (*.txt)", {"*.txt"}}));
    // An open reports in just one way: an error box and no log line, or a log line and no box.
    QCOMPARE(w.dialogs.shown, error.isEmpty() ? QStringList() : QStringList{"error: " + error});
    QCOMPARE(w.log.lines, error.isEmpty() ? QStringList{"* sessions.txt opened"} : QStringList());
    QCOMPARE(w.labels(), labels);
    QCOMPARE(w.window->tables().FactorCount, factors.size());
    QCOMPARE(w.find<QSpinBox>("udNFacs")->value(), factors.size());
    // The grid of factor names shows only while there is at least one factor.
    QCOMPARE(w.find<QTableView>("GridFactorNames")->isVisible(), !factors.isEmpty());
    // File name, session name and line count take columns 0 to 2 and the factors follow, so two
    // factors make five columns.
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
    // Being listed here makes obs1.txt an input, which is why saving over it is refused below. It
    // is set before the wizard opens.
    w.state.DataFiles = {exportFile};
    w.open();
    // One factor, by the count's arrow; a level typed in the first session.
    QSpinBox *count = w.find<QSpinBox>("udNFacs");
    // The arrow raises the count from 0 to 1, which adds column 3 under the default name Factor#1.
    QTest::keyClick(count, Qt::Key_Up);
    QTableView *unit = w.unit();
    // typeInto takes the column before the row, both from 0; factorLevel counts both from 1, so
    // this cell is level 1, 1.
    QVERIFY(typeInto(unit, 3, 0, "hot"));
    QCOMPARE(w.window->tables().factorLevel(1, 1), QStringLiteral("hot"));

    // An export file is refused and the dialog asked again.
    const QString target = dir.filePath(QStringLiteral("sessions.txt"));
    w.dialogs.fileAnswers = {{exportFile}, {target}};
    w.trigger(QStringLiteral("ActSaveSessions"));
    QCOMPARE(w.dialogs.shown, QStringList{"error: The output obs1.txt is also an input; choose another file."});
    QCOMPARE(w.dialogs.fileDialogs.size(), 2);
    QCOMPARE(w.dialogs.fileDialogs.at(1).objectName, QStringLiteral("SaveDialogSessions"));
    // The second dialog starts from the file that was just refused.
    QCOMPARE(w.dialogs.fileDialogs.at(1).selectedFile, exportFile);
    QCOMPARE(w.log.lines, QStringList{"* sessions.txt saved"});
    QFile saved(target);
    QVERIFY(saved.open(QIODevice::ReadOnly));
    // Sessions without a level still get the tab before it, so every line has four cells and the
    // table can be read back.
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
    // Still the one error from the refused file; saving and opening again added none.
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
    w.checked.SessionFiles << "obs3"
                           << "obs3";
    w.checked.SessionNames << "S4"
                           << "S5";
    w.checked.SessionLineCounts << "2"
                                << "2";
    // The clash of the Pair rows rests on this: with blanks written as _, Pair 1 and Pair_1 come
    // out the same although they differ as typed.
    w.state.BlankSep = QStringLiteral("_");
    TStepByStep &window = w.open();
    for (int row = 0; row < labels.size(); ++row)
        QVERIFY(typeInto(w.unit(), 1, row, labels.at(row)));
    // Convert is on page 3 (no modifiers).
    QTest::mouseClick(w.find<QPushButton>("Next1"), Qt::LeftButton);
    QTest::mouseClick(w.find<QPushButton>("Next2"), Qt::LeftButton);
    // Session 5 is no row's expected target, so the later check of the current cell shows that
    // going back moved it.
    w.unit()->setCurrentIndex(w.unit()->model()->index(4, 1));
    // No stands for going back and Yes for converting anyway.
    w.dialogs.answers = {goBack ? Prompter::Answer::No : Prompter::Answer::Yes};
    QTest::mouseClick(w.find<QPushButton>("Finish3"), Qt::LeftButton);

    const QStringList shown =
        warning.isEmpty() ? QStringList() : QStringList{"warnProceed: " + warning + " [Convert anyway|Go back]"};
    // Going on runs the conversion, which stops with its own message: this
    // wizard's sessions have no export files to read.
    QCOMPARE(w.dialogs.shown.mid(0, shown.size()), shown);
    // A message beyond the warning means the conversion ran. With all labels different there is no
    // warning, and the conversion's own message must still come.
    QCOMPARE(w.dialogs.shown.size() > shown.size(), !goBack);
    // Going back shows the first label.
    QVERIFY(window.isVisible());
    QCOMPARE(window.currentPage(), goBack ? 1 : 3);
    if (goBack) {
        // backTo counts from 1 and the model from 0: session 2 is row 1, with its label in column
        // 1.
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
    // Shortcuts and QApplication::focusWidget() need an active window; without one the Ctrl+Z
    // below may have no widget to go to.
    QVERIFY(QTest::qWaitForWindowActive(&window));
    auto *undo = w.find<QAction>("ActUndo");
    QCOMPARE(w.find<QMenu>("EditMenu")->title(), QStringLiteral("&Edit"));
    QCOMPARE(w.find<QMenu>("EditMenu")->actions(), QList<QAction *>{undo});
    QCOMPARE(undo->text(), QStringLiteral("&Undo"));
    QVERIFY(!undo->isEnabled());

    // The three states of the labels, oldest first: as found, with the file name put in front, and
    // replaced by the file name. Undo walks them backwards, one button press at a time.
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
    // With nothing left to undo, the shortcut leaves the labels alone.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(w.labels(), found);

    // An opened session table replaces the labels; what came before it is
    // no longer undone.
    QTest::mouseClick(w.find<QPushButton>("ButtonFileUnit"), Qt::LeftButton);
    QTemporaryDir dir;
    w.dialogs.fileAnswers = {{writeFile(dir, QStringLiteral("s.txt"),
                                        "File name\tSession name\t# lines\nobs1\tA\t12\nobs1\tB\t7\nobs2\tC\t1\n")}};
    w.trigger(QStringLiteral("ActOpenSessions"));
    QCOMPARE(w.labels(), (QStringList{"A", "B", "C"}));
    QVERIFY(!undo->isEnabled());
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
