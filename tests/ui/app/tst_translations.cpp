// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app/ConversionState.h"
#include "core/app/FileMessages.h"
#include "core/app/Log.h"
#include "core/app/Translations.h"
#include "ui/app/OptionsTallowickUnit.h"
#include "ui/app/TallowickUnit.h"
#include "ui/roles/SelectObsWordsUnit.h"

#include "support/ScriptedDialogs.h"
#include "support/TestSettings.h"
#include "support/TitleBar.h"

#include <QAction>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolBar>
#include <QToolButton>
#include <QtTest>

#include <functional>

// The program in the user's language, loaded as main() loads it. CTest runs
// this test once with LANGUAGE=de and once with LANGUAGE=fr; by hand, set
// LANGUAGE (and LC_ALL, LANG) to de or fr.
class TestTranslations : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void textsInTheLanguage_data();
    void textsInTheLanguage();
    void wordsDialogMnemonicsDistinct();
    void wordsDialogFitsItsTitle();

private:
    QString m_language;
};

void TestTranslations::initTestCase()
{
    // LANGUAGE may hold a list with regions, such as de_DE:de; the first two letters give de.
    m_language = qEnvironmentVariable("LANGUAGE").left(2);
    // A skip in initTestCase() skips the tests after it too, so a run in another language reports
    // no failures.
    if (m_language != QLatin1String("de") && m_language != QLatin1String("fr"))
        QSKIP("Run with LANGUAGE=de or LANGUAGE=fr");
    // tr() looks a text up when it is called, so the translators have to be in place before the
    // first window is built. QTEST_MAIN has made the application by now.
    QVERIFY(InstallTranslations(*QCoreApplication::instance()));
}

// Where a text is seen, in a fresh main window, and what it reads there.
using TextOf = std::function<QString(TObsToErx &window)>;
// QTestLib stores table cells by their meta type, so a type used in addColumn() and QFETCH has to
// be known to QMetaType.
Q_DECLARE_METATYPE(TextOf)

void TestTranslations::textsInTheLanguage_data()
{
    QTest::addColumn<TextOf>("textOf");
    QTest::addColumn<QString>("expected");

    const TextOf title = [](TObsToErx &window) { return window.windowTitle(); };
    const TextOf firstMenu = [](TObsToErx &window) { return window.menuBar()->actions().value(0)->text(); };
    const TextOf openCommand = [](TObsToErx &window) {
        return window.findChild<QMenu *>(QStringLiteral("FileMenu"))->actions().value(0)->text();
    };
    const TextOf openButton = [](TObsToErx &window) {
        auto *toolBar = window.findChild<QToolBar *>(QStringLiteral("ToolBar1"));
        // A tool button shows its action's iconText(), not text(), so it is read from the button
        // itself: in German the menu has Ö&ffnen... and the button plain Öffnen.
        const QWidget *button = toolBar->widgetForAction(window.findChild<QAction *>(QStringLiteral("ActOpen")));
        return qobject_cast<const QToolButton *>(button)->text();
    };
    // The main window goes unused here and in the next two; each makes what it reads, with a fresh
    // state where one is needed.
    const TextOf optionsTitle = [](TObsToErx &) {
        ConversionState state;
        return TOptionsTallowick(state).windowTitle();
    };
    const TextOf wordsOkButton = [](TObsToErx &) {
        ConversionState state;
        NullLog log;
        const TSelectObsWords dialog(state, log);
        return dialog.findChild<QPushButton *>(QStringLiteral("buOK"))->text();
    };
    // No widget takes part: the text comes from the core, which shows that its messages go through
    // the installed translators as well.
    const TextOf coreLogLine = [](TObsToErx &) { return SavedText(QStringLiteral("visits.erx")); };

    struct Row
    {
        const char *language;
        const char *name;
        TextOf textOf;
        QString expected;
    };
    const Row rows[] = {
        {"de", "window title", title, QStringLiteral("Tallowick 4.0: OBS-CSV in ERX-Dateien umwandeln")},
        {"de", "File menu", firstMenu, QStringLiteral("&Datei")},
        {"de", "Open command", openCommand, QStringLiteral("Ö&ffnen...")},
        {"de", "Open button", openButton, QStringLiteral("Öffnen")},
        {"de", "options dialog", optionsTitle, QStringLiteral("Tallowick-Optionen")},
        {"de", "button of the words dialog", wordsOkButton, QStringLiteral("&OK, weiter")},
        {"de", "log line of the core", coreLogLine, QStringLiteral("visits.erx gespeichert")},
        {"fr", "window title", title, QStringLiteral("Tallowick 4.0 : convertir des fichiers OBS-CSV en ERX")},
        {"fr", "File menu", firstMenu, QStringLiteral("&Fichier")},
        {"fr", "Open command", openCommand, QStringLiteral("&Ouvrir...")},
        {"fr", "Open button", openButton, QStringLiteral("Ouvrir")},
        {"fr", "options dialog", optionsTitle, QStringLiteral("Options de Tallowick")},
        {"fr", "button of the words dialog", wordsOkButton, QStringLiteral("&OK, continuer")},
        {"fr", "log line of the core", coreLogLine, QStringLiteral("visits.erx enregistré")},
    };
    for (const Row &row : rows) {
        // initTestCase() runs before the _data function, so m_language is set. Of the fourteen
        // rows, the seven of the running language are added.
        if (m_language == QLatin1String(row.language))
            QTest::newRow(row.name) << row.textOf << row.expected;
    }
}

void TestTranslations::textsInTheLanguage()
{
    QFETCH(TextOf, textOf);
    QFETCH(QString, expected);
    const TemporarySettingsStore store;
    ScriptedDialogs dialogs;
    TObsToErx window(dialogs);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCOMPARE(textOf(window), expected);
}

// Every label of the words dialog and its button have a letter of their own.
void TestTranslations::wordsDialogMnemonicsDistinct()
{
    ConversionState state;
    NullLog log;
    const TSelectObsWords dialog(state, log);
    QStringList captions{dialog.findChild<QPushButton *>(QStringLiteral("buOK"))->text()};
    for (const QLabel *label : dialog.findChildren<QLabel *>()) {
        // Labels without a buddy, such as column headings, lead to no box and need no letter.
        if (label->buddy())
            captions.append(label->text());
    }
    // The button and thirteen labelled boxes make 14. A fixed number keeps the check from passing
    // on too few captions, should a label lose its buddy.
    QCOMPARE(captions.size(), 14);
    QSet<QChar> letters;
    for (const QString &caption : captions) {
        const qsizetype at = caption.indexOf(u'&');
        // A letter has to follow the mark: in "&OK, weiter" the mark is at 0 and the letter at 1.
        // A caption ending in & fails here, before at() could reach past its end.
        QVERIFY2(at >= 0 && at + 1 < caption.size(), qPrintable(caption));
        // Alt shortcuts ignore case, so O and o count as one letter.
        letters.insert(caption.at(at + 1).toLower());
    }
    // The set drops repeats: two captions sharing a letter would leave 13 against 14.
    QCOMPARE(letters.size(), captions.size());
}

// The title is longer in these languages than in English.
void TestTranslations::wordsDialogFitsItsTitle()
{
    ConversionState state;
    NullLog log;
    TSelectObsWords dialog(state, log);
    // The English title has 59 characters, so this fails when the title was not translated and the
    // width check below would prove nothing new.
    QVERIFY(dialog.windowTitle().size() > 62);
    QVERIFY2(dialog.width() >= TitleBarNeeds(dialog.windowTitle()), qPrintable(QString::number(dialog.width())));
    // The explanation and the word boxes take the width.
    auto *memo = dialog.findChild<QPlainTextEdit *>(QStringLiteral("Memo1"));
    dialog.show();
    QVERIFY(QTest::qWaitForWindowExposed(&dialog));
    // The margin stays 50 at whatever width the title calls for: a dialog 600 wide has a memo of
    // 550.
    QCOMPARE(memo->width(), dialog.width() - 50);
}

QTEST_MAIN(TestTranslations)
#include "tst_translations.moc"
