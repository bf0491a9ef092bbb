// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/wizard/NameCleaning.h"

#include "core/app/CodeSet.h"
#include "core/app/Constants.h"
#include "core/app/ConversionState.h"
#include "core/app/Prompter.h"
#include "core/app/Text.h"
#include "core/wizard/WizardTables.h"

#include <QCoreApplication>

#include <algorithm>

// Makes names free of blanks and illegal characters, and applies this in place to the edited codes
// and the factor cells of the wizard's tables. A string loses its blanks first and its illegal
// characters second, both replacements coming from the settings in use. Cleaning can make two
// different codes equal: with an empty blank separator "a b" and "ab" both end as "ab". The
// duplicate check compares the edited column as it stands, so it sees such clashes only once the
// cleaned texts are in the tables.
bool IsIllegalChar(QChar c)
{
    const char16_t u = c.unicode();
    return u == 0x21 || u == 0x22 || (u >= 0x24 && u <= 0x2F) || (u >= 0x3A && u <= 0x3E);
}

QString CleanName(const QString &name, const QString &blankSep, const QString &badChar)
{
    if (name.isEmpty())
        return {};
    // Most names are clean already: they stay the very text they were,
    // shared rather than copied (a table of many codes holds each once).
    if (std::none_of(name.cbegin(), name.cend(), [](QChar c) { return c == u' ' || IsIllegalChar(c); }))
        return name;
    // Blanks go before the illegal characters, so blankSep itself passes the test below: with
    // blankSep "-" and badChar "_", "a b" becomes "a-b" and then "a_b".
    QString cleaned = name;
    cleaned.replace(QLatin1Char(' '), blankSep);
    QString result;
    result.reserve(cleaned.size());
    for (const QChar c : std::as_const(cleaned)) {
        if (IsIllegalChar(c))
            result += badChar;
        else
            result += c;
    }
    return result;
}

QString CleanName(const QString &name, const ConversionState &state)
{
    return CleanName(name, state.BlankSep, state.BadChar);
}

void CleanEditedCodes(WizardTables &tables, const ConversionState &state)
{
    for (const CodeKind kind : CodeKinds) {
        TextTable &grid = tables.ABMgrid(kind);
        for (int r = 1; r < grid.rowCount(); ++r)
            grid.setCell(1, r, CleanName(grid.cell(1, r), state));
    }
}

QString DuplicateCodeKinds(const WizardTables &tables)
{
    QString kinds;
    for (const CodeKind kind : CodeKinds) {
        const TextTable &grid = tables.ABMgrid(kind);
        // Row 0 is the heading, so a table with no rows gives -1 and one with the heading alone
        // gives 0; both are skipped.
        const int count = grid.rowCount() - 1;
        if (count < 1)
            continue;
        // Only how many differ counts: the cells' texts are shared, not copied.
        CodeSet names;
        for (int r = 1; r <= count; ++r)
            names.add(grid.cell(1, r));
        // The set holds a repeated text once: the codes A, B, A give a size of 2 against a count
        // of 3.
        if (names.size() < count)
            kinds += QCoreApplication::translate("CheckUniqueCodes", Constants::CodeKindLabels[size_t(kind)]);
    }
    return kinds;
}

bool CheckUniqueCodes(const WizardTables &tables, Prompter &prompter)
{
    const QString kinds = DuplicateCodeKinds(tables);
    if (kinds.isEmpty())
        return true;
    // The kinds come as " Actor Behavior", each with its blank in front.
    const QString text =
        QCoreApplication::translate("CheckUniqueCodes", "Edited%1 names are not unqique. Fix (yes) or ignore (no)?")
            .arg(kinds);
    return prompter.warn(text) != Prompter::Answer::Yes;
}

void NormaliseFactors(WizardTables &tables, const ConversionState &state)
{
    auto cleanName = [&state](const QString &name) { return CleanName(name, state); };
    const int factors = tables.FactorCount;
    const int rows = tables.GridUnit.rowCount();
    for (int k = 1; k <= factors; ++k)
        tables.setFactorName(k, cleanName(tables.factorName(k)));
    // Row 1 must be settled before the loop below copies levels downward from it.
    for (int k = 1; k <= factors; ++k) {
        const QString first = tables.factorLevel(k, 1);
        tables.setFactorLevel(k, 1, first.isEmpty() ? QStringLiteral("Level#l") : cleanName(first));
    }
    // Going from the top down lets a filled cell serve the next one: "", "", "x", "" ends as
    // "Level#l", "Level#l", "x", "x".
    for (int k = 1; k <= factors; ++k)
        for (int row = 2; row < rows; ++row)
            if (tables.factorLevel(k, row).isEmpty())
                tables.setFactorLevel(k, row, tables.factorLevel(k, row - 1));
}
