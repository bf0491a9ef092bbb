// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/writer/Declaration.h"

#include "core/app/CodeSet.h"
#include "core/app/Constants.h"
#include "core/app/ConversionState.h"
#include "core/app/Log.h"
#include "core/wizard/WizardTables.h"
#include "core/writer/ConversionRun.h"
#include "core/writer/DeclaredCodes.h"
#include "core/writer/LineAssembly.h"

namespace {

// "*" or " ", then " name (", every level once in code-set order each with a
// blank after it, and ")". Levels are taken from every session row.
void appendFactor(const ConversionRun &run, int k, QString &line)
{
    // Session rows start at 1, so row 0 is skipped. The set keeps a level shared by many sessions
    // to one entry: rows holding x, y and x give "(x y )", with the blank after the last level
    // left in.
    CodeSet levels = NewCodeSet();
    for (int row = 1; row < run.tables.GridUnit.rowCount(); ++row)
        levels.add(run.tables.factorLevel(k, row));
    line += QLatin1Char(' ');
    line += run.tables.factorName(k);
    line += QLatin1String(" (");
    for (const QString &level : levels) {
        line += level;
        line += QLatin1Char(' ');
    }
    line += QLatin1Char(')');
}

// Where the lines of a block made for the log alone go: nowhere.
class NoTarget : public LineTarget
{
public:
    void appendLine(QByteArrayView) override {}
};

} // namespace

ListedCodes ListedCodes::of(const CodeSet &codes)
{
    // The set is captured by reference, so it must outlive the ListedCodes. The view returned
    // points into `buffer` and holds only until the next call with the same buffer.
    return {codes.size(), [&codes](qsizetype i, qsizetype &units, QByteArray &buffer) {
                const QString code = codes.at(i);
                units = code.size();
                buffer = EncodeOutputText(code);
                return QByteArrayView(buffer);
            }};
}

ListedCodes ListedCodes::of(const DeclaredCodes &codes)
{
    // The bytes are kept already, so the buffer stays untouched and the view lasts as long as
    // `codes` keeps them.
    return {codes.count(), [&codes](qsizetype i, qsizetype &units, QByteArray &) {
                units = codes.units(int(i));
                return codes.bytes(int(i));
            }};
}

void MakeDeclaration(const ConversionRun &run, const QString &timestamp, const ListedCodes &codes, LineTarget &target,
                     Log *echo)
{
    LineAssembler lines(target, run.settings.MaxLineLength, echo);
    lines.writeLine(QStringLiteral("% File converted by Tallowick ") + timestamp);
    // An index outside the table is pulled to its nearer end: -1 takes the first word instead of
    // reading out of bounds.
    const int roundIndex = qBound(0, run.state.RoundIndex, Constants::MaxRoundIndex);
    lines.writeLine(QStringLiteral("Timed <") + Constants::PrecisionWords[size_t(roundIndex)] + QLatin1Char('>'));

    QByteArray buffer;
    for (qsizetype i = 0; i < codes.count; ++i) {
        qsizetype units = 0;
        // The length in characters comes along because a multi-byte code page can give a code more
        // bytes than characters.
        const QByteArrayView code = codes.at(i, units, buffer);
        lines.addItem({ItemPiece(QStringView(u" ")), ItemPiece(units, code)});
    }
    lines.flushLine();

    QString line;
    const int factors = run.tables.FactorCount;
    if (factors >= 1) {
        line = QStringLiteral("*");
        for (int k = 1; k <= factors; ++k) {
            appendFactor(run, k, line);
            // The last factor stays in `line` so that " ;" can end it. Factors P and Q give "* P
            // (x )" and then "  Q (y ) ;", while no factors at all give just " ;".
            if (k < factors) {
                lines.writeLine(line);
                line = QStringLiteral(" ");
            }
        }
    }
    line += QLatin1String(" ;");
    lines.writeLine(line);
    target.appendLine(QByteArrayView()); // not through the assembler: never echoed
}

void EchoDeclaration(ConversionRun &run, const QString &timestamp, const ListedCodes &codes)
{
    if (!run.settings.EchoLines)
        return;
    NoTarget none;
    MakeDeclaration(run, timestamp, codes, none, &run.log);
}

void WriteDeclaration(ConversionRun &run, const QString &timestamp)
{
    // The maker below refers to this local set, which works because setDeclaration runs it before
    // returning.
    const CodeSet codes = run.report.Codes.codeSet();
    Log *const echo = run.settings.EchoLines ? &run.log : nullptr;
    run.OutputLines.setDeclaration(
        [&](LineTarget &lines) { MakeDeclaration(run, timestamp, ListedCodes::of(codes), lines, echo); });
}
