// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "ui/app/Dialogs.h"

#include "ScriptedPrompter.h"

#include <QList>
#include <QString>
#include <QStringList>

// The dialog seam for GUI tests: message boxes (see ScriptedMessageBoxes) and
// file and font dialogs answered from queues filled in advance; every request
// is recorded. Folders are kept only when a test switches that on
// (setKeepsFolders), with the settings store in a temporary folder.
class ScriptedDialogs : public ScriptedMessageBoxes<Dialogs>
{
public:
    ScriptedDialogs() { setKeepsFolders(false); }

    bool chooseFont(QWidget *, const QFont &initial, QFont &chosen) override
    {
        fontsOffered.append(initial);
        if (fontAnswers.isEmpty())
            return false;
        chosen = fontAnswers.takeFirst();
        return true;
    }
    // Recorded as "warnProceed: <text> [<proceed>|<go back>]"; Yes proceeds,
    // any other answer (or none) goes back.
    bool warnProceed(const QString &text, const QString &proceed, const QString &goBack) override
    {
        shown.append(QStringLiteral("warnProceed: %1 [%2|%3]").arg(text, proceed, goBack));
        if (answers.isEmpty()) {
            ++unexpected;
            return false;
        }
        return answers.takeFirst() == Answer::Yes;
    }

    QList<QStringList> fileAnswers; // file-dialog answers; an empty list cancels
    QList<QFont> fontAnswers;
    QList<FileDialogSpec> fileDialogs;
    QStringList fileDialogFolders; // the folder each file dialog opened in
    QList<QFont> fontsOffered;

protected:
    QStringList askOpenFileNames(QWidget *, const FileDialogSpec &spec, const QString &folder) override
    {
        fileDialogs.append(spec);
        fileDialogFolders.append(folder);
        return fileAnswers.isEmpty() ? QStringList() : fileAnswers.takeFirst();
    }
    QString askOpenFileName(QWidget *parent, const FileDialogSpec &spec, const QString &folder) override
    {
        return askOpenFileNames(parent, spec, folder).value(0);
    }
    QString askSaveFileName(QWidget *parent, const FileDialogSpec &spec, const QString &folder) override
    {
        return askOpenFileNames(parent, spec, folder).value(0);
    }
};
