// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/wizard/CodeCollisions.h"

#include "core/app/Constants.h"
#include "core/wizard/NameCleaning.h"

#include <QCoreApplication>

#include <map>

namespace {

// Finds edited codes that several rows of one code table share and lists them under the warning
// about duplicates. CodesCheckPrompter::warn recognises that warning by its full text, runs
// FindCodeCollisions over the tables as they are then, and passes the text on with the lines of
// CodeCollisionsText added. The tables are only read here.
constexpr int ListedCollisions = 10;

QString kindWord(CodeKind kind)
{
    return QCoreApplication::translate("CheckUniqueCodes", Constants::CodeKindLabels[size_t(kind)]).trimmed();
}

// The warning's text as the check of the edited codes words it.
QString duplicatesText(const QString &kinds)
{
    // warn() compares whole strings, so a wording or translation that differs from the incoming
    // warning leaves it without its list.
    return QCoreApplication::translate("CheckUniqueCodes", "Edited%1 names are not unqique. Fix (yes) or ignore (no)?")
        .arg(kinds);
}

} // namespace

QList<CodeCollision> FindCodeCollisions(const WizardTables &tables)
{
    QList<CodeCollision> collisions;
    for (const CodeKind kind : CodeKinds) {
        const TextTable &grid = tables.ABMgrid(kind);
        // The rows of each edited code, and the codes in order of their first row.
        std::map<QString, QList<int>> rowsOf;
        QStringList order;
        // Row 0 holds the headings.
        for (int row = 1; row < grid.rowCount(); ++row) {
            // The lookup creates an empty list for a new code, which marks its first row. Codes M,
            // F, M in rows 1 to 3 give the order M, F and rows 1 and 3 for M, so only M is
            // reported.
            QList<int> &rows = rowsOf[grid.cell(1, row)];
            if (rows.isEmpty())
                order.append(grid.cell(1, row));
            rows.append(row);
        }
        for (const QString &edited : std::as_const(order))
            if (rowsOf[edited].size() > 1)
                collisions.append({kind, edited, rowsOf[edited]});
    }
    return collisions;
}

QString CodeCollisionsText(const WizardTables &tables, const QList<CodeCollision> &collisions)
{
    // Collisions arrive grouped by table, so comparing the first and last kind is enough.
    const bool kinds = !collisions.isEmpty() && collisions.first().kind != collisions.last().kind;
    QStringList lines;
    for (const CodeCollision &collision : collisions.mid(0, ListedCollisions)) {
        QStringList found;
        for (const int row : collision.rows)
            found.append(tables.ABMgrid(collision.kind).cell(0, row));
        const QString edited =
            collision.edited.isEmpty() ? QCoreApplication::translate("CodeCollisions", "(empty)") : collision.edited;
        const QString line = QStringLiteral("%1: %2").arg(edited, found.join(QStringLiteral(", ")));
        lines.append(kinds ? kindWord(collision.kind) + QLatin1Char(' ') + line : line);
    }
    // Twelve collisions give ten lines and a remainder of 2.
    if (collisions.size() > ListedCollisions)
        lines.append(QCoreApplication::translate("CodeCollisions", "and %n more", nullptr,
                                                 int(collisions.size() - ListedCollisions)));
    return lines.join(QLatin1Char('\n'));
}

Prompter::Answer CodesCheckPrompter::warn(const QString &text)
{
    const QString kinds = DuplicateCodeKinds(m_tables);
    if (kinds.isEmpty() || text != duplicatesText(kinds))
        return m_prompter.warn(text);
    const QString collisions = CodeCollisionsText(m_tables, FindCodeCollisions(m_tables));
    const Answer answer = m_prompter.warn(text + QStringLiteral("\n\n") + collisions);
    // A later No to the same warning clears this again; other warnings leave it alone.
    m_fixAsked = answer == Answer::Yes;
    return answer;
}
