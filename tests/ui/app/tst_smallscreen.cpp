// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app/ConversionState.h"
#include "core/app/Log.h"
#include "core/roles/Inventories.h"
#include "ui/app/TallowickUnit.h"
#include "ui/roles/SelectObsWordsUnit.h"
#include "ui/wizard/StepByStepUnit.h"

#include "support/ScriptedDialogs.h"
#include "support/TestSettings.h"

#include <QLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSpinBox>
#include <QTableView>
#include <QtTest>

#include <memory>

// Every window on a laptop screen of 1366 x 768 at 125 %: it fits the
// screen's available area, its buttons are whole and in view, and its
// tables keep room to show rows.
class TestSmallScreen : public QObject
{
    Q_OBJECT

private slots:
    void screenIsSmall();
    void mainWindowFits();
    void wordsDialogFits();
    void wizardFits();
};

namespace {

QRect available(const QWidget *window)
{
    return window->screen()->availableGeometry();
}

// True when `child` is shown whole inside its window.
bool wholeInWindow(const QWidget *child)
{
    const QWidget *window = child->window();
    // mapTo() walks up through the parents, because the child's own geometry() counts from its
    // direct parent and would be off for a widget nested in a page or panel.
    const QRect rect(child->mapTo(window, QPoint(0, 0)), child->size());
    // A widget counts as visible only while its window and each parent are shown, so the window
    // has to be shown, and in the wizard the page turned to, before this can be true. The child
    // must not be null.
    return child->isVisible() && window->rect().contains(rect);
}

} // namespace

void TestSmallScreen::screenIsSmall()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    // 768 pixels divided by 1.25 give about 614, under the limit; without the scale factor the
    // screen would be 768 high. This keeps the tests below from passing on a screen roomier than
    // the laptop's.
    QVERIFY(screen->availableGeometry().height() < 620);
    QCOMPARE(screen->devicePixelRatio(), 1.25);
}

void TestSmallScreen::mainWindowFits()
{
    TemporarySettingsStore store;
    ScriptedDialogs dialogs;
    TObsToErx window(dialogs);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    // frameGeometry() takes in the title bar and borders, which the window system adds only once
    // the window is shown, hence the wait before it.
    QVERIFY(available(&window).contains(window.frameGeometry()));
    QVERIFY(wholeInWindow(window.memo()));
    QVERIFY(window.memo()->height() > 200);
}

void TestSmallScreen::wordsDialogFits()
{
    ConversionState state;
    RecordingLog log;
    TSelectObsWords dialog(state, log);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(available(&dialog).contains(dialog.frameGeometry()));
    QVERIFY(wholeInWindow(dialog.findChild<QPushButton *>("buOK")));
    // The first and last boxes of the roles column and the last one beside it: with these in view,
    // the rows between them have their place too.
    for (const char *box : {"leTime", "leComment", "leTypePoint"})
        QVERIFY2(wholeInWindow(dialog.findChild<QWidget *>(box)), box);
    // The explanation takes the loss and scrolls.
    QVERIFY(dialog.findChild<QWidget *>("Memo1")->height() >= 40);
}

void TestSmallScreen::wizardFits()
{
    ConversionState state;
    Inventories checked;
    for (int i = 1; i <= 40; ++i) {
        checked.FileNames << QStringLiteral("observation-%1").arg(i);
        checked.addSession(i - 1, QStringLiteral("S%1").arg(i), 2, 1200);
        checked.ActorCodes.add(QStringLiteral("actor %1").arg(i));
        checked.BehaviorCodes.add(QStringLiteral("behavior %1").arg(i));
        checked.ModifierCodes.add(QStringLiteral("modifier %1").arg(i));
    }
    ScriptedDialogs dialogs;
    RecordingLog log;
    TStepByStep wizard(state, checked, dialogs, log);
    wizard.show();
    QVERIFY(QTest::qWaitForWindowExposed(&wizard));
    // Seven factors make the window as wide as the strip, but not wider
    // than the screen.
    for (int i = 0; i < 7; ++i)
        QTest::keyClick(wizard.findChild<QSpinBox *>("udNFacs"), Qt::Key_Up);
    for (int page = 1; page <= 4; ++page) {
        wizard.ShowPage(page);
        QVERIFY(available(&wizard).contains(wizard.frameGeometry()));
        for (const QString &button : {QStringLiteral("Cancel%1"), QStringLiteral("Back%1"), QStringLiteral("Next%1"),
                                      QStringLiteral("Finish%1")}) {
            const QString name = button.arg(page);
            QVERIFY2(wholeInWindow(wizard.findChild<QPushButton *>(name)), qPrintable(name));
        }
        // Pages count from 1, so the empty string fills index 0 and grids[page] needs no
        // subtraction.
        static const char *const grids[] = {"", "GridUnit", "GridAct", "GridBeh", "GridMod"};
        auto *grid = wizard.findChild<QTableView *>(QLatin1String(grids[page]));
        QVERIFY(wholeInWindow(grid));
        // The viewport leaves out the headers and scroll bars. With rows 24 high it has to be more
        // than 72 high. Row 0 exists because the inventories were filled above.
        QVERIFY2(grid->viewport()->height() > 3 * grid->rowHeight(0), grids[page]);
    }
}

int main(int argc, char *argv[])
{
    // Both variables are read while the QApplication is constructed, so they are set first;
    // QTEST_MAIN would leave no place for them, hence the main() written out here.
    qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" TALLOWICK_TEST_SCREENS "/laptop.json");
    qputenv("QT_SCALE_FACTOR", "1.25");
    QApplication application(argc, argv);
    application.setFont(ProgramFont());
    TestSmallScreen test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}

#include "tst_smallscreen.moc"
