#pragma once

#include "ui/app/Dialogs.h"

#include "ScriptedPrompter.h"

#include <QList>
#include <QString>
#include <QStringList>

// The dialog seam for GUI tests: message boxes (see ScriptedMessageBoxes) and
// file and font dialogs answered from queues filled in advance; every request
// is recorded.
class ScriptedDialogs : public ScriptedMessageBoxes<Dialogs>
{
public:
    QStringList openFileNames(QWidget *, const FileDialogSpec &spec) override
    {
        fileDialogs.append(spec);
        return fileAnswers.isEmpty() ? QStringList() : fileAnswers.takeFirst();
    }
    QString openFileName(QWidget *, const FileDialogSpec &spec) override
    {
        fileDialogs.append(spec);
        return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst().value(0);
    }
    QString saveFileName(QWidget *, const FileDialogSpec &spec) override
    {
        fileDialogs.append(spec);
        return fileAnswers.isEmpty() ? QString() : fileAnswers.takeFirst().value(0);
    }
    bool chooseFont(QWidget *, const QFont &initial, QFont &chosen) override
    {
        fontsOffered.append(initial);
        if (fontAnswers.isEmpty())
            return false;
        chosen = fontAnswers.takeFirst();
        return true;
    }

    QList<QStringList> fileAnswers; // file-dialog answers; an empty list cancels
    QList<QFont> fontAnswers;
    QList<FileDialogSpec> fileDialogs;
    QList<QFont> fontsOffered;
};
