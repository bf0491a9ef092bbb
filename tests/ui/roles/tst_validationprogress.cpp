#include "ui/roles/ValidationProgress.h"

#include <QProgressDialog>
#include <QPushButton>
#include <QTest>

class TestValidationProgress : public QObject
{
    Q_OBJECT

private slots:
    void showsFileAndLines();
    void quickPassNeverShows();
    void survivesItsParent();
};

void TestValidationProgress::showsFileAndLines()
{
    QWidget window;
    ValidationProgress progress(&window, 0);
    QProgressDialog *dialog = progress.dialog();
    QVERIFY(!dialog->isVisible());

    progress.begin(QStringLiteral("day1.txt"), 10000);
    QVERIFY(dialog->isVisible());
    QVERIFY(dialog->isModal());
    QVERIFY(dialog->findChildren<QPushButton *>().isEmpty()); // no cancel button
    QVERIFY(dialog->labelText().contains(QStringLiteral("day1.txt")));
    QCOMPARE(dialog->maximum(), 10000);
    QCOMPARE(dialog->value(), 0);

    progress.advance(4096);
    QCOMPARE(dialog->value(), 4096);
    QVERIFY(dialog->labelText().contains(QStringLiteral("4096")));
    QVERIFY(dialog->labelText().contains(QStringLiteral("10000")));

    progress.begin(QStringLiteral("day2.txt"), 3);
    QVERIFY(dialog->labelText().contains(QStringLiteral("day2.txt")));
    QCOMPARE(dialog->maximum(), 3);
    progress.advance(3);
    QCOMPARE(dialog->value(), 3);
    QVERIFY(dialog->isVisible()); // the end of one file is not the end of the pass

    progress.finish();
    QVERIFY(!dialog->isVisible());
}

void TestValidationProgress::quickPassNeverShows()
{
    QWidget window;
    ValidationProgress progress(&window, 60 * 60 * 1000);
    progress.begin(QStringLiteral("day1.txt"), 5);
    progress.advance(5);
    progress.finish();
    QVERIFY(!progress.dialog()->isVisible());
    // Nor later, once the event loop runs again.
    QTest::qWait(50);
    QVERIFY(!progress.dialog()->isVisible());
}

void TestValidationProgress::survivesItsParent()
{
    auto *window = new QWidget;
    ValidationProgress progress(window, 0);
    delete window;
    progress.begin(QStringLiteral("day1.txt"), 5);
    progress.advance(5);
    progress.finish();
}

QTEST_MAIN(TestValidationProgress)
#include "tst_validationprogress.moc"
