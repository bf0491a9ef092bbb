#pragma once

// Helpers of the writer's tests: the choices a user makes in the wizard, and
// the first pass over the files as the Open command runs it.

#include "core/app/ConversionState.h"
#include "core/app/Log.h"
#include "core/app/Prompter.h"
#include "core/roles/Validation.h"
#include "core/wizard/SessionsPage.h"
#include "core/wizard/TableFilling.h"
#include "core/wizard/WizardTables.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>

namespace WriterFixture {

// The validation pass, which must accept the files.
inline bool BuildInventories(ConversionState &state, Log &log, Prompter &prompter)
{
    NullProgress progress;
    return ValidateFiles(state, log, prompter, progress);
}

// Raises the factor count a step at a time, as the sessions page does.
inline void SetFactorCount(WizardTables &tables, int count)
{
    while (tables.FactorCount < count && StepFactorCount(tables, StepDirection::Up)) {
    }
}

// Drops the row of `code` from a code table, as if the table never held it.
inline void RemoveCode(TextTable &grid, const QString &code)
{
    int to = 1;
    for (int from = 1; from < grid.rowCount(); ++from) {
        if (grid.cell(0, from) == code)
            continue;
        grid.setCell(0, to, grid.cell(0, from));
        grid.setCell(1, to, grid.cell(1, from));
        ++to;
    }
    grid.setRowCount(to);
}

inline void SetEditedCode(TextTable &grid, const QString &code, const QString &edited)
{
    for (int row = 1; row < grid.rowCount(); ++row)
        if (grid.cell(0, row) == code)
            grid.setCell(1, row, edited);
}

// A golden case: a folder with the export files, a `choices` file and
// `expected.erx` (or `expected-error`, the one message box of a conversion
// that must stop, when it writes nothing). The choices are key=value lines (# starts a comment);
// values with several parts separate them by tabs:
//   Files=a.csv<TAB>b.csv          export files in DataFiles order (default: every .csv/.txt, sorted)
//   RoundIndex=1  MaxLineIndex=1  CodeSep=_  BlankSep=_  BadCharIndex=0  ShowConvert=0  IgnoreComments=0
//   FactorCount=2
//   FactorName=1<TAB>Group         name of factor 1
//   Session=1<TAB>Obs1<TAB>Control<TAB>F   GridUnit row 1: label, then the levels of factors 1..n
//   Actor=Child<TAB>C              edited code (likewise Behavior=, Modifier=)
//   Remove=Behavior<TAB>Cry        the table does not hold this code
struct Choices
{
    QStringList files;
    QList<QPair<QString, QString>> settings; // key, value in file order
};

inline Choices ReadChoices(const QString &folder)
{
    Choices choices;
    QFile file(QDir(folder).filePath(QStringLiteral("choices")));
    if (!file.open(QIODevice::ReadOnly))
        return choices;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    for (QString line : lines) {
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const qsizetype eq = line.indexOf(u'=');
        const QString key = line.left(eq);
        const QString value = line.mid(eq + 1);
        if (key == QLatin1String("Files"))
            choices.files = value.split(u'\t');
        else
            choices.settings.append({key, value});
    }
    if (choices.files.isEmpty())
        choices.files = QDir(folder).entryList({QStringLiteral("*.csv"), QStringLiteral("*.txt")}, QDir::Files,
                                               QDir::Name);
    return choices;
}

// Settings that the conversion reads, before the inventories are built.
inline void ApplySettings(const Choices &choices, ConversionState &state)
{
    for (const auto &[key, value] : choices.settings) {
        if (key == QLatin1String("RoundIndex"))
            state.RoundIndex = value.toInt();
        else if (key == QLatin1String("MaxLineIndex"))
            state.MaxLineIndex = value.toInt();
        else if (key == QLatin1String("CodeSep"))
            state.CodeSep = value;
        else if (key == QLatin1String("BlankSep"))
            state.BlankSep = value;
        else if (key == QLatin1String("BadCharIndex")) {
            state.BadCharIndex = value.toInt();
            state.BadChar = QStringList{"~", "_", "#", "?", "|"}.value(state.BadCharIndex);
        } else if (key == QLatin1String("ShowConvert"))
            state.ShowConvert = value == QLatin1String("1");
    }
}

// The user's edits in the wizard, after the tables were filled.
inline void ApplyEdits(const Choices &choices, WizardTables &tables)
{
    for (const auto &[key, value] : choices.settings) {
        const QStringList parts = value.split(u'\t');
        if (key == QLatin1String("IgnoreComments"))
            tables.IgnoreComments = value == QLatin1String("1");
        else if (key == QLatin1String("FactorCount"))
            SetFactorCount(tables, value.toInt());
        else if (key == QLatin1String("FactorName"))
            tables.GridFactorNames.setCell(parts.at(0).toInt() + 2, 0, parts.value(1));
        else if (key == QLatin1String("Session")) {
            const int row = parts.at(0).toInt();
            tables.GridUnit.setCell(1, row, parts.value(1));
            for (int k = 1; k + 1 < parts.size(); ++k)
                tables.GridUnit.setCell(k + 2, row, parts.at(k + 1));
        } else if (key == QLatin1String("Actor"))
            SetEditedCode(tables.GridAct, parts.at(0), parts.value(1));
        else if (key == QLatin1String("Behavior"))
            SetEditedCode(tables.GridBeh, parts.at(0), parts.value(1));
        else if (key == QLatin1String("Modifier"))
            SetEditedCode(tables.GridMod, parts.at(0), parts.value(1));
        else if (key == QLatin1String("Remove")) {
            const CodeKind kind = parts.at(0) == QLatin1String("Actor")      ? CodeKind::Actor
                                  : parts.at(0) == QLatin1String("Behavior") ? CodeKind::Behavior
                                                                             : CodeKind::Modifier;
            RemoveCode(tables.ABMgrid(kind), parts.value(1));
        }
    }
}

} // namespace WriterFixture
