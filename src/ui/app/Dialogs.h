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
    QString caption;       // e.g. "OBS-CSV Text Files (*.txt,*.csv)", shown as it stands
    QStringList patterns;  // e.g. {"*.txt", "*.csv"}
    bool operator==(const FileFilter &) const = default;
};

// What a file dialog is asked to show.
struct FileDialogSpec
{
    QString objectName;          // the dialog's name, e.g. "OpenDialogData"
    QString title;
    QList<FileFilter> filters;   // the first one is selected
    QString defaultSuffix;       // added to a name typed without an extension
    QString selectedFile;        // proposed file name (save dialogs)
};

// The one seam through which the windows reach every modal message box and
// file or font dialog. The program answers with real dialogs; tests queue
// their answers in advance.
class Dialogs : public Prompter
{
public:
    // Several existing files; empty when cancelled.
    virtual QStringList openFileNames(QWidget *parent, const FileDialogSpec &spec) = 0;
    // One existing file; empty when cancelled.
    virtual QString openFileName(QWidget *parent, const FileDialogSpec &spec) = 0;
    // A file to write (asks before replacing one); empty when cancelled.
    virtual QString saveFileName(QWidget *parent, const FileDialogSpec &spec) = 0;
    // A font, starting from `initial`; false when cancelled.
    virtual bool chooseFont(QWidget *parent, const QFont &initial, QFont &chosen) = 0;

    // The window that message boxes are centred on.
    void setParentWindow(QWidget *window) { m_parent = window; }
    QWidget *parentWindow() const { return m_parent; }

private:
    QWidget *m_parent = nullptr;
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
    QStringList openFileNames(QWidget *parent, const FileDialogSpec &spec) override;
    QString openFileName(QWidget *parent, const FileDialogSpec &spec) override;
    QString saveFileName(QWidget *parent, const FileDialogSpec &spec) override;
    bool chooseFont(QWidget *parent, const QFont &initial, QFont &chosen) override;
};
