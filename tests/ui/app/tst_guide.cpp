// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app/Settings.h"
#include "ui/app/GuideWindow.h"
#include "ui/app/TallowickUnit.h"

#include "support/ScriptedDialogs.h"
#include "support/TestSettings.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPixmap>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextBlock>
#include <QTextBrowser>
#include <QtTest>

#include <memory>

// Help > User Guide: the guide's window, its pages, pictures and links.
class TestGuide : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void f1ShowsGuideWithPicturesAndLinks();
    void missingGuideIsReported();
    void everyPageOfTheGuideResolves_data();
    void everyPageOfTheGuideResolves();
    void guideInUsersLanguage_data();
    void guideInUsersLanguage();

private:
    std::unique_ptr<TemporarySettingsStore> store;
    // Declared before `window`, which is given this object, so that it outlives the window.
    ScriptedDialogs dialogs;
    std::unique_ptr<TObsToErx> window;
};

namespace {

// A small guide kept with the test data, whose contents the tests can count on. The program's own
// guide is checked through TALLOWICK_GUIDE_SOURCE.
const QString GuideFolder = QStringLiteral(TALLOWICK_TEST_DATA "/guide");

// The page's title: its first line, without the heading's "# ".
QString titleOf(const QString &page)
{
    QFile file(page);
    // A page that cannot be read has an empty title.
    if (!file.open(QIODevice::ReadOnly))
        return QString();
    // "## Files\r\n" gives "Files": trimmed() takes off the line end, the expression the leading #
    // signs and the blanks after them.
    return QString::fromUtf8(file.readLine()).trimmed().remove(QRegularExpression(QStringLiteral("^#+\\s*")));
}

// The first link of the shown page to another of the guide's pages.
QTextCursor firstPageLink(QTextBrowser *browser)
{
    for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
        // A block's iterator yields fragments, stretches of text that share one format, so a link
        // starts a fragment of its own.
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            // The href has to end in .md, so a link with a fragment behind the file name is passed
            // over. The caller can use the href as a file name as it stands.
            if (format.isAnchor() && format.anchorHref().endsWith(QLatin1String(".md"))) {
                QTextCursor cursor(browser->document());
                // A cursor's charFormat() is that of the character before it. For a link starting
                // at position 10 the cursor has to stand at 11 to report the link's format.
                cursor.setPosition(it.fragment().position() + 1);
                return cursor;
            }
        }
    }
    // A null cursor tells the caller that no link was found.
    return QTextCursor();
}

// Every picture of the shown page loads as an image; `pictures` counts them.
void verifyPicturesLoad(QTextBrowser *browser, int &pictures)
{
    // Handed back through a parameter because QVERIFY2 needs a function that returns void.
    pictures = 0;
    for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (!format.isImageFormat())
                continue;
            const QString name = format.toImageFormat().name();
            const QVariant resource = browser->document()->resource(QTextDocument::ImageResource, QUrl(name));
            // Raw bytes as the browser loads them, or the picture the layout
            // made of them.
            QImage image;
            if (resource.typeId() == QMetaType::QByteArray)
                image = QImage::fromData(resource.toByteArray());
            else if (resource.typeId() == QMetaType::QPixmap)
                image = resource.value<QPixmap>().toImage();
            else
                image = resource.value<QImage>();
            // A picture that was not found ends up as a null image in each of the three branches;
            // the message names it.
            QVERIFY2(!image.isNull(), qPrintable(name));
            ++pictures;
        }
    }
}

// The links of the shown page that lead to files beside it, without their
// fragments.
QStringList pageLinks(QTextBrowser *browser)
{
    QStringList links;
    for (QTextBlock block = browser->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QUrl link(it.fragment().charFormat().anchorHref());
            // A link with a scheme, such as https, leads out of the guide and is left out. path()
            // turns "files.md#open" into "files.md".
            if (it.fragment().charFormat().isAnchor() && link.scheme().isEmpty())
                links.append(link.path());
        }
    }
    return links;
}

} // namespace

void TestGuide::init()
{
    store = std::make_unique<TemporarySettingsStore>();
    dialogs = ScriptedDialogs();
    window = std::make_unique<TObsToErx>(dialogs);
    // Set before F1 is pressed, so that the window looks in the test's guide and nowhere else.
    window->setGuideFolders({GuideFolder});
    window->show();
    // Shortcuts work in the active window, so an F1 sent earlier could be lost.
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
}

void TestGuide::cleanup()
{
    window.reset();
    store.reset();
}

void TestGuide::f1ShowsGuideWithPicturesAndLinks()
{
    QTest::keyClick(window.get(), Qt::Key_F1);
    // Runs the event loop until the guide shows; the && keeps isVisible() from being called on a
    // null pointer meanwhile.
    QTRY_VERIFY(window->guideWindow() && window->guideWindow()->isVisible());
    GuideWindow *guide = window->guideWindow();
    QTextBrowser *browser = guide->findChild<QTextBrowser *>("GuideBrowser");
    QCOMPARE(browser->source(), QUrl::fromLocalFile(GuideFolder + QStringLiteral("/index.md")));
    // The heading appears without its "# ", so the page was read as Markdown and not as plain
    // text.
    QCOMPARE(browser->document()->begin().text(), titleOf(GuideFolder + QStringLiteral("/index.md")));
    int pictures = 0;
    verifyPicturesLoad(browser, pictures);
    // An exact count, since a page showing no pictures would pass verifyPicturesLoad too.
    QCOMPARE(pictures, 1);

    // A click on a link to a chapter shows the chapter.
    const QTextCursor link = firstPageLink(browser);
    QVERIFY(!link.isNull());
    const QString chapter = GuideFolder + u'/' + link.charFormat().anchorHref();
    // The link is scrolled into view first. cursorRect() is in the viewport's coordinates, and the
    // viewport is also the widget that takes the click.
    browser->setTextCursor(link);
    browser->ensureCursorVisible();
    QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, browser->cursorRect(link).center());
    QTRY_COMPARE(browser->source(), QUrl::fromLocalFile(chapter));
    QCOMPARE(browser->document()->begin().text(), titleOf(chapter));

    // Back and Home return to the first page; F1 again raises the same window.
    guide->findChild<QAction *>("ActGuideBack")->trigger();
    QCOMPARE(browser->source().fileName(), QStringLiteral("index.md"));
    // Going back leaves the chapter ahead in the history, so Forward has somewhere to go.
    QVERIFY(guide->findChild<QAction *>("ActGuideForward")->isEnabled());
    // The guide's window may be the active one by now, and F1 has to reach the main window.
    window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(window.get()));
    QTest::keyClick(window.get(), Qt::Key_F1);
    QCOMPARE(window->guideWindow(), guide);
    QVERIFY(dialogs.shown.isEmpty());

    // Ctrl+W closes it, and its size and place are kept for the next one.
    guide->activateWindow();
    QTRY_VERIFY(guide->isActiveWindow());
    QTest::keyClick(guide, Qt::Key_W, Qt::ControlModifier);
    // Closing the guide resets guideWindow() to null, perhaps only once the event loop has run.
    // `guide` must not be used after this.
    QTRY_VERIFY(!window->guideWindow());
    // Read through a newly opened store, so the value was really written.
    QVERIFY(!OpenSettingsStore()->value(QStringLiteral("Tallowick/GuideGeometry")).toByteArray().isEmpty());
}

void TestGuide::missingGuideIsReported()
{
    QTemporaryDir empty;
    window->setGuideFolders({empty.path()});
    QTest::keyClick(window.get(), Qt::Key_F1);
    // The message ends with the folders searched, here just one.
    QCOMPARE(dialogs.shown,
             (QStringList{QStringLiteral("error: The user guide was not found. "
                                         "Tallowick looked for it in:\n") +
                          empty.path()}));
    QVERIFY(!window->guideWindow());
}

// The guide's own pages: every picture loads and every link between pages
// leads to a file of the guide.
void TestGuide::everyPageOfTheGuideResolves_data()
{
    QTest::addColumn<QString>("page");
    // entryList() does not go down into subfolders, so the rows are the pages at the top of the
    // guide.
    const QDir guide(QStringLiteral(TALLOWICK_GUIDE_SOURCE));
    const QStringList pages = guide.entryList({QStringLiteral("*.md")}, QDir::Files);
    // A wrong folder would give an empty table and check nothing.
    QVERIFY(pages.contains(QStringLiteral("index.md")));
    // A row for each page, so that a failure names the page.
    for (const QString &page : pages)
        QTest::newRow(qPrintable(page)) << guide.filePath(page);
}

void TestGuide::everyPageOfTheGuideResolves()
{
    QFETCH(QString, page);
    QTextBrowser browser;
    browser.setSource(QUrl::fromLocalFile(page), QTextDocument::MarkdownResource);
    QCOMPARE(browser.document()->begin().text(), titleOf(page));
    int pictures = 0;
    // The count is not compared here: a page may have no pictures.
    verifyPicturesLoad(&browser, pictures);
    // Links are taken relative to the folder of the page they stand on. isFile() is false for a
    // folder as well as for a missing file.
    for (const QString &link : pageLinks(&browser))
        QVERIFY2(QFileInfo(QFileInfo(page).dir(), link).isFile(), qPrintable(link));
}

void TestGuide::guideInUsersLanguage_data()
{
    QTest::addColumn<QString>("locale");
    QTest::addColumn<QString>("page");
    // The folder made below is "de", so de_AT has to be matched by its language alone. French has
    // no folder and falls back to the top page.
    QTest::newRow("German") << "de_AT"
                            << "de/index.md";
    QTest::newRow("French, not translated") << "fr_FR"
                                            << "index.md";
    QTest::newRow("English") << "en_GB"
                             << "index.md";
}

void TestGuide::guideInUsersLanguage()
{
    QFETCH(QString, locale);
    QFETCH(QString, page);
    QTemporaryDir folder;
    // Made first, because opening de/index.md for writing does not create its folder.
    QVERIFY(QDir(folder.path()).mkdir(QStringLiteral("de")));
    for (const QString &name : {QStringLiteral("index.md"), QStringLiteral("de/index.md")}) {
        QFile file(folder.path() + u'/' + name);
        // Opening creates the file, and an empty one will do: just the path found is compared.
        QVERIFY(file.open(QIODevice::WriteOnly));
    }
    // A default-constructed QLocale is a copy of the current default.
    const QLocale before;
    QLocale::setDefault(QLocale(locale));
    // The first folder does not exist, so the search has to go on to the second.
    const QString found = FindGuidePage({folder.path() + QStringLiteral("/missing"), folder.path()});
    // Restored before the comparison: a failed QCOMPARE returns at once and would leave the locale
    // set for later tests.
    QLocale::setDefault(before);
    QCOMPARE(found, folder.path() + u'/' + page);
}

QTEST_MAIN(TestGuide)
#include "tst_guide.moc"
