// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app/GuideWindow.h"

#include "core/app/Settings.h"
#include "ui/app/ScreenFit.h"

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLocale>
#include <QPalette>
#include <QScreen>
#include <QStyle>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextTable>
#include <QToolBar>
#include <QUrl>
#include <QVBoxLayout>

namespace {

const QString FirstPage = QStringLiteral("index.md");
const QString InstalledFolder = QStringLiteral("share/doc/tallowick/guide");

// The window's size and place, in the settings' section.
const QString GeometryKey = QStringLiteral("Tallowick/GuideGeometry");

// The user's languages as the guide's folders are named ("de_AT", then "de"),
// in the order of preference, up to the first English one: the English guide
// is the folder itself.
QStringList guideLanguages()
{
    QStringList names;
    for (QString language : QLocale().uiLanguages()) {
        if (QLocale(language).language() == QLocale::English)
            break;
        language.replace(u'-', u'_');
        names.append(language);
        const qsizetype cut = language.indexOf(u'_');
        if (cut > 0)
            names.append(language.left(cut));
    }
    names.removeDuplicates();
    return names;
}

// Markdown's paragraphs, list items, headings and code blocks come without
// room between them; a page reads better with some. A code block (one block
// a line, each unbroken) is shaded, with the room after its last line; the
// cells of tables are left as they are.
void spaceBlocks(QTextDocument *document)
{
    const qreal line = QFontMetricsF(document->defaultFont()).lineSpacing();
    const QColor codeShade = QGuiApplication::palette().color(QPalette::AlternateBase);
    QTextCursor cursor(document);
    cursor.beginEditBlock();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        QTextBlockFormat format = block.blockFormat();
        cursor.setPosition(block.position());
        if (cursor.currentTable())
            continue;
        if (format.nonBreakableLines()) {
            format.setBackground(codeShade);
            const QTextBlock next = block.next();
            if (!next.isValid() || !next.blockFormat().nonBreakableLines())
                format.setBottomMargin(line / 2);
        } else {
            if (format.headingLevel() > 0)
                format.setTopMargin(line);
            format.setBottomMargin(block.textList() ? line / 4 : line / 2);
        }
        cursor.setBlockFormat(format);
    }
    cursor.endEditBlock();
}

} // namespace

QStringList DefaultGuideFolders()
{
    QStringList folders{
        QDir::cleanPath(QCoreApplication::applicationDirPath() + QStringLiteral("/../") + InstalledFolder),
        QStringLiteral("/usr/") + InstalledFolder,
    };
#ifdef TALLOWICK_SOURCE_GUIDE
    folders.append(QStringLiteral(TALLOWICK_SOURCE_GUIDE));
#endif
    folders.removeDuplicates();
    return folders;
}

QString FindGuidePage(const QStringList &folders)
{
    const QStringList languages = guideLanguages();
    for (const QString &folder : folders) {
        if (!QFileInfo(folder + u'/' + FirstPage).isFile())
            continue;
        for (const QString &language : languages) {
            const QString page = folder + u'/' + language + u'/' + FirstPage;
            if (QFileInfo(page).isFile())
                return page;
        }
        return folder + u'/' + FirstPage;
    }
    return QString();
}

GuideWindow::GuideWindow(const QString &firstPage, QWidget *parent)
    : QWidget(parent, Qt::Window)
{
    setObjectName(QStringLiteral("GuideWindow"));
    setWindowTitle(tr("Tallowick User Guide"));
    setAttribute(Qt::WA_DeleteOnClose);

    m_browser = new QTextBrowser(this);
    m_browser->setObjectName(QStringLiteral("GuideBrowser"));
    // Pages of the guide open in the window, the rest in the desktop's browser.
    m_browser->setOpenExternalLinks(true);
    m_browser->document()->setDocumentMargin(12);
    connect(m_browser, &QTextBrowser::sourceChanged, this, [this] { spaceBlocks(m_browser->document()); });
    m_browser->setSource(QUrl::fromLocalFile(firstPage), QTextDocument::MarkdownResource);

    auto *toolBar = new QToolBar(this);
    toolBar->setObjectName(QStringLiteral("GuideToolBar"));
    toolBar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    QAction *back =
        addNavigation(QStringLiteral("ActGuideBack"), tr("&Back"), QKeySequence::Back, QStyle::SP_ArrowBack);
    QAction *forward = addNavigation(QStringLiteral("ActGuideForward"), tr("&Forward"), QKeySequence::Forward,
                                     QStyle::SP_ArrowForward);
    QAction *home = addNavigation(QStringLiteral("ActGuideHome"), tr("&Home"), QKeySequence(Qt::ALT | Qt::Key_Home),
                                  QStyle::SP_DirHomeIcon);
    toolBar->addAction(back);
    toolBar->addAction(forward);
    toolBar->addAction(home);
    back->setEnabled(false);
    forward->setEnabled(false);
    connect(back, &QAction::triggered, m_browser, &QTextBrowser::backward);
    connect(forward, &QAction::triggered, m_browser, &QTextBrowser::forward);
    connect(home, &QAction::triggered, m_browser, &QTextBrowser::home);
    // Ctrl+W closes the window, as it closes a browser's page.
    auto *close = new QAction(this);
    close->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_W));
    addAction(close);
    connect(close, &QAction::triggered, this, &QWidget::close);
    connect(m_browser, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(m_browser, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(toolBar);
    layout->addWidget(m_browser, 1);

    // Room for a page and its pictures the first time, then as it was left.
    ResizeToScreen(this, QSize(900, 700));
    CentreOnScreen(this);
    RestoreKeptGeometry(this, OpenSettingsStore()->value(GeometryKey).toByteArray());
    m_browser->setFocus();
}

QAction *GuideWindow::addNavigation(const QString &objectName, const QString &caption, const QKeySequence &key,
                                    int icon)
{
    auto *action = new QAction(style()->standardIcon(QStyle::StandardPixmap(icon)), caption, this);
    action->setObjectName(objectName);
    action->setShortcut(key);
    action->setToolTip(QString(caption).remove(u'&'));
    addAction(action);
    return action;
}

void GuideWindow::closeEvent(QCloseEvent *event)
{
    OpenSettingsStore()->setValue(GeometryKey, saveGeometry());
    QWidget::closeEvent(event);
}
