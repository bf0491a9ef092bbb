// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app/ConversionState.h"
#include "core/app/Log.h"
#include "core/roles/Inventories.h"
#include "ui/wizard/StepByStepUnit.h"

#include "support/ScriptedDialogs.h"
#include "support/TestSettings.h"

#include <QtTest>

#include <QAction>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableView>
#include <QTemporaryDir>

#include <memory>

// The wizard's File menu: saving and restoring the edited codes.
class TestCodesMenu : public QObject
{
    Q_OBJECT

private slots:
    // Each test gets a settings store of its own: the wizard keeps its geometry there.
    void init() { m_store = std::make_unique<TemporarySettingsStore>(); }
    void cleanup() { m_store.reset(); }
    void fileDialogs();
    void saveAsksOnceThenWrites();
    void saveWithDuplicates();
    void openRestoresIntoTheViews();
    void refusedOpenStillSetsTheTarget();

private:
    std::unique_ptr<TemporarySettingsStore> m_store;
};

namespace {

struct Wizard
{
    Wizard(const QStringList &actors, const QStringList &behaviors)
    {
        checked.FileNames = {"obs1"};
        checked.addSession(0, u"S1", 2, 3);
        for (const QString &code : actors)
            checked.ActorCodes.add(code);
        for (const QString &code : behaviors)
            checked.BehaviorCodes.add(code);
        window = std::make_unique<TStepByStep>(state, checked, dialogs, log);
        window->show();
    }

    QTableView *grid(const QString &name) const { return window->findChild<QTableView *>(name); }
    void click(const QString &name) const { QTest::mouseClick(window->findChild<QPushButton *>(name), Qt::LeftButton); }
    // Chooses a command of the File menu.
    void choose(const char *actionName) const
    {
        auto *action = window->findChild<QAction *>(QString::fromLatin1(actionName));
        // QVERIFY returns from the function it stands in, so this helper has to return void.
        QVERIFY(action);
        QVERIFY(action->isEnabled());
        // trigger() works on an action wherever it lives, so its place in the File menu is checked
        // separately.
        QVERIFY(window->findChild<QMenu *>("FileMenu")->actions().contains(action));
        action->trigger();
    }

    ConversionState state;
    Inventories checked;
    ScriptedDialogs dialogs;
    RecordingLog log;
    // Members are destroyed in reverse order, so the window, declared last, goes before the
    // objects it was built on.
    std::unique_ptr<TStepByStep> window;
};

// Takes the column first, whereas index() takes the row first. Column 1 holds the edited code in
// these tests.
QString cellText(const QTableView *view, int column, int modelRow)
{
    return view->model()->index(modelRow, column).data().toString();
}

// Types into a cell the way a user does and leaves the editor open, so that
// the command that follows has to store the text itself.
void startTyping(QTableView *view, int column, int modelRow, const QString &text)
{
    const QModelIndex index = view->model()->index(modelRow, column);
    view->setCurrentIndex(index);
    view->edit(index);
    // indexWidget() returns the open editor of the cell, or null if none was opened.
    auto *editor = qobject_cast<QLineEdit *>(view->indexWidget(index));
    QVERIFY(editor);
    editor->selectAll();
    QTest::keyClicks(editor, text);
}

// Reads without the Text flag, so the "\r\n" line ends stay visible to the checks. A file that
// cannot be opened gives an empty array, which fails a contains() check.
QByteArray fileBytes(const QString &fileName)
{
    QFile file(fileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

const QStringList Actors{"Child", "Mother"};
// The space in "look at" makes cleaning visible without any typing: its edited form is "look_at".
const QStringList Behaviors{"look at", "play"};

} // namespace

void TestCodesMenu::fileDialogs()
{
    Wizard w(Actors, Behaviors);
    // No file answer has been queued, and the scripted dialog then acts as if the user had
    // cancelled.
    w.choose("ActOpen");   // cancelled
    w.choose("ActSaveAs"); // cancelled
    QCOMPARE(w.dialogs.fileDialogs.size(), 2);
    const QList<FileFilter> filters{{"Tab-Delimited Codes (*.tdf)", {"*.tdf"}}, {"All Files", {"*"}}};
    QCOMPARE(w.dialogs.fileDialogs[0].title, QStringLiteral("Open brief codes"));
    QCOMPARE(w.dialogs.fileDialogs[0].filters, filters);
    QCOMPARE(w.dialogs.fileDialogs[0].defaultSuffix, QStringLiteral("tdf"));
    QCOMPARE(w.dialogs.fileDialogs[1].title, QStringLiteral("Save brief codes"));
    QCOMPARE(w.dialogs.fileDialogs[1].filters, filters);
    QCOMPARE(w.dialogs.fileDialogs[1].defaultSuffix, QStringLiteral("tdf"));
    // Cancelling changes nothing and writes nothing.
    QCOMPARE(w.dialogs.shown, QStringList());
    QCOMPARE(w.log.lines, QStringList());
}

void TestCodesMenu::saveAsksOnceThenWrites()
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath("brief.tdf");
    Wizard w(Actors, Behaviors);
    w.click("Next1");
    // Row 1 is Mother. The editor stays open, so Save itself has to store "my mum" and turn it
    // into "my_mum".
    startTyping(w.grid("GridAct"), 1, 1, "my mum");

    // No target yet: Save asks for one.
    w.dialogs.fileAnswers = {{fileName}};
    w.choose("ActSave");
    QCOMPARE(w.dialogs.fileDialogs.size(), 1);
    QCOMPARE(w.dialogs.fileDialogs[0].title, QStringLiteral("Save brief codes"));
    QCOMPARE(w.log.lines, QStringList{"* brief.tdf saved"});
    // The open edit was stored and cleaned, in the file and on screen.
    QVERIFY(fileBytes(fileName).contains("\r\nMother\tmy_mum\r\n"));
    QCOMPARE(cellText(w.grid("GridAct"), 1, 1), QStringLiteral("my_mum"));

    // Now Save writes again without a dialog.
    startTyping(w.grid("GridAct"), 1, 0, "kid");
    w.choose("ActSave");
    // The list of file dialogs keeps growing through the test, so a size that is still 1 means
    // this Save asked for nothing.
    QCOMPARE(w.dialogs.fileDialogs.size(), 1);
    QCOMPARE(w.log.lines, (QStringList{"* brief.tdf saved", "* brief.tdf saved"}));
    QVERIFY(fileBytes(fileName).contains("\r\nChild\tkid\r\n"));

    // Save As offers the current target and makes the new name the target.
    const QString other = dir.filePath("other.tdf");
    w.dialogs.fileAnswers = {{other}};
    w.choose("ActSaveAs");
    QCOMPARE(w.dialogs.fileDialogs.size(), 2);
    // The dialog opens on the target of the Save before it.
    QCOMPARE(w.dialogs.fileDialogs[1].selectedFile, fileName);
    w.choose("ActSave");
    QCOMPARE(w.dialogs.fileDialogs.size(), 2);
    QCOMPARE(w.log.lines.mid(2), (QStringList{"* other.tdf saved", "* other.tdf saved"}));
    // The first line carries the time of saving, which may differ between the files, so both are
    // compared from their first line end on.
    QCOMPARE(fileBytes(other).mid(fileBytes(other).indexOf("\r\n")),
             fileBytes(fileName).mid(fileBytes(fileName).indexOf("\r\n")));
    QCOMPARE(w.dialogs.shown, QStringList());
}

void TestCodesMenu::saveWithDuplicates()
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath("brief.tdf");
    Wizard w({"a-b", "a+b"}, Behaviors);
    w.dialogs.fileAnswers = {{fileName}};
    w.dialogs.answers = {Prompter::Answer::Yes};
    w.choose("ActSaveAs");
    QCOMPARE(w.dialogs.shown,
             QStringList{"warn: Edited Actor names are not unqique. Fix (yes) or ignore (no)?\n\na~b: a-b, a+b"});
    QVERIFY(!QFile::exists(fileName));
    QCOMPARE(w.log.lines, QStringList());
    // Yes shows the first colliding edited code, ready to type over.
    QCOMPARE(w.window->currentPage(), 2);
    QCOMPARE(w.grid("GridAct")->currentIndex(), w.grid("GridAct")->model()->index(0, 1));

    // Fixed by the user: Save writes to the name chosen before, without a dialog.
    w.click("Next1");
    startTyping(w.grid("GridAct"), 1, 0, "ab2");
    w.choose("ActSave");
    QCOMPARE(w.dialogs.fileDialogs.size(), 1);
    QCOMPARE(w.log.lines, QStringList{"* brief.tdf saved"});
}

void TestCodesMenu::openRestoresIntoTheViews()
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath("kept.tdf");
    {
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::WriteOnly));
        // The second line counts the entries that follow, here two actors and one behavior; each
        // entry is a code, a tab and its edited form. Father is not among the wizard's actors, and
        // "look at" is missing from the file.
        file.write("Tallowick editted codes saved 1/2/24 3:04:05 PM\r\n2\t1\t0\r\n"
                   "Mother\tM\r\nFather\tF\r\nplay\tp l\r\n");
    }
    Wizard w(Actors, Behaviors);
    w.click("Next1");
    // Left in the open editor, this text has to be stored by Open before it restores anything, or
    // "kid" would be lost.
    startTyping(w.grid("GridAct"), 1, 0, "kid");
    w.dialogs.fileAnswers = {{fileName}};
    w.choose("ActOpen");
    QCOMPARE(w.dialogs.fileDialogs[0].title, QStringLiteral("Open brief codes"));
    QCOMPARE(w.log.lines, QStringList{"* kept.tdf opened"});
    QCOMPARE(w.dialogs.shown, QStringList());
    // Codes the file names are restored as they are (not cleaned); others keep
    // their edits, the one typed before the Open included.
    QCOMPARE(cellText(w.grid("GridAct"), 1, 0), QStringLiteral("kid"));
    QCOMPARE(cellText(w.grid("GridAct"), 1, 1), QStringLiteral("M"));
    QCOMPARE(cellText(w.grid("GridBeh"), 1, 0), QStringLiteral("look_at"));
    // Open puts "p l" in the cell with its space; the Save below cleans it to "p_l".
    QCOMPARE(cellText(w.grid("GridBeh"), 1, 1), QStringLiteral("p l"));

    // The opened file is now what Save writes to.
    w.choose("ActSave");
    QCOMPARE(w.dialogs.fileDialogs.size(), 1);
    QCOMPARE(w.log.lines.last(), QStringLiteral("* kept.tdf saved"));
    // endsWith() passes over the dated first line. The counts are now 2 and 2, because Save writes
    // every code of the wizard, edited or not, and Father is dropped.
    QVERIFY(
        fileBytes(fileName).endsWith("\r\n2\t2\t0\r\nChild\tkid\r\nMother\tM\r\nlook at\tlook_at\r\nplay\tp_l\r\n"));
}

void TestCodesMenu::refusedOpenStillSetsTheTarget()
{
    QTemporaryDir dir;
    const QString fileName = dir.filePath("notes.tdf");
    {
        QFile file(fileName);
        QVERIFY(file.open(QIODevice::WriteOnly));
        file.write("Shopping list\r\nmilk\r\n");
    }
    Wizard w(Actors, Behaviors);
    w.dialogs.fileAnswers = {{fileName}};
    // Answers the question whether to proceed with No, after which the error is shown and no cell
    // changes.
    w.dialogs.answers = {Prompter::Answer::No};
    w.choose("ActOpen");
    QCOMPARE(w.dialogs.shown,
             (QStringList{"confirm: Not Tallowick custom info file. Proceed anyway?",
                          "error: Edited codes not restored; file format is not right."}));
    QCOMPARE(w.log.lines, QStringList());
    // Until it is edited, a code's edited form is the code itself, cleaned, so Mother still reads
    // "Mother".
    QCOMPARE(cellText(w.grid("GridAct"), 1, 1), QStringLiteral("Mother"));

    // The refused file became the target, so this Save asks for no name and replaces its contents
    // with the codes.
    w.choose("ActSave");
    QCOMPARE(w.dialogs.fileDialogs.size(), 1);
    QCOMPARE(w.log.lines, QStringList{"* notes.tdf saved"});
    QVERIFY(fileBytes(fileName).startsWith("Tallowick editted codes saved "));
}

QTEST_MAIN(TestCodesMenu)
#include "tst_codesmenu.moc"
