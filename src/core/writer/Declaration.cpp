// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/writer/Declaration.h"

#include "core/app/CodeSet.h"
#include "core/app/Constants.h"
#include "core/app/ConversionState.h"
#include "core/app/Log.h"
#include "core/wizard/WizardTables.h"
#include "core/writer/ConversionRun.h"
#include "core/writer/LineAssembly.h"

namespace {

// "*" or " ", then " name (", every level once in code-set order each with a
// blank after it, and ")". Levels are taken from every session row.
void appendFactor(ConversionRun &run, int k)
{
    CodeSet levels = NewCodeSet();
    for (int row = 1; row < run.tables.GridUnit.rowCount(); ++row)
        levels.add(run.tables.factorLevel(k, row));
    QString &line = run.LineBuffer;
    line += QLatin1Char(' ');
    line += run.tables.factorName(k);
    line += QLatin1String(" (");
    for (const QString &level : levels) {
        line += level;
        line += QLatin1Char(' ');
    }
    line += QLatin1Char(')');
}

} // namespace

QStringList DeclarationLines(ConversionRun &run, const QString &timestamp, const CodeSet &codes)
{
    // Lines are echoed when the declaration takes its place in the output.
    const bool echo = run.EchoLines;
    run.EchoLines = false;
    LineList declaration;
    run.LineBuffer = QStringLiteral("% File converted by Tallowick ") + timestamp;
    FlushLine(run, declaration);
    const int roundIndex = qBound(0, run.state.RoundIndex, Constants::MaxRoundIndex);
    run.LineBuffer = QStringLiteral("Timed <") + Constants::PrecisionWords[size_t(roundIndex)] + QLatin1Char('>');
    FlushLine(run, declaration);

    for (const QString &code : codes)
        AddItem(run, QLatin1Char(' ') + code, declaration);
    FlushLine(run, declaration);

    const int factors = run.tables.FactorCount;
    if (factors >= 1) {
        run.LineBuffer = QStringLiteral("*");
        for (int k = 1; k <= factors; ++k) {
            appendFactor(run, k);
            if (k < factors) {
                FlushLine(run, declaration);
                run.LineBuffer = QStringLiteral(" ");
            }
        }
    }
    run.LineBuffer += QLatin1String(" ;");
    FlushLine(run, declaration);
    declaration.lines.append(QString());
    run.EchoLines = echo;
    return declaration.lines;
}

void EchoDeclaration(ConversionRun &run, const QStringList &lines)
{
    if (!run.EchoLines)
        return;
    for (qsizetype i = 0; i + 1 < lines.size(); ++i) // the final empty line is not echoed
        run.log.append(lines.at(i));
}

void WriteDeclaration(ConversionRun &run, const QString &timestamp)
{
    const QStringList lines = DeclarationLines(run, timestamp, run.Codes.codeSet());
    EchoDeclaration(run, lines);
    run.OutputLines.setDeclaration(lines);
}
