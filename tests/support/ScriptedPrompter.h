// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/app/Prompter.h"

#include <QList>
#include <QString>
#include <QStringList>

// Message boxes answered from a queue filled in advance, each text shown
// recorded as "kind: text". An unexpected question (empty queue) gets the
// "stop" answer (No, Abort) and is counted in `unexpected`. `Base` is the
// seam being answered: the core's Prompter, or the windows' Dialogs.
template<typename Base>
class ScriptedMessageBoxes : public Base
{
public:
    using Answer = Prompter::Answer;

    Answer confirm(const QString &text) override { return next(QStringLiteral("confirm"), text, Answer::No); }
    Answer warn(const QString &text) override { return next(QStringLiteral("warn"), text, Answer::No); }
    Answer askYesAllAbort(const QString &text) override
    {
        return next(QStringLiteral("askYesAllAbort"), text, Answer::Abort);
    }
    void error(const QString &text) override { record(QStringLiteral("error"), text); }
    void inform(const QString &text) override { record(QStringLiteral("inform"), text); }

    void queue(Answer answer) { answers.append(answer); }

    QList<Answer> answers;
    QStringList shown;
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

// The core's prompts, answered in advance.
using ScriptedPrompter = ScriptedMessageBoxes<Prompter>;
