// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app/ConversionState.h"
#include "core/app/Log.h"
#include "ui/roles/SelectObsWordsUnit.h"

#include "support/TitleBar.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

// The log's wording; the label in the dialog has the same two sentences without the asterisks.
const QStringList RefusedLines{"*** Words for Time, Behavior, and Type all need to be specified",
                               "*** Fix or select upper-right hand X to abort"};

// Puts the three arrays of words into one list of 13: seven roles at 0 to 6, three header words at
// 7 to 9, three event-type words at 10 to 12. The tests rely on these places: 0 is Time, 1
// Session, 3 Behavior and 5 Type. The loops need the enum values to follow one another without
// gaps.
QStringList storedWords(const ConversionState &state)
{
    QStringList words;
    for (int role = RoleTime; role <= RoleComment; ++role)
        words.append(state.RoleWords[role]);
    for (int word = HeaderTime; word <= HeaderType; ++word)
        words.append(state.HeaderWords[word]);
    for (int word = EventStart; word <= EventPoint; ++word)
        words.append(state.EventTypeWords[word]);
    return words;
}

// What OK stores from the untouched boxes: their texts in lower case, so Time_Relative becomes
// time_relative.
const QStringList DefaultWordsStored{"time_relative", "observation", "subject", "behavior", "modifier",
                                     "type",          "comment",     "time",    "behavior", "type",
                                     "start",         "stop",        "point"};

} // namespace

class TestSelectObsWords : public QObject
{
    Q_OBJECT

private slots:
    void texts();
    void defaultsAccepted();
    void requiredWordMissing_data();
    void requiredWordMissing();
    void refusalMovesNothing_data();
    void refusalMovesNothing();
    void mnemonics();
    void optionalWordsMayBeEmpty();
    void typedWordsLowerCasedOnlyAtoZ();
    void closeBoxLeavesWordsUnaccepted();
    void enterDoesNotPressOk();
};

void TestSelectObsWords::texts()
{
    ConversionState state;
    RecordingLog log;
    // This dialog is never shown, so the sizes and places checked below have to be final once the
    // constructor is done.
    TSelectObsWords dialog(state, log);

    QCOMPARE(dialog.windowTitle(), QStringLiteral("OBS data-file headings, and header-line and event-type text"));
    // 490 x 630, or wider where the title needs it.
    QCOMPARE(dialog.height(), 630);
    QVERIFY(dialog.width() >= 490);
    // Together with the next line: a title that needs up to 490 leaves the width at 490, and one
    // that needs 520 allows 520 to 619, so the dialog grows for the title but not much beyond.
    QVERIFY(dialog.width() == 490 || dialog.width() < TitleBarNeeds(dialog.windowTitle()) + 100);
    QVERIFY(dialog.width() >= TitleBarNeeds(dialog.windowTitle()));
    QCOMPARE(dialog.minimumSize(), dialog.maximumSize());
    QVERIFY(dialog.windowFlags().testFlag(Qt::WindowCloseButtonHint));
    QVERIFY(!dialog.windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!dialog.windowFlags().testFlag(Qt::WindowMaximizeButtonHint));

    auto *memo = dialog.findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
    QVERIFY(memo);
    QCOMPARE(memo->width(), dialog.width() - 50);
    QVERIFY(memo->height() >= 250); // what the word boxes and the button leave
    QVERIFY(!memo->isReadOnly());
    // Compared whole, line by line, so the spaces at the ends of lines and the empty lines are
    // part of the expected text. Trimming them here alone makes the test fail.
    const QStringList explanation{
        "Tallowick needs to connect ERX roles with the appropriate columns in ",
        "The Observer text files you want to convert.",
        "",
        "For each ERX role you use--the ERX roles of Time, Behavior, and Event ",
        "Type are required; the other ERX roles are optional--Tallowick expects ",
        "to find a column heading in your OBS files that contains exactly the text ",
        "shown in the box next to each ERX role.  ",
        "",
        "For each file, Tallowick need to find a line containing column headers, if ",
        "not the first line in the file, one shortly thereafter.  Tallowick defines the ",
        "header as the first line that contains the words Time, Behavior, and Type.  ",
        "",
        "For each event, Tallowick needs to know whether the Event Type column ",
        "contains Start, Stop, or Point.  ",
        "",
        "In all cases, if you want other text used, you can edit the defaults shown. ",
        QStringLiteral("Matches need only contain the text, thus \u2018Start\u2019 matches \u2018State Start\u2019."),
    };
    QCOMPARE(memo->toPlainText().split(QLatin1Char('\n')), explanation);

    const QList<std::pair<const char *, const char *>> headings{{"LbErxRole", "ERX role"},
                                                                {"LbObsHeading", " text for OBS heading"},
                                                                {"lbTextHeaderLine", " text for header line"},
                                                                {"lbTextEventType", " text for event type"}};
    for (const auto &[name, text] : headings) {
        auto *label = dialog.findChild<QLabel *>(QLatin1String(name));
        QVERIFY2(label, name);
        QCOMPARE(label->text(), QLatin1String(text));
        QVERIFY(label->font().bold());
        QVERIFY(label->font().underline());
    }

    // Each box: its default text and the label beside it.
    const QList<std::tuple<const char *, const char *, const char *>> boxes{
        {"leTime", "&Time", "Time_Relative"},
        {"leSession", "&Session", "Observation"},
        {"leActor", "&Actor", "Subject"},
        {"leBehavior", "&Behavior", "Behavior"},
        {"leModifier", "&Modifier", "Modifier"},
        {"leType", "&Event type", "Type"},
        {"leComment", "&Comment", "Comment"},
        {"leHeaderTime", "T&ime", "Time"},
        {"leHeaderBehavior", "Be&havior", "Behavior"},
        {"leHeaderType", "Event t&ype", "Type"},
        {"leTypeStart", "Sta&rt", "Start"},
        {"leTypeStop", "Sto&p", "Stop"},
        {"leTypePoint", "Poi&nt", "Point"}};
    const QList<QLabel *> labels = dialog.findChildren<QLabel *>();
    for (const auto &[name, caption, text] : boxes) {
        auto *box = dialog.findChild<QLineEdit *>(QLatin1String(name));
        QVERIFY2(box, name);
        QCOMPARE(box->text(), QLatin1String(text));
        // The label is looked up by its buddy and not by a name, which also proves that the letter
        // after & leads to this box.
        const auto beside = std::find_if(labels.begin(), labels.end(), [box](QLabel *l) { return l->buddy() == box; });
        QVERIFY2(beside != labels.end(), name);
        QCOMPARE((*beside)->text(), QLatin1String(caption));
        QVERIFY((*beside)->geometry().right() < box->geometry().left());
        QCOMPARE((*beside)->geometry().center().y(), box->geometry().center().y());
    }

    // Layout: roles in one column top to bottom; header words level with the
    // first three roles; event-type words level with the last three.
    auto box = [&dialog](const char *name) { return dialog.findChild<QLineEdit *>(QLatin1String(name))->geometry(); };
    const char *roles[] = {"leTime", "leSession", "leActor", "leBehavior", "leModifier", "leType", "leComment"};
    for (int i = 1; i < 7; ++i) {
        QCOMPARE(box(roles[i]).left(), box(roles[0]).left());
        // QRect::bottom() is top + height - 1: a box at 100 of height 20 ends at 119, so the next
        // may start at 120 or lower down, but not overlap it.
        QVERIFY(box(roles[i]).top() > box(roles[i - 1]).bottom());
    }
    // Index i here stands level with roles[i]. The nullptr at 3 marks the row of leBehavior, where
    // the second column has no box but the event-type heading, as checked after the loop.
    const char *second[] = {"leHeaderTime", "leHeaderBehavior", "leHeaderType", nullptr,
                            "leTypeStart",  "leTypeStop",       "leTypePoint"};
    for (int i = 0; i < 7; ++i) {
        if (!second[i])
            continue;
        QCOMPARE(box(second[i]).top(), box(roles[i]).top());
        QVERIFY(box(second[i]).left() > box(roles[i]).right());
    }
    auto *eventHeading = dialog.findChild<QLabel *>(QStringLiteral("lbTextEventType"));
    QVERIFY(eventHeading->geometry().bottom() < box("leTypeStart").top());
    QVERIFY(eventHeading->geometry().top() > box("leHeaderType").bottom());

    auto *ok = dialog.findChild<QPushButton *>(QStringLiteral("buOK"));
    QVERIFY(ok);
    QCOMPARE(ok->text(), QStringLiteral("&OK, proceed"));
    // A push button in a QDialog is autoDefault unless told otherwise, and Enter could then press
    // it; both flags have to be off for enterDoesNotPressOk() to hold.
    QVERIFY(!ok->isDefault());
    QVERIFY(!ok->autoDefault());
    QVERIFY(ok->geometry().top() > box("leComment").bottom());
    // Whole numbers call for one pixel of leeway: in a dialog 490 wide, a button 100 wide at 195
    // has its centre at (195 + 294) / 2 = 244, while half the width is 245.
    QVERIFY(qAbs(ok->geometry().center().x() - dialog.width() / 2) <= 1);
}

void TestSelectObsWords::defaultsAccepted()
{
    ConversionState state;
    RecordingLog log;
    TSelectObsWords dialog(state, log);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    QVERIFY(!state.WordsAccepted);

    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("buOK")), Qt::LeftButton);
    QVERIFY(state.WordsAccepted);
    QCOMPARE(dialog.result(), int(QDialog::Accepted));
    QVERIFY(!dialog.isVisible());
    QCOMPARE(storedWords(state), DefaultWordsStored);
    QCOMPARE(log.lines, QStringList());
}

void TestSelectObsWords::requiredWordMissing_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<int>("index"); // of the word in storedWords()

    // Only these three role boxes are required. The index is the place storedWords() gives the
    // word, so 5 is the role Type and not the header word Type at 9.
    QTest::newRow("time") << "leTime" << 0;
    QTest::newRow("behavior") << "leBehavior" << 3;
    QTest::newRow("event type") << "leType" << 5;
}

void TestSelectObsWords::requiredWordMissing()
{
    QFETCH(QString, box);
    QFETCH(int, index);

    ConversionState state;
    state.WordsAccepted = true; // left from an earlier Open
    RecordingLog log;
    TSelectObsWords dialog(state, log);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The dialog takes back the acceptance set above, so closing it without OK cannot leave an old
    // yes standing.
    QVERIFY(!state.WordsAccepted);

    auto *edit = dialog.findChild<QLineEdit *>(box);
    edit->clear();
    auto *session = dialog.findChild<QLineEdit *>(QStringLiteral("leSession"));
    session->clear();
    // A second, valid change shows what a refused OK does with the other words.
    QTest::keyClicks(session, QStringLiteral("Trial"));
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("buOK")), Qt::LeftButton);

    QVERIFY(!state.WordsAccepted);
    QVERIFY(dialog.isVisible());
    QCOMPARE(log.lines, RefusedLines);
    // A refused OK still stores all the words, Trial as trial and the cleared one as empty.
    // WordsAccepted alone tells whether they may be used.
    QStringList expected = DefaultWordsStored;
    expected[index] = QString();
    expected[1] = QStringLiteral("trial");
    QCOMPARE(storedWords(state), expected);

    // The dialog says so itself, above its button, until a word is changed.
    auto *refused = dialog.findChild<QLabel *>(QStringLiteral("lbRefused"));
    QVERIFY(refused && refused->isVisible());
    QCOMPARE(refused->text(),
             QStringLiteral("Words for Time, Behavior, and Type all need to be specified\n"
                            "Fix or select upper-right hand X to abort"));
    QVERIFY(refused->geometry().bottom() < dialog.findChild<QPushButton *>(QStringLiteral("buOK"))->y());
    QVERIFY(refused->geometry().top() > dialog.findChild<QLineEdit *>(QStringLiteral("leComment"))->y());

    // Corrected, the next OK goes through.
    QTest::keyClicks(edit, QStringLiteral("X"));
    QVERIFY(!refused->isVisible());
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("buOK")), Qt::LeftButton);
    QVERIFY(state.WordsAccepted);
    QVERIFY(!dialog.isVisible());
    // One letter is enough for a required word, and it is lower-cased like the others.
    QCOMPARE(storedWords(state).at(index), QStringLiteral("x"));
    // The same two lines as before, so the accepted OK added none.
    QCOMPARE(log.lines, RefusedLines);
}

void TestSelectObsWords::refusalMovesNothing_data()
{
    QTest::addColumn<QStringList>("cleared");
    QTest::addColumn<QString>("focused"); // after the refusal

    QTest::newRow("time") << QStringList{"leTime"} << "leTime";
    QTest::newRow("event type") << QStringList{"leType"} << "leType";
    // leType is cleared first, yet leBehavior gets the caret: the order of the boxes, Time,
    // Behavior, Type, decides, not the order of clearing.
    QTest::newRow("behavior and event type") << QStringList{"leType", "leBehavior"} << "leBehavior";
    QTest::newRow("all three") << QStringList{"leType", "leBehavior", "leTime"} << "leTime";
}

// The refusal's text comes and goes in room kept for it, and the caret goes
// to the first required box left empty, wherever it was.
void TestSelectObsWords::refusalMovesNothing()
{
    QFETCH(QStringList, cleared);
    QFETCH(QString, focused);
    ConversionState state;
    RecordingLog log;
    TSelectObsWords dialog(state, log);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    for (const QString &name : cleared)
        dialog.findChild<QLineEdit *>(name)->clear();
    // The place of every widget inside the dialog, hidden ones too, in the order of
    // findChildren(). The lists can be compared entry by entry as long as OK adds or removes no
    // child.
    const auto places = [&dialog] {
        QList<QRect> rects;
        for (const QWidget *widget : dialog.findChildren<QWidget *>())
            rects.append(widget->geometry());
        return rects;
    };
    // Taken after the boxes are cleared, so that a difference can come only from the refusal.
    const QList<QRect> before = places();
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("buOK")), Qt::LeftButton);
    auto *refused = dialog.findChild<QLabel *>(QStringLiteral("lbRefused"));
    QVERIFY(refused->isVisible());
    QVERIFY(dialog.isVisible());
    // The whole text is shown in the room kept.
    QVERIFY(refused->heightForWidth(refused->width()) <= refused->height());
    // lbRefused is in the list as well, so its rectangle has to be the same hidden and shown.
    QCOMPARE(places(), before);
    QCOMPARE(QApplication::focusWidget(), dialog.findChild<QLineEdit *>(focused));

    // One letter in one box hides the text, even in the rows where other required boxes are still
    // empty.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("x"));
    QVERIFY(!refused->isVisible());
    QCOMPARE(places(), before);
}

// Alt and the label's letter goes to its box, its text selected for typing
// over; Alt+O proceeds (Enter does not: see enterDoesNotPressOk).
void TestSelectObsWords::mnemonics()
{
    ConversionState state;
    RecordingLog log;
    TSelectObsWords dialog(state, log);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The letters of the thirteen labels; O is missing because it belongs to the button. leTime
    // comes last so that the caret and the selection are there for the typing below.
    const QList<std::pair<Qt::Key, const char *>> letters{
        {Qt::Key_S, "leSession"},    {Qt::Key_A, "leActor"},          {Qt::Key_B, "leBehavior"},
        {Qt::Key_M, "leModifier"},   {Qt::Key_E, "leType"},           {Qt::Key_C, "leComment"},
        {Qt::Key_I, "leHeaderTime"}, {Qt::Key_H, "leHeaderBehavior"}, {Qt::Key_Y, "leHeaderType"},
        {Qt::Key_R, "leTypeStart"},  {Qt::Key_P, "leTypeStop"},       {Qt::Key_N, "leTypePoint"},
        {Qt::Key_T, "leTime"}};
    for (const auto &[key, name] : letters) {
        // Sent to the dialog, not to a box, because mnemonics are shortcuts of the whole window.
        QTest::keyClick(&dialog, key, Qt::AltModifier);
        auto *box = dialog.findChild<QLineEdit *>(QLatin1String(name));
        QVERIFY2(box->hasFocus(), name);
        QCOMPARE(box->selectedText(), box->text());
    }
    // Replaces the selected text. Were it not selected, the word stored would be longer than zeit
    // alone.
    QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("Zeit"));
    // The button's mnemonic shows the button pressed for a moment first.
    QTest::keyClick(&dialog, Qt::Key_O, Qt::AltModifier);
    QTRY_VERIFY(state.WordsAccepted);
    QVERIFY(!dialog.isVisible());
    QCOMPARE(state.RoleWords[RoleTime], QStringLiteral("zeit"));
}

void TestSelectObsWords::optionalWordsMayBeEmpty()
{
    ConversionState state;
    RecordingLog log;
    TSelectObsWords dialog(state, log);
    dialog.show();
    // All but the three required boxes. The three header words are among them, so the Time,
    // Behavior and Type that must be given are the role boxes only.
    for (const char *name : {"leSession", "leActor", "leModifier", "leComment", "leHeaderTime", "leHeaderBehavior",
                             "leHeaderType", "leTypeStart", "leTypeStop", "leTypePoint"})
        dialog.findChild<QLineEdit *>(QLatin1String(name))->clear();
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("buOK")), Qt::LeftButton);
    QVERIFY(state.WordsAccepted);
    QCOMPARE(storedWords(state),
             (QStringList{"time_relative", "", "", "behavior", "", "type", "", "", "", "", "", "", ""}));
    QCOMPARE(log.lines, QStringList());
}

void TestSelectObsWords::typedWordsLowerCasedOnlyAtoZ()
{
    ConversionState state;
    RecordingLog log;
    TSelectObsWords dialog(state, log);
    dialog.show();
    auto *behavior = dialog.findChild<QLineEdit *>(QStringLiteral("leBehavior"));
    behavior->clear();
    // Three cases in one text: a letter outside A to Z, capitals in the middle of a word, and
    // spaces at both ends.
    QTest::keyClicks(behavior, QStringLiteral(" \u00c9TAT Beh "));
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("buOK")), Qt::LeftButton);
    QVERIFY(state.WordsAccepted);
    // Only A to Z change: É stays a capital, where QString::toLower() would make it é, and no
    // space is trimmed.
    QCOMPARE(state.RoleWords[RoleBehavior], QStringLiteral(" \u00c9tat beh "));
}

void TestSelectObsWords::closeBoxLeavesWordsUnaccepted()
{
    ConversionState state;
    RecordingLog log;
    TSelectObsWords dialog(state, log);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // A refused OK first, then the close box.
    dialog.findChild<QLineEdit *>(QStringLiteral("leType"))->clear();
    QTest::mouseClick(dialog.findChild<QPushButton *>(QStringLiteral("buOK")), Qt::LeftButton);
    // close() goes through reject() in a QDialog, hence the Rejected result below.
    QVERIFY(dialog.close());
    QVERIFY(!dialog.isVisible());
    QVERIFY(!state.WordsAccepted);
    QCOMPARE(dialog.result(), int(QDialog::Rejected));

    // A new dialog offers the defaults again.
    TSelectObsWords next(state, log);
    // The refused OK left an empty Type word in the state, so this text comes from the defaults
    // and not from what was stored last.
    QCOMPARE(next.findChild<QLineEdit *>(QStringLiteral("leType"))->text(), QStringLiteral("Type"));
}

void TestSelectObsWords::enterDoesNotPressOk()
{
    ConversionState state;
    RecordingLog log;
    TSelectObsWords dialog(state, log);
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    auto *time = dialog.findChild<QLineEdit *>(QStringLiteral("leTime"));
    time->setFocus();
    // Return and the keypad's Enter are separate keys, and a dialog passes both on to its default
    // button, so both are tried.
    QTest::keyClick(time, Qt::Key_Return);
    QTest::keyClick(time, Qt::Key_Enter);
    auto *ok = dialog.findChild<QPushButton *>(QStringLiteral("buOK"));
    ok->setFocus();
    QTest::keyClick(ok, Qt::Key_Return);
    QVERIFY(dialog.isVisible());
    QVERIFY(!state.WordsAccepted);
    // Even a refused OK stores words, as requiredWordMissing() shows, so thirteen empty ones prove
    // that OK was not pressed at all.
    QCOMPARE(storedWords(state), QStringList(13, QString()));
}

QTEST_MAIN(TestSelectObsWords)
#include "tst_selectobswords.moc"
