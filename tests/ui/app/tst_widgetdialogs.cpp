// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app/Dialogs.h"

#include "support/ModalHelper.h"

#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

// The real message boxes behind the dialog seam.
class TestWidgetDialogs : public QObject
{
    Q_OBJECT

private slots:
    void yesToAllQuestion_data();
    void yesToAllQuestion();
};

void TestWidgetDialogs::yesToAllQuestion_data()
{
    QTest::addColumn<int>("button"); // the QMessageBox::StandardButton pressed; 0 = Return
    QTest::addColumn<Prompter::Answer>("answer");
    QTest::newRow("Yes") << int(QMessageBox::Yes) << Prompter::Answer::Yes;
    QTest::newRow("Yes to All") << int(QMessageBox::YesToAll) << Prompter::Answer::YesToAll;
    QTest::newRow("Abort") << int(QMessageBox::Abort) << Prompter::Answer::Abort;
    // 0 is QMessageBox::NoButton, which no real button has, so it can stand for the key.
    QTest::newRow("Return is Yes") << 0 << Prompter::Answer::Yes;
}

void TestWidgetDialogs::yesToAllQuestion()
{
    QFETCH(int, button);
    QFETCH(Prompter::Answer, answer);

    QWidget window;
    window.show();
    WidgetDialogs dialogs;
    dialogs.setParentWindow(&window);
    QString text;
    QList<int> buttons;
    // Set before the question is asked, because askYesAllAbort() returns only when the box is
    // closed, and it is this callback that closes it.
    whenModalShown(&window, [&](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        QVERIFY(box);
        // Text and buttons are copied out, as the box may be gone by the time of the comparisons
        // below.
        text = box->text();
        for (QAbstractButton *b : box->buttons())
            buttons.append(int(box->standardButton(b)));
        // Return presses the default button, so this is what makes the row with 0 answer Yes.
        QCOMPARE(box->defaultButton(), box->button(QMessageBox::Yes));
        if (button == 0)
            QTest::keyClick(box, Qt::Key_Return);
        else
            QTest::mouseClick(box->button(QMessageBox::StandardButton(button)), Qt::LeftButton);
    });
    QCOMPARE(dialogs.askYesAllAbort(QStringLiteral("Continue or Abort?")), answer);
    QCOMPARE(text, QStringLiteral("Continue or Abort?"));
    // buttons() promises no particular order, so the list is sorted; the expected one is written
    // in ascending order of the enum values.
    std::sort(buttons.begin(), buttons.end());
    QCOMPARE(buttons, (QList<int>{int(QMessageBox::Yes), int(QMessageBox::YesToAll), int(QMessageBox::Abort)}));
}

QTEST_MAIN(TestWidgetDialogs)
#include "tst_widgetdialogs.moc"
