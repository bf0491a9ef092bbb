#pragma once

#include "ui/app/Dialogs.h"

#include <QList>
#include <QString>
#include <QStringList>

// The dialog seam for GUI tests: message boxes and file and font dialogs
// answered from queues filled in advance; every request is recorded.
class ScriptedDialogs : public Dialogs
{
public:
    Answer confirm(const QString &text) override { return next(QStringLiteral("confirm"), text, Answer::No); }
    Answer warn(const QString &text) override { return next(QStringLiteral("warn"), text, Answer::No); }
    Answer askYesAbort(const QString &text) override { return next(QStringLiteral("askYesAbort"), text, Answer::Abort); }
    void error(const QString &text) override { record(QStringLiteral("error"), text); }
    void inform(const QString &text) override { record(QStringLiteral("inform"), text); }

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

    QList<Answer> answers;          // message-box answers, in order
    QList<QStringList> fileAnswers; // file-dialog answers; an empty list cancels
    QList<QFont> fontAnswers;
    QStringList shown;              // "kind: text" for every message box shown
    QList<FileDialogSpec> fileDialogs;
    QList<QFont> fontsOffered;
    int unexpected = 0;

private:
    void record(const QString &kind, const QString &text) { shown.append(kind + QStringLiteral(": ") + text); }
    Answer next(const QString &kind, const QString &text, Answer fallback)
    {
        record(kind, text);
        if (answers.isEmpty()) {
            ++unexpected;
            return fallback;
        }
        return answers.takeFirst();
    }
};
