// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app/Dialogs.h"

#include "ui/app/WindowSettings.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QMessageBox>
#include <QPushButton>

#include <optional>

namespace {

// Shows the program's message boxes and its file and font dialogues, and turns what the user did
// into plain answers. A message goes through showBox, and the button pressed comes back through
// toAnswer. A file request passes through Dialogs, which picks the opening folder, calls the
// matching ask method and then remembers the chosen file's folder for that kind of file;
// WidgetDialogs asks with a real dialogue built by makeDialog. A cancelled file dialogue gives an
// empty result, which leaves the remembered folder as it was.
Prompter::Answer toAnswer(int button)
{
    switch (button) {
    case QMessageBox::Yes:
        return Prompter::Answer::Yes;
    case QMessageBox::YesToAll:
        return Prompter::Answer::YesToAll;
    case QMessageBox::No:
        return Prompter::Answer::No;
    case QMessageBox::Abort:
        return Prompter::Answer::Abort;
    default:
        return Prompter::Answer::Ok;
    }
}

// Runs a modal box and returns the pressed button's number, as toAnswer expects it. Enter presses
// `defaultButton`.
int showBox(QWidget *parent, QMessageBox::Icon icon, const QString &text, QMessageBox::StandardButtons buttons,
            QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, ApplicationTitle, text, buttons, parent);
    box.setObjectName(QStringLiteral("MessageBox"));
    box.setDefaultButton(defaultButton);
    // Where No is offered, Escape and closing the box mean No, whichever button is the default.
    if (buttons.testFlag(QMessageBox::No))
        box.setEscapeButton(QMessageBox::No);
    return box.exec();
}

using WindowSettings::FolderKind;

// The kind of file a dialog is for, by its name: "OpenDialog" or
// "SaveDialog" and then what it handles ("Data", "ERX", "Codes",
// "Sessions", "Log", "Picture"). A dialog of no known kind keeps no folder.
std::optional<FolderKind> folderKindOf(const QString &objectName)
{
    QStringView what(objectName);
    // Takes the prefix off, so "OpenDialogERX" leaves "ERX". The prefix must match in case; the
    // kinds below needn't, and they match by their beginning, so "Session" covers "Sessions" too.
    // A name without a prefix is tested as it stands.
    for (const QLatin1StringView prefix : {QLatin1StringView("OpenDialog"), QLatin1StringView("SaveDialog")}) {
        if (what.startsWith(prefix))
            what = what.mid(prefix.size());
    }
    if (what.startsWith(u"Session", Qt::CaseInsensitive))
        return FolderKind::Sessions;
    if (what.startsWith(u"Codes", Qt::CaseInsensitive) || what.startsWith(u"TDF", Qt::CaseInsensitive))
        return FolderKind::Codes;
    if (what.startsWith(u"ERX", Qt::CaseInsensitive))
        return FolderKind::Erx;
    if (what.startsWith(u"Data", Qt::CaseInsensitive) || what.startsWith(u"Export", Qt::CaseInsensitive))
        return FolderKind::Exports;
    if (what.startsWith(u"Log", Qt::CaseInsensitive))
        return FolderKind::Log;
    if (what.startsWith(u"Picture", Qt::CaseInsensitive))
        return FolderKind::Pictures;
    return std::nullopt;
}

// Sets up what opening and saving share; the caller sets the file mode, runs the dialogue and
// deletes it.
QFileDialog *makeDialog(QWidget *parent, const FileDialogSpec &spec, const QString &folder,
                        QFileDialog::AcceptMode mode)
{
    auto *dialog = new QFileDialog(parent, spec.title, folder);
    dialog->setObjectName(spec.objectName);
    dialog->setAcceptMode(mode);
    // Each filter's caption is shown as it stands; the patterns in the
    // trailing parenthesis only decide which files are listed.
    QStringList filters;
    // A caption "Tables" with the patterns "*.csv" and "*.txt" becomes "Tables (*.csv *.txt)", the
    // form in which QFileDialog reads patterns.
    for (const FileFilter &filter : spec.filters)
        filters.append(filter.caption + QStringLiteral(" (") + filter.patterns.join(u' ') + u')');
    dialog->setOption(QFileDialog::HideNameFilterDetails, true);
    dialog->setNameFilters(filters);
    dialog->setDefaultSuffix(spec.defaultSuffix);
    // Index 0 needs no call, as the first filter is already selected; an index out of range also
    // leaves it at that.
    if (spec.selectedFilter > 0 && spec.selectedFilter < filters.size())
        dialog->selectNameFilter(filters.at(spec.selectedFilter));
    if (spec.suffixFromFilter) {
        // The dialog names the filter in full, or by its caption alone.
        const auto followFilter = [dialog, filters, spec] {
            const QString selected = dialog->selectedNameFilter();
            for (qsizetype i = 0; i < filters.size(); ++i) {
                // Only a filter's first pattern counts: "*.svg" sets the suffix "svg". Without a
                // pattern, or with one that doesn't begin with "*.", the suffix stays as it is.
                const QString pattern = spec.filters.at(i).patterns.value(0);
                if ((filters.at(i) == selected || spec.filters.at(i).caption == selected) &&
                    pattern.startsWith(QLatin1String("*.")))
                    dialog->setDefaultSuffix(pattern.mid(2));
            }
        };
        // Called once by hand for the filter selected at the start, since the signal is connected
        // only afterwards and reports later changes.
        followFilter();
        QObject::connect(dialog, &QFileDialog::filterSelected, dialog, followFilter);
    }
    dialog->setOption(QFileDialog::ReadOnly, false);
    dialog->setSizeGripEnabled(true);
    if (!spec.selectedFile.isEmpty())
        dialog->selectFile(spec.selectedFile);
    return dialog;
}

} // namespace

// Where the dialog opens: the folder of the file it proposes, else the
// folder last used for its kind while that still exists.
QString Dialogs::startFolder(const FileDialogSpec &spec) const
{
    // A proposed name without an absolute path says nothing about the folder, so the remembered
    // one is used for it.
    if (!spec.selectedFile.isEmpty() && QFileInfo(spec.selectedFile).isAbsolute())
        return QFileInfo(spec.selectedFile).absolutePath();
    const std::optional<FolderKind> kind = folderKindOf(spec.objectName);
    if (!m_keepsFolders || !kind)
        return QString();
    const QString folder = WindowSettings::folder(*kind);
    // A folder deleted or renamed since then, or none remembered yet, gives an empty string.
    return !folder.isEmpty() && QFileInfo(folder).isDir() ? folder : QString();
}

// Stores the folder of the chosen file, not the file itself: "/data/a.erx" stores "/data". Nothing
// is stored after a cancel, for a dialogue of no known kind, or while folders aren't kept.
void Dialogs::rememberFolder(const FileDialogSpec &spec, const QString &chosen) const
{
    const std::optional<FolderKind> kind = folderKindOf(spec.objectName);
    if (m_keepsFolders && kind && !chosen.isEmpty())
        WindowSettings::setFolder(*kind, QFileInfo(chosen).absolutePath());
}

QStringList Dialogs::openFileNames(QWidget *parent, const FileDialogSpec &spec)
{
    const QStringList files = askOpenFileNames(parent, spec, startFolder(spec));
    // The first file stands for the whole selection; value(0) of an empty list is an empty string,
    // which stores nothing.
    rememberFolder(spec, files.value(0));
    return files;
}

QString Dialogs::openFileName(QWidget *parent, const FileDialogSpec &spec)
{
    const QString file = askOpenFileName(parent, spec, startFolder(spec));
    rememberFolder(spec, file);
    return file;
}

// The folder is remembered as soon as a name is chosen, whether or not the file is written later.
QString Dialogs::saveFileName(QWidget *parent, const FileDialogSpec &spec)
{
    const QString file = askSaveFileName(parent, spec, startFolder(spec));
    rememberFolder(spec, file);
    return file;
}

// A confirmation asks before something is given up ("Exit without
// converting?"): Enter and Escape both answer No.
Prompter::Answer WidgetDialogs::confirm(const QString &text)
{
    return toAnswer(
        showBox(parentWindow(), QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No));
}

// Unlike confirm, Enter answers Yes here; Escape still answers No through showBox.
Prompter::Answer WidgetDialogs::warn(const QString &text)
{
    return toAnswer(
        showBox(parentWindow(), QMessageBox::Warning, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes));
}

// Escape answers Abort, the only one of these buttons with a rejecting role; Enter answers Yes.
Prompter::Answer WidgetDialogs::askYesAllAbort(const QString &text)
{
    return toAnswer(showBox(parentWindow(), QMessageBox::Question, text,
                            QMessageBox::Yes | QMessageBox::YesToAll | QMessageBox::Abort, QMessageBox::Yes));
}

void WidgetDialogs::error(const QString &text)
{
    showBox(parentWindow(), QMessageBox::Critical, text, QMessageBox::Ok, QMessageBox::Ok);
}

void WidgetDialogs::inform(const QString &text)
{
    showBox(parentWindow(), QMessageBox::Information, text, QMessageBox::Ok, QMessageBox::Ok);
}

QStringList WidgetDialogs::askOpenFileNames(QWidget *parent, const FileDialogSpec &spec, const QString &folder)
{
    // The pointer deletes the dialogue on return, so that dialogues don't pile up under the parent
    // window while it lives.
    std::unique_ptr<QFileDialog> dialog(makeDialog(parent, spec, folder, QFileDialog::AcceptOpen));
    dialog->setFileMode(QFileDialog::ExistingFiles);
    return dialog->exec() == QDialog::Accepted ? dialog->selectedFiles() : QStringList();
}

QString WidgetDialogs::askOpenFileName(QWidget *parent, const FileDialogSpec &spec, const QString &folder)
{
    std::unique_ptr<QFileDialog> dialog(makeDialog(parent, spec, folder, QFileDialog::AcceptOpen));
    dialog->setFileMode(QFileDialog::ExistingFile);
    return dialog->exec() == QDialog::Accepted ? dialog->selectedFiles().value(0) : QString();
}

QString WidgetDialogs::askSaveFileName(QWidget *parent, const FileDialogSpec &spec, const QString &folder)
{
    std::unique_ptr<QFileDialog> dialog(makeDialog(parent, spec, folder, QFileDialog::AcceptSave));
    // Accepts a name that doesn't exist yet; for an existing one the save dialogue asks before it
    // is replaced.
    dialog->setFileMode(QFileDialog::AnyFile);
    return dialog->exec() == QDialog::Accepted ? dialog->selectedFiles().value(0) : QString();
}

// On a cancel, returns false and leaves `chosen` untouched.
bool WidgetDialogs::chooseFont(QWidget *parent, const QFont &initial, QFont &chosen)
{
    QFontDialog dialog(initial, parent);
    dialog.setObjectName(QStringLiteral("FontDialog1"));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    chosen = dialog.selectedFont();
    return true;
}

// Asks with the caller's own button captions; true only if `proceed` was clicked. Enter and Escape
// both go back.
bool WidgetDialogs::warnProceed(const QString &text, const QString &proceed, const QString &goBack)
{
    QMessageBox box(QMessageBox::Warning, ApplicationTitle, text, QMessageBox::NoButton, parentWindow());
    box.setObjectName(QStringLiteral("MessageBox"));
    QPushButton *proceedButton = box.addButton(proceed, QMessageBox::AcceptRole);
    QPushButton *backButton = box.addButton(goBack, QMessageBox::RejectRole);
    box.setDefaultButton(backButton);
    box.setEscapeButton(backButton);
    box.exec();
    // Buttons added by caption have no standard number, so the clicked button itself is compared,
    // not the result of exec().
    return box.clickedButton() == proceedButton;
}
