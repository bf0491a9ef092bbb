// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/app/Prompter.h"

#include <QFont>
#include <QString>
#include <QStringList>

class QWidget;

// The application's title, which message boxes carry in their title bar.
inline const QString ApplicationTitle = QStringLiteral("Tallowick 3.0");

// One choice of a file dialog's type list: the caption it shows, and the
// patterns of the files it lists.
struct FileFilter
{
    QString caption;      // e.g. "OBS-CSV Text Files (*.txt,*.csv)", shown as it stands
    QStringList patterns; // e.g. {"*.txt", "*.csv"}
    bool operator==(const FileFilter &) const = default;
};

// What a file dialog is asked to show.
struct FileDialogSpec
{
    QString objectName; // the dialog's name, e.g. "OpenDialogData"
    QString title;
    QList<FileFilter> filters; // the one at selectedFilter is selected
    QString defaultSuffix;     // added to a name typed without an extension
    QString selectedFile;      // proposed file name (save dialogs)
    int selectedFilter = 0;
    // A name typed without an extension gets the one of the filter chosen
    // (its first pattern's) instead of defaultSuffix.
    bool suffixFromFilter = false;
};

// The one seam through which the windows reach every modal message box and
// file or font dialog. The program answers with real dialogs; tests queue
// their answers in advance.
//
// Every file dialog opens in the folder last used by a dialog for the same
// kind of file (exports, .erx, .tdf, session tables, the log), which is kept
// between runs; a spec that proposes a file with its folder opens there.
class Dialogs : public Prompter
{
public:
    // Several existing files; empty when cancelled.
    QStringList openFileNames(QWidget *parent, const FileDialogSpec &spec);
    // One existing file; empty when cancelled.
    QString openFileName(QWidget *parent, const FileDialogSpec &spec);
    // A file to write (asks before replacing one); empty when cancelled.
    QString saveFileName(QWidget *parent, const FileDialogSpec &spec);
    // A font, starting from `initial`; false when cancelled.
    virtual bool chooseFont(QWidget *parent, const QFont &initial, QFont &chosen) = 0;
    // A warning with two buttons in the caller's words: true for `proceed`,
    // false for `goBack`, which is the default and what Escape answers.
    virtual bool warnProceed(const QString &text, const QString &proceed, const QString &goBack) = 0;

    // The window that message boxes are centred on.
    void setParentWindow(QWidget *window) { m_parent = window; }
    QWidget *parentWindow() const { return m_parent; }

    // Whether the folders are kept in the settings store (the default);
    // without, every dialog opens wherever the implementation likes.
    void setKeepsFolders(bool keeps) { m_keepsFolders = keeps; }
    bool keepsFolders() const { return m_keepsFolders; }

protected:
    // The dialogs themselves, opened in `folder` (empty: wherever the
    // implementation likes).
    virtual QStringList askOpenFileNames(QWidget *parent, const FileDialogSpec &spec, const QString &folder) = 0;
    virtual QString askOpenFileName(QWidget *parent, const FileDialogSpec &spec, const QString &folder) = 0;
    virtual QString askSaveFileName(QWidget *parent, const FileDialogSpec &spec, const QString &folder) = 0;

private:
    QString startFolder(const FileDialogSpec &spec) const;
    void rememberFolder(const FileDialogSpec &spec, const QString &chosen) const;

    QWidget *m_parent = nullptr;
    bool m_keepsFolders = true;
};

// Real message boxes and file dialogs.
class WidgetDialogs : public Dialogs
{
public:
    Answer confirm(const QString &text) override;
    Answer warn(const QString &text) override;
    Answer askYesAllAbort(const QString &text) override;
    void error(const QString &text) override;
    void inform(const QString &text) override;
    bool chooseFont(QWidget *parent, const QFont &initial, QFont &chosen) override;
    bool warnProceed(const QString &text, const QString &proceed, const QString &goBack) override;

protected:
    QStringList askOpenFileNames(QWidget *parent, const FileDialogSpec &spec, const QString &folder) override;
    QString askOpenFileName(QWidget *parent, const FileDialogSpec &spec, const QString &folder) override;
    QString askSaveFileName(QWidget *parent, const FileDialogSpec &spec, const QString &folder) override;
};
