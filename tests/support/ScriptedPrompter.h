#pragma once

#include "core/app/Prompter.h"

#include <QList>
#include <QString>
#include <QStringList>

// Answers message boxes from a queue filled in advance, and records every
// text it was shown. An unexpected question (empty queue) is answered with
// the "stop" answer (No, Abort) and marked in `unexpected`.
class ScriptedPrompter : public Prompter
{
public:
    Answer confirm(const QString &text) override { return next(QStringLiteral("confirm"), text, Answer::No); }
    Answer warn(const QString &text) override { return next(QStringLiteral("warn"), text, Answer::No); }
    Answer askYesAbort(const QString &text) override { return next(QStringLiteral("askYesAbort"), text, Answer::Abort); }
    void error(const QString &text) override { record(QStringLiteral("error"), text); }
    void inform(const QString &text) override { record(QStringLiteral("inform"), text); }

    void queue(Answer answer) { answers.append(answer); }

    QList<Answer> answers;
    QStringList shown;    // "kind: text" for every box shown
    int unexpected = 0;

protected:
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
