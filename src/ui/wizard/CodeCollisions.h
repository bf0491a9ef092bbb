// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/app/Prompter.h"
#include "core/wizard/WizardTables.h"

#include <QList>
#include <QString>

// Edited codes that two or more codes of one table share.
struct CodeCollision
{
    CodeKind kind;
    QString edited;
    QList<int> rows; // the table rows that share it, from 1, in table order
};

// Every collision of the three code tables, in table order and, within a
// table, by the first row of each.
QList<CodeCollision> FindCodeCollisions(const WizardTables &tables);

// The collisions one a line, the edited code and then the codes as found
// ("M: Mother, Mum"); at most ten lines, then "and N more". With collisions
// in more than one table, each line starts with its kind.
QString CodeCollisionsText(const WizardTables &tables, const QList<CodeCollision> &collisions);

// The prompter the wizard hands the core while it cleans and checks the
// edited codes: the warning about duplicate edited codes lists the
// collisions under its text, and a Yes to it (fix them) is remembered, so
// that the wizard can show the first. Every other box goes through as it is.
class CodesCheckPrompter : public Prompter
{
public:
    // `prompter` and `tables` must outlive this one.
    CodesCheckPrompter(Prompter &prompter, const WizardTables &tables)
        : m_prompter(prompter)
        , m_tables(tables)
    {
    }

    // The user answered Yes to the warning: the codes are to be fixed.
    bool fixAsked() const { return m_fixAsked; }

    Answer confirm(const QString &text) override { return m_prompter.confirm(text); }
    Answer warn(const QString &text) override;
    Answer askYesAllAbort(const QString &text) override { return m_prompter.askYesAllAbort(text); }
    void error(const QString &text) override { m_prompter.error(text); }
    void inform(const QString &text) override { m_prompter.inform(text); }

private:
    Prompter &m_prompter;
    const WizardTables &m_tables;
    bool m_fixAsked = false;
};
