// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringList>
#include <QWidget>

class QAction;
class QTextBrowser;

// The folders the user guide is looked for in, in order: beside the
// program as installed (<prefix>/share/doc/tallowick/guide), the system's
// /usr/share/doc/tallowick/guide, and the source tree the program was
// built from, so that a program run from its build folder finds it too.
QStringList DefaultGuideFolders();

// The guide's first page (index.md) in the first of `folders` that holds
// one: in a sub-folder of the user's language ("de", "fr") where there is
// one, else the English guide. Empty when no folder holds a guide.
QString FindGuidePage(const QStringList &folders);

// The user guide in a window of its own: its Markdown pages with their
// pictures, links between pages, Back, Forward and Home. Links that lead
// out of the guide open in the desktop's browser. The window opens where
// it was left.
class GuideWindow : public QWidget
{
    Q_OBJECT
public:
    // Shows `firstPage` (a Markdown file) as the guide's home page.
    explicit GuideWindow(const QString &firstPage, QWidget *parent = nullptr);

    QTextBrowser *browser() const { return m_browser; }

protected:
    void closeEvent(QCloseEvent *event) override;

private:
    QAction *addNavigation(const QString &objectName, const QString &caption, const QKeySequence &key, int icon);

    QTextBrowser *m_browser = nullptr;
};
