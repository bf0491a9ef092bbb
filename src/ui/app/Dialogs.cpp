#include "ui/app/Dialogs.h"

#include <QFileDialog>
#include <QFontDialog>
#include <QMessageBox>

namespace {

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

int showBox(QWidget *parent, QMessageBox::Icon icon, const QString &text, QMessageBox::StandardButtons buttons,
            QMessageBox::StandardButton defaultButton)
{
    QMessageBox box(icon, ApplicationTitle, text, buttons, parent);
    box.setObjectName(QStringLiteral("MessageBox"));
    box.setDefaultButton(defaultButton);
    if (buttons.testFlag(QMessageBox::No))
        box.setEscapeButton(QMessageBox::No);
    return box.exec();
}

QFileDialog *makeDialog(QWidget *parent, const FileDialogSpec &spec, QFileDialog::AcceptMode mode)
{
    auto *dialog = new QFileDialog(parent, spec.title);
    dialog->setObjectName(spec.objectName);
    dialog->setAcceptMode(mode);
    // Each filter's caption is shown as it stands; the patterns in the
    // trailing parenthesis only decide which files are listed.
    QStringList filters;
    for (const FileFilter &filter : spec.filters)
        filters.append(filter.caption + QStringLiteral(" (") + filter.patterns.join(u' ') + u')');
    dialog->setOption(QFileDialog::HideNameFilterDetails, true);
    dialog->setNameFilters(filters);
    dialog->setDefaultSuffix(spec.defaultSuffix);
    dialog->setOption(QFileDialog::ReadOnly, false);
    dialog->setSizeGripEnabled(true);
    if (!spec.selectedFile.isEmpty())
        dialog->selectFile(spec.selectedFile);
    return dialog;
}

} // namespace

// A confirmation asks before something is given up ("Exit without
// converting?"): Enter and Escape both answer No.
Prompter::Answer WidgetDialogs::confirm(const QString &text)
{
    return toAnswer(showBox(parentWindow(), QMessageBox::Question, text, QMessageBox::Yes | QMessageBox::No,
                            QMessageBox::No));
}

Prompter::Answer WidgetDialogs::warn(const QString &text)
{
    return toAnswer(showBox(parentWindow(), QMessageBox::Warning, text, QMessageBox::Yes | QMessageBox::No,
                            QMessageBox::Yes));
}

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

QStringList WidgetDialogs::openFileNames(QWidget *parent, const FileDialogSpec &spec)
{
    std::unique_ptr<QFileDialog> dialog(makeDialog(parent, spec, QFileDialog::AcceptOpen));
    dialog->setFileMode(QFileDialog::ExistingFiles);
    return dialog->exec() == QDialog::Accepted ? dialog->selectedFiles() : QStringList();
}

QString WidgetDialogs::openFileName(QWidget *parent, const FileDialogSpec &spec)
{
    std::unique_ptr<QFileDialog> dialog(makeDialog(parent, spec, QFileDialog::AcceptOpen));
    dialog->setFileMode(QFileDialog::ExistingFile);
    return dialog->exec() == QDialog::Accepted ? dialog->selectedFiles().value(0) : QString();
}

QString WidgetDialogs::saveFileName(QWidget *parent, const FileDialogSpec &spec)
{
    std::unique_ptr<QFileDialog> dialog(makeDialog(parent, spec, QFileDialog::AcceptSave));
    dialog->setFileMode(QFileDialog::AnyFile);
    return dialog->exec() == QDialog::Accepted ? dialog->selectedFiles().value(0) : QString();
}

bool WidgetDialogs::chooseFont(QWidget *parent, const QFont &initial, QFont &chosen)
{
    QFontDialog dialog(initial, parent);
    dialog.setObjectName(QStringLiteral("FontDialog1"));
    if (dialog.exec() != QDialog::Accepted)
        return false;
    chosen = dialog.selectedFont();
    return true;
}
