// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app/ConversionState.h"
#include "ui/app/TallowickUnit.h"

#include "support/ModalHelper.h"
#include "support/ScriptedDialogs.h"
#include "support/TestSettings.h"

#include <QAction>
#include <QDropEvent>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QtTest>

#include <memory>

// An Excel workbook opened as a person would, through the Open dialog or by
// a drop, walked through the words dialog and the wizard to Convert: the
// .erx is the golden one, the session table names the workbook.
class TestWorkbookOpen : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void openToConvert_data();
    void openToConvert();

private:
    std::unique_ptr<TemporarySettingsStore> store;
    std::unique_ptr<QTemporaryDir> dir;
    ScriptedDialogs dialogs;
    std::unique_ptr<TObsToErx> window;
};

namespace {

const QString Golden = QStringLiteral(TALLOWICK_TEST_DATA "/../../../core/writer/data/golden/workbook-observer");

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

void TestWorkbookOpen::init()
{
    store = std::make_unique<TemporarySettingsStore>();
    dir = std::make_unique<QTemporaryDir>();
    // A copy, so that the .erx is written to the temporary folder and the golden one stays as it
    // is.
    QVERIFY(QFile::copy(Golden + QStringLiteral("/observer.xlsx"), dir->filePath(QStringLiteral("observer.xlsx"))));
    // The object lives as long as the test class, so the answers and recorded dialogs of the row
    // before are cleared here, before the new window is built on it.
    dialogs = ScriptedDialogs();
    window = std::make_unique<TObsToErx>(dialogs);
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    // The golden folder's choices.
    window->state().RoundIndex = 3;
    window->state().MaxLineIndex = 1;
}

void TestWorkbookOpen::cleanup()
{
    // The reverse of init(): the window goes first, while the folder and settings it was working
    // with still exist.
    window.reset();
    dir.reset();
    store.reset();
}

void TestWorkbookOpen::openToConvert_data()
{
    QTest::addColumn<bool>("dropped");
    QTest::newRow("Open dialog") << false;
    QTest::newRow("drop") << true;
}

void TestWorkbookOpen::openToConvert()
{
    QFETCH(bool, dropped);
    const QString workbook = dir->filePath(QStringLiteral("observer.xlsx"));
    const QString erx = dir->filePath(QStringLiteral("observer.erx"));
    // A drop skips the Open dialog, so only the name of the .erx is asked for; by the action, the
    // workbook comes first.
    dialogs.fileAnswers = dropped ? QList<QStringList>{{erx}} : QList<QStringList>{{workbook}, {erx}};
    QString sessionFile;
    bool converted = false;
    // Set up before the action or the drop, since the dialogs are modal and the test cannot go on
    // while they are open. The wizard comes after the words dialog, so its callback is set from
    // within this one.
    whenDialogShown(window.get(), QStringLiteral("TSelectObsWords"), [&](QWidget *words) {
        QTest::mouseClick(words->findChild<QPushButton *>("buOK"), Qt::LeftButton);
        whenDialogShown(window.get(), QStringLiteral("TStepByStep"), [&](QWidget *wizard) {
            const QTableView *unit = wizard->findChild<QTableView *>("GridUnit");
            sessionFile = unit->model()->index(0, 0).data().toString();
            // Actors and no modifiers: pages 1 and 2, then Convert on page 3.
            QTest::mouseClick(wizard->findChild<QPushButton *>("Next1"), Qt::LeftButton);
            QTest::mouseClick(wizard->findChild<QPushButton *>("Next2"), Qt::LeftButton);
            QTest::mouseClick(wizard->findChild<QPushButton *>("Finish3"), Qt::LeftButton);
            // Says only that the callbacks ran to the end; the comparison of files shows what came
            // of it.
            converted = true;
        });
    });
    if (dropped) {
        QMimeData data;
        data.setUrls({QUrl::fromLocalFile(workbook)});
        const QPoint centre = window->rect().center();
        QDragEnterEvent enter(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &enter);
        // In a real drag the drop is delivered only to a widget that accepted the enter event, so
        // a refusal has to fail here.
        QVERIFY(enter.isAccepted());
        QDropEvent drop(centre, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(window.get(), &drop);
        // The drop event may return before the dialogs have opened, so this runs the event loop
        // until they are through. In the other branch trigger() returns only afterwards.
        QTRY_VERIFY(converted);
    } else {
        window->findChild<QAction *>("ActOpen")->trigger();
        QVERIFY(converted);
        // The Open dialog's first, default choice shows workbooks too.
        QCOMPARE(dialogs.fileDialogs.first().filters.first().patterns, (QStringList{"*.txt", "*.csv", "*.xlsx"}));
    }
    // Waits for the closing line in the log, so the .erx is read only when it is finished.
    QTRY_COMPARE(window->memo()->toPlainText().split(u'\n').constLast(),
                 QStringLiteral("Select more files to convert or exit."));
    QCOMPARE(sessionFile, QStringLiteral("observer"));
    const QByteArray expected = ReadAll(Golden + QStringLiteral("/expected.erx"));
    const QByteArray written = ReadAll(erx);
    // Two unreadable files would compare equal as empty arrays; this rules that out.
    QVERIFY(!written.isEmpty());
    // All but the first line, which holds the date of the conversion.
    QCOMPARE(written.mid(written.indexOf('\n')), expected.mid(expected.indexOf('\n')));
    QVERIFY(window->memo()->toPlainText().contains(QStringLiteral("* observer.xlsx is OK")));
}

QTEST_MAIN(TestWorkbookOpen)
#include "tst_workbookopen.moc"
