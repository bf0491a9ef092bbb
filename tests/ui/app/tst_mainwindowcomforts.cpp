// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app/Log.h"
#include "core/app/Settings.h"
#include "ui/app/Dialogs.h"
#include "ui/app/TallowickUnit.h"
#include "ui/app/WindowSettings.h"

#include "support/ModalHelper.h"
#include "support/ScriptedDialogs.h"
#include "support/TestSettings.h"

#include <QAction>
#include <QClipboard>
#include <QDropEvent>
#include <QMenu>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// What the main window does besides its commands: files dropped on it,
// the folders of the file dialogs, Open Recent, the log's context menu,
// and the window's place and log font kept between runs.
class TestMainWindowComforts : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test calls init() before and cleanup() after each data row, not once per test, so every
    // row starts with a new store, folder and window.
    void init();
    void cleanup();

    // A slot named with _data fills the table for the slot of the same name. Qt Test runs that
    // slot once per row, and QFETCH reads the columns by name and type, so both must match the
    // addColumn calls.
    void dropOpens_data();
    void dropOpens();
    void dropRefusedDuringDialogue();
    void foldersRemembered_data();
    void foldersRemembered();
    void openRecent();
    void openRecentKeepsEightSets();
    void logMenu();
    void logClearAsks_data();
    void logClearAsks();
    void saveLog_data();
    void saveLog();
    void placeAndFontKept_data();
    void placeAndFontKept();

private:
    // An empty log still splits into one empty string, so constLast() has a line to return.
    QStringList logLines() const { return window->memo()->toPlainText().split(u'\n'); }
    // Creates an empty file of this name, which may contain folders, in the temporary folder and
    // returns its path.
    QString makeFile(const QString &name);
    // Drops the files on the window as a drag from a file manager would;
    // false when the window refused the drag.
    bool drop(const QStringList &paths);
    // Opens the files through the Open command, closing the words dialog.
    void openAndCloseWords(const QStringList &files);
    // Right-clicks the log and chooses `caption` from its menu (nothing
    // when empty); returns the menu's captions.
    QStringList chooseFromLogMenu(const QString &caption);
    // Pops up the Open Recent menu and returns at once, leaving it open; the caller has to click
    // an entry or close it.
    QMenu *recentMenuShown();

    // The window works with `dialogs` by reference: answers set after it was built still reach it.
    // Members are destroyed in reverse order, so keep `window` last.
    std::unique_ptr<TemporarySettingsStore> store;
    std::unique_ptr<QTemporaryDir> dir;
    ScriptedDialogs dialogs;
    std::unique_ptr<TObsToErx> window;
};

void TestMainWindowComforts::init()
{
    store = std::make_unique<TemporarySettingsStore>();
    dir = std::make_unique<QTemporaryDir>();
    // `dialogs` lives as long as the test object, so assigning a fresh one drops the answers and
    // records left by the previous row.
    dialogs = ScriptedDialogs();
    // The window comes last, once the settings store and the dialogs it is built on are in place.
    window = std::make_unique<TObsToErx>(dialogs);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void TestMainWindowComforts::cleanup()
{
    // The reverse order of init(): the window goes while its store and folder still exist.
    window.reset();
    dir.reset();
    store.reset();
}

QString TestMainWindowComforts::makeFile(const QString &name)
{
    const QString path = dir->filePath(name);
    // QFile::open() creates a file but not its folders, so a name such as "kept/x.txt" needs its
    // parent made first.
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    // QVERIFY cannot be used here, as it returns without a value from a function that must return
    // one; qFatal ends the whole run instead.
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

bool TestMainWindowComforts::drop(const QStringList &paths)
{
    // The events hold only a pointer to this data, so it has to outlive both of them.
    QMimeData data;
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls.append(QUrl::fromLocalFile(path));
    data.setUrls(urls);
    const QPoint centre = window->rect().center();
    // Drag events start out ignored, so isAccepted() is true only if a handler took the drag. No
    // drop is sent after a refusal, just as a real drag would not deliver one.
    QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &enter);
    if (!enter.isAccepted())
        return false;
    QDropEvent dropped(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(window.get(), &dropped);
    return dropped.isAccepted();
}

void TestMainWindowComforts::openAndCloseWords(const QStringList &files)
{
    // The answer and the handler must be ready before trigger(), which runs the command within the
    // call. Assigning the list, not appending to it, also discards answers that went unused.
    dialogs.fileAnswers = {files};
    whenDialogShown(window.get(), QStringLiteral("TSelectObsWords"), [](QWidget *words) { words->close(); });
    window->findChild<QAction *>("ActOpen")->trigger();
}

QStringList TestMainWindowComforts::chooseFromLogMenu(const QString &caption)
{
    QStringList captions;
    bool shown = false;
    // Set before the event is sent, because the menu runs its own event loop inside sendEvent().
    // The timer fires in that loop, so `captions` and `shown` are filled by the time sendEvent()
    // returns.
    QTimer::singleShot(50, window.get(), [&] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        if (!menu)
            return;
        shown = true;
        QAction *chosen = nullptr;
        for (QAction *action : menu->actions()) {
            // Separators are listed as "-" so that a test can compare the grouping as well as the
            // commands.
            captions.append(action->isSeparator() ? QStringLiteral("-") : action->text());
            if (action->text() == caption)
                chosen = action;
        }
        // A real click takes the path a user's would and makes the menu close itself, which
        // trigger() would not. Without a match the menu is closed here, since sendEvent() does not
        // return while it stays open.
        if (chosen)
            QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(chosen).center());
        else
            menu->close();
    });
    QWidget *viewport = window->memo()->viewport();
    const QPoint at = viewport->rect().center();
    // The position is given twice: in the viewport's coordinates for the receiver, and in the
    // screen's.
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, viewport->mapToGlobal(at));
    QApplication::sendEvent(viewport, &event);
    if (!shown)
        qWarning("no context menu was shown");
    return captions;
}

QMenu *TestMainWindowComforts::recentMenuShown()
{
    auto *menu = window->findChild<QMenu *>("RecentMenu");
    menu->popup(window->mapToGlobal(QPoint(10, 10)));
    return menu;
}

void TestMainWindowComforts::dropOpens_data()
{
    // Names are relative to the temporary folder, and a trailing "/" asks for a folder in place of
    // a file. `opened` is in the order of the drop; `logged` holds just the lines the drop itself
    // adds.
    QTest::addColumn<QStringList>("dropped");
    QTest::addColumn<QStringList>("opened");
    QTest::addColumn<QStringList>("logged");

    const QString leftOut = QStringLiteral("*** %1 is not a text export; left out.");
    QTest::newRow("one export") << QStringList{"day1.txt"} << QStringList{"day1.txt"} << QStringList{};
    QTest::newRow("every kind, any case")
        << QStringList{"a.txt", "B.CSV", "c.Tsv"} << QStringList{"a.txt", "B.CSV", "c.Tsv"} << QStringList{};
    QTest::newRow("workbooks, any case") << QStringList{"obs.xlsx", "B.XLSX", "c.txt"}
                                         << QStringList{"obs.xlsx", "B.XLSX", "c.txt"} << QStringList{};
    // Only the last suffix of a real file counts: "sub.txt/" is a folder despite its name and
    // "a.txt.bak" ends in .bak. So a.csv opens alone and the other three get a line each, in drop
    // order and without the folder's slash.
    QTest::newRow("others left out") << QStringList{"notes.pdf", "a.csv", "sub.txt/", "a.txt.bak"}
                                     << QStringList{"a.csv"}
                                     << QStringList{leftOut.arg("notes.pdf"), leftOut.arg("sub.txt"),
                                                    leftOut.arg("a.txt.bak")};
    QTest::newRow("nothing to open") << QStringList{"photo.png"} << QStringList{}
                                     << QStringList{leftOut.arg("photo.png")};
}

void TestMainWindowComforts::dropOpens()
{
    QFETCH(QStringList, dropped);
    QFETCH(QStringList, opened);
    QFETCH(QStringList, logged);
    QStringList paths;
    for (const QString &name : dropped) {
        if (name.endsWith(u'/'))
            QVERIFY(QDir().mkpath(dir->filePath(name)));
        else
            makeFile(name);
        paths.append(dir->filePath(name));
    }
    QStringList expected;
    for (const QString &name : opened)
        expected.append(dir->filePath(name));

    // Filled while the words dialog is up, so it shows what the command had loaded at that moment.
    // It stays empty if the dialog never appears.
    QStringList filesInWords;
    whenDialogShown(window.get(), QStringLiteral("TSelectObsWords"), [&](QWidget *words) {
        filesInWords = window->state().DataFiles;
        words->close();
    });
    // Lines from this index on are the ones the drop adds. They are compared straight after drop()
    // returns, so the files left out must be reported during the drop and not later.
    const int linesBefore = int(logLines().size());
    // The drop is accepted even when none of its files can be opened, as in the "nothing to open"
    // row.
    QVERIFY(drop(paths));
    QCOMPARE(logLines().mid(linesBefore), logged);
    if (expected.isEmpty()) {
        // That something does not happen cannot be polled for, so a fixed wait gives a queued Open
        // command time to show itself.
        QTest::qWait(100);
        QVERIFY(filesInWords.isEmpty());
        QVERIFY(window->state().DataFiles.isEmpty());
        return;
    }
    // The Open command runs once the drop is over, as if the files had been
    // chosen in its file dialog (which is not asked).
    QTRY_COMPARE(filesInWords, expected);
    // This line is logged when the command ends. Waiting for it keeps cleanup() from destroying
    // the window while the command is still running.
    QTRY_COMPARE(logLines().constLast(), QStringLiteral("Select more files to convert or exit."));
    QVERIFY(dialogs.fileDialogs.isEmpty());
}

void TestMainWindowComforts::dropRefusedDuringDialogue()
{
    const QString file = makeFile(QStringLiteral("day1.txt"));
    // Starts as true so that the test fails if the options dialog never appears and the handler
    // never runs.
    bool taken = true;
    whenDialogShown(window.get(), QStringLiteral("TOptionsTallowick"), [&](QWidget *options) {
        taken = drop({file});
        options->close();
    });
    const QString before = window->memo()->toPlainText();
    // Returns once the handler has tried the drop and closed the dialog, so `taken` can be checked
    // right after.
    window->findChild<QAction *>("ActOptions")->trigger();
    QVERIFY(!taken);
    // Leaves time for an Open command that a wrongly accepted drop might have queued.
    QTest::qWait(50);
    QVERIFY(window->state().DataFiles.isEmpty());
    QCOMPARE(window->memo()->toPlainText(), before);
}

void TestMainWindowComforts::foldersRemembered_data()
{
    // Each row names a dialog by its object name, and the settings key its folder is kept under.
    // Kinds with both an open and a save dialog pair the two, which share one key; the others are
    // paired with themselves.
    QTest::addColumn<QString>("dialog");
    QTest::addColumn<QString>("sameKind"); // another dialog for the same kind of file
    QTest::addColumn<QString>("key");

    QTest::newRow("exports") << "OpenDialogData"
                             << "OpenDialogData"
                             << "FolderExports";
    QTest::newRow(".erx") << "SaveDialogERX"
                          << "SaveDialogERX"
                          << "FolderErx";
    QTest::newRow(".tdf") << "OpenDialogCodes"
                          << "SaveDialogCodes"
                          << "FolderCodes";
    QTest::newRow("session tables") << "SaveDialogSessions"
                                    << "OpenDialogSessions"
                                    << "FolderSessions";
    QTest::newRow("log") << "SaveDialogLog"
                         << "SaveDialogLog"
                         << "FolderLog";
}

// The folder of a file chosen is where the next dialog for that kind of
// file opens, in this run and the next; other kinds keep their own.
void TestMainWindowComforts::foldersRemembered()
{
    QFETCH(QString, dialog);
    QFETCH(QString, sameKind);
    QFETCH(QString, key);
    // The file lies in a subfolder so that the folder expected differs from the temporary folder
    // itself.
    const QString chosen = makeFile(QStringLiteral("kept/x.txt"));
    const QString folder = QFileInfo(chosen).absolutePath();

    // Two separate objects stand for two runs, so the folder can pass from one to the other only
    // through the settings store.
    ScriptedDialogs first;
    first.setKeepsFolders(true);
    first.fileAnswers = {{chosen}};
    const FileDialogSpec spec{dialog, QString(), {}, QString(), QString()};
    // Names that start with "Open" are asked through the open call and the rest through the save
    // call. value(0) gives an empty string for an empty list, so a missing answer fails the
    // comparison and does not crash.
    QCOMPARE(dialog.startsWith(u"Open") ? first.openFileNames(nullptr, spec).value(0)
                                        : first.saveFileName(nullptr, spec),
             chosen);
    std::unique_ptr<QSettings> settings = OpenSettingsStore();
    QCOMPARE(settings->value(QStringLiteral("Tallowick/") + key).toString(), folder);

    ScriptedDialogs nextRun;
    nextRun.setKeepsFolders(true);
    (void)nextRun.openFileName(nullptr, {sameKind, QString(), {}, QString(), QString()});
    (void)nextRun.openFileName(nullptr, {QStringLiteral("OpenDialogOther"), QString(), {}, QString(), QString()});
    // A kind other than the row's own: the exports row asks for the .erx dialog, all others for
    // the exports dialog.
    const QString other = key == u"FolderExports" ? QStringLiteral("SaveDialogERX") : QStringLiteral("OpenDialogData");
    (void)nextRun.openFileName(nullptr, {other, QString(), {}, QString(), QString()});
    // A dialog that proposes a file opens in that file's folder.
    const QString proposed = dir->filePath(QStringLiteral("elsewhere/out.erx"));
    (void)nextRun.saveFileName(nullptr, {sameKind, QString(), {}, QString(), proposed});
    // One folder per call, in order: the same kind gets the remembered folder, the unknown dialog
    // and the other kind get none, and the proposed file's folder wins over the remembered one.
    // "elsewhere" is never created, so the folder need not exist.
    QCOMPARE(nextRun.fileDialogFolders,
             (QStringList{folder, QString(), QString(), QFileInfo(proposed).absolutePath()}));
}

void TestMainWindowComforts::openRecent()
{
    const QString day1 = QStringLiteral(TALLOWICK_TEST_DATA "/day1.txt");
    // The "&" in a file name must be doubled in a menu caption, where a single one would mark a
    // shortcut letter; hence "a&&b.txt" below.
    const QStringList three{makeFile("a&b.txt"), makeFile("b.csv"), makeFile("c.txt")};
    const QStringList gone{makeFile("gone1.txt"), makeFile("kept.txt"), makeFile("gone2.txt")};
    // The sets are opened oldest first, which makes day1.txt the newest. kept.txt stays on disk,
    // so its set is only partly missing.
    openAndCloseWords(gone);
    openAndCloseWords(three);
    openAndCloseWords({day1});
    QVERIFY(QFile::remove(gone.at(0)) && QFile::remove(gone.at(2)));

    // A new run offers the same sets, the newest first.
    window = std::make_unique<TObsToErx>(dialogs);
    // The new window was built before the assignment destroyed the old one, so the sets must have
    // been stored by then; saving them in the destructor would be too late.
    window->show();
    // Forgets the dialogs of the three openings, so that the later check for an empty list shows
    // that Open Recent asks for no file.
    dialogs.fileDialogs.clear();
    QMenu *menu = recentMenuShown();
    QCOMPARE(menu->title(), QStringLiteral("Open Recent"));
    QStringList captions;
    QList<bool> enabled;
    for (QAction *action : menu->actions()) {
        captions.append(action->text());
        enabled.append(action->isEnabled());
    }
    // A caption is the first file's name and the number of the others: three files give "+ 2
    // more", one file gives its name alone.
    QCOMPARE(captions, (QStringList{"day1.txt", "a&&b.txt + 2 more", "gone1.txt + 2 more"}));
    // One missing file is enough to disable a set. Its tooltip then names just the missing files,
    // so kept.txt is not in it.
    QCOMPARE(enabled, (QList<bool>{true, true, false}));
    QCOMPARE(menu->actions().at(2)->toolTip(), QStringLiteral("gone1.txt\ngone2.txt"));

    QStringList filesInWords;
    whenDialogShown(window.get(), QStringLiteral("TSelectObsWords"), [&](QWidget *words) {
        filesInWords = window->state().DataFiles;
        words->close();
    });
    QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(menu->actions().at(1)).center());
    QTRY_COMPARE(filesInWords, three);
    QVERIFY(dialogs.fileDialogs.isEmpty());
    // The set opened moves to the top.
    menu = recentMenuShown();
    QCOMPARE(menu->actions().at(0)->text(), QStringLiteral("a&&b.txt + 2 more"));
    // Still three entries: reopening a set moves it and adds no second copy.
    QCOMPARE(menu->actions().size(), 3);
    menu->close();
}

void TestMainWindowComforts::openRecentKeepsEightSets()
{
    // With an empty store there is nothing to offer, so the command starts disabled.
    QVERIFY(!window->findChild<QAction *>("ActOpenRecent")->isEnabled());
    // Nine sets, one more than are kept: day1.txt, the oldest, has to fall out, leaving day9 down
    // to day2.
    for (int i = 1; i <= 9; ++i)
        openAndCloseWords({makeFile(QStringLiteral("day%1.txt").arg(i))});
    QVERIFY(window->findChild<QAction *>("ActOpenRecent")->isEnabled());
    QMenu *menu = recentMenuShown();
    QStringList captions;
    for (QAction *action : menu->actions())
        captions.append(action->text());
    menu->close();
    QCOMPARE(
        captions,
        (QStringList{"day9.txt", "day8.txt", "day7.txt", "day6.txt", "day5.txt", "day4.txt", "day3.txt", "day2.txt"}));
}

void TestMainWindowComforts::logMenu()
{
    QPlainTextEdit *memo = window->memo();
    const QString text = memo->toPlainText();
    QCOMPARE(chooseFromLogMenu(QString()), (QStringList{"Copy", "Select All", "-", "Save Log...", "-", "Clear"}));
    // Nothing is selected yet, so Copy is disabled until Select All has run.
    QVERIFY(!memo->findChild<QAction *>("ActLogCopy")->isEnabled());

    chooseFromLogMenu(QStringLiteral("Select All"));
    // selectedText() separates lines with U+2029, not with "\n", so they are converted before the
    // comparison.
    QCOMPARE(memo->textCursor().selectedText().replace(QChar::ParagraphSeparator, u'\n'), text);
    // Emptied first so that text already on the clipboard cannot pass for the copy.
    QGuiApplication::clipboard()->clear();
    chooseFromLogMenu(QStringLiteral("Copy"));
    QCOMPARE(QGuiApplication::clipboard()->text(), text);
}

// The log's Clear asks before its lines go; No, the default, keeps them.
// Clear Window of the main menu clears at once.
void TestMainWindowComforts::logClearAsks_data()
{
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<QString>("question"); // empty: none is asked
    QTest::addColumn<bool>("yes");
    QTest::addColumn<bool>("cleared");

    const QStringList two{"* day1.txt is OK", "Select more files to convert or exit."};
    const QString twoLines = QStringLiteral("Clear the log? Its 2 lines cannot be brought back.");
    QTest::newRow("yes") << two << twoLines << true << true;
    QTest::newRow("no") << two << twoLines << false << false;
    // A single line has its own wording, "1 line" and not "1 lines".
    QTest::newRow("one line") << QStringList{"x"} << "Clear the log? Its 1 line cannot be brought back." << true
                              << true;
    // With nothing to lose no question comes up, and the log simply stays empty.
    QTest::newRow("empty log") << QStringList{} << QString() << false << true;
}

void TestMainWindowComforts::logClearAsks()
{
    QFETCH(QStringList, lines);
    QFETCH(QString, question);
    QFETCH(bool, yes);
    QFETCH(bool, cleared);
    QPlainTextEdit *memo = window->memo();
    // Removes what the window logged at its start, so the count in the question is that of the
    // row's lines alone.
    memo->clear();
    for (const QString &line : lines)
        window->log().append(line);
    const QString before = memo->toPlainText();
    // An answer is queued only where a question is expected; for the empty log both `shown` and
    // `unexpected` must stay empty or zero.
    if (!question.isEmpty())
        dialogs.queue(yes ? Prompter::Answer::Yes : Prompter::Answer::No);
    chooseFromLogMenu(QStringLiteral("Clear"));
    QCOMPARE(dialogs.shown, question.isEmpty() ? QStringList{} : QStringList{QStringLiteral("confirm: ") + question});
    QCOMPARE(dialogs.unexpected, 0);
    QCOMPARE(memo->toPlainText(), cleared ? QString() : before);

    if (!cleared) {
        // After a No the lines are still there, so Clear Window has something to clear. The count
        // of shown dialogs stays at 1, which proves that it asked nothing.
        window->findChild<QAction *>("ActClear")->trigger();
        QCOMPARE(memo->toPlainText(), QString());
        QCOMPARE(dialogs.shown.size(), 1);
    }
}

void TestMainWindowComforts::saveLog_data()
{
    QTest::addColumn<QString>("target"); // in the temporary folder
    QTest::addColumn<bool>("saved");
    QTest::newRow("written") << "log.txt" << true;
    // These folders are not created, so the file cannot be opened for writing.
    QTest::newRow("folder missing") << "no/such/folder/log.txt" << false;
}

void TestMainWindowComforts::saveLog()
{
    QFETCH(QString, target);
    QFETCH(bool, saved);
    window->memo()->clear();
    // The text has a letter outside ASCII, a leading tab and a blank line, so that a wrong
    // encoding or any trimming shows up in the bytes compared below.
    window->log().append(QStringLiteral("* Zoë.txt is OK"));
    window->log().appendLines({QStringLiteral("\tline 2"), QString(), QStringLiteral("end")});
    const QString path = dir->filePath(target);
    dialogs.fileAnswers = {{path}};
    chooseFromLogMenu(QStringLiteral("Save Log..."));
    QCOMPARE(dialogs.fileDialogs.size(), 1);
    QCOMPARE(dialogs.fileDialogs.first().objectName, QStringLiteral("SaveDialogLog"));
    QCOMPARE(dialogs.fileDialogs.first().title, QStringLiteral("Save Log"));
    // The proposed name carries today's date, so a run that passes midnight between the save and
    // this line would fail.
    QCOMPARE(dialogs.fileDialogs.first().selectedFile,
             QStringLiteral("Tallowick log %1.txt").arg(QDate::currentDate().toString(u"yyyy-MM-dd")));
    QFile file(path);
    if (saved) {
        QVERIFY(dialogs.shown.isEmpty());
        QVERIFY(file.open(QIODevice::ReadOnly));
        // Each line ends with "\n", the last one too, and the line about the save is not in the
        // file, as it is logged afterwards.
        QCOMPARE(file.readAll(), QStringLiteral("* Zoë.txt is OK\n\tline 2\n\nend\n").toUtf8());
        // The log says so, as after the other saves.
        QCOMPARE(logLines().constLast(), QStringLiteral("* %1 saved").arg(QFileInfo(path).fileName()));
    } else {
        // A failed save adds nothing to the log, so the last line appended above is still the
        // last.
        QCOMPARE(logLines().constLast(), QStringLiteral("end"));
        QCOMPARE(dialogs.shown.size(), 1);
        // The system's reason, then the file.
        QVERIFY2(dialogs.shown.first().startsWith(u"error: No such file or directory"),
                 qPrintable(dialogs.shown.first()));
        QVERIFY(!file.exists());
    }
}

void TestMainWindowComforts::placeAndFontKept_data()
{
    QTest::addColumn<QPoint>("topLeft");
    QTest::addColumn<bool>("restored");
    // The screen is 1600 x 1200 and the window 500 x 420.
    QTest::newRow("on the screen") << QPoint(220, 140) << true;
    // The window would reach 1400 + 500 = 1900 across and 1000 + 420 = 1420 down, past both edges
    // of the screen. It counts as restored, but has to be moved back in.
    QTest::newRow("partly off the screen") << QPoint(1400, 1000) << true;
    // No part of this place is on a screen, so the window is expected where a first run puts it.
    QTest::newRow("off every screen") << QPoint(9000, 7000) << false;
}

void TestMainWindowComforts::placeAndFontKept()
{
    QFETCH(QPoint, topLeft);
    QFETCH(bool, restored);
    // The store is still empty here, so this is the place a window gets when nothing was saved.
    const QRect fresh = window->geometry();
    QFont chosen(QStringLiteral("DejaVu Sans Mono"));
    chosen.setPointSize(17);
    dialogs.fontAnswers = {chosen};
    window->findChild<QAction *>("ActFont")->trigger();
    const QRect placed(topLeft, QSize(500, 420));
    window->setGeometry(placed);
    // The window system may apply a new geometry late; closing before it has done so could save
    // the old one.
    QTRY_COMPARE(window->geometry(), placed);
    window->close();

    // The old window is destroyed only after the new one is built, so place and font must be saved
    // by the time close() returns.
    window = std::make_unique<TObsToErx>(dialogs);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    if (!restored) {
        QCOMPARE(window->geometry(), fresh);
    } else {
        // Where it was left, or as near as keeps it whole on the screen.
        const QRect area = window->screen()->availableGeometry();
        QCOMPARE(window->size(), placed.size());
        // The frame is checked, title bar and borders included, not just the contents.
        QVERIFY(area.contains(window->frameGeometry()));
        // The exact position is required only if the saved place fits whole: 220,140 with 500 x
        // 420 does, 1400,1000 does not.
        if (area.contains(placed))
            QCOMPARE(window->pos(), topLeft);
    }
    // Checked for every row: the font returns even when the saved place is given up.
    QCOMPARE(window->memo()->font(), chosen);
}

// Supplies a main() with a QApplication, which the widgets need. The .moc include after it is
// required because a class with Q_OBJECT is defined in a .cpp file.
QTEST_MAIN(TestMainWindowComforts)
#include "tst_mainwindowcomforts.moc"
