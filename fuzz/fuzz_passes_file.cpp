// SPDX-License-Identifier: GPL-3.0-or-later
// Arbitrary bytes as an export file on disk, through both passes as the
// programs run them: the file is read as a file (mapped where the system
// maps files), checked, and converted once whole on one thread and once cut
// into parts wherever it has sessions on three, each both from the text the
// check kept and read again. The first byte of the input chooses the comma
// separator (bit 0: semicolon), the precision (bits 1 and 2) and whether
// comments are left out (bit 3); the rest is the file. Every way must come
// to the same verdict, the same output and the same log.

#include "core/app/ConversionState.h"
#include "core/app/Log.h"
#include "core/app/Prompter.h"
#include "core/roles/Validation.h"
#include "core/wizard/TableFilling.h"
#include "core/wizard/WizardTables.h"
#include "core/writer/Convert.h"

#include <QFile>
#include <QTemporaryDir>

#include <cstdint>
#include <cstdlib>

namespace {

// Answers every question No: duplicate edited codes are let be, no
// character is asked about.
class NoPrompter : public Prompter
{
public:
    Answer confirm(const QString &) override { return Answer::No; }
    Answer warn(const QString &) override { return Answer::No; }
    Answer askYesAllAbort(const QString &) override { return Answer::Abort; }
    void error(const QString &text) override { shown.append(text); }
    void inform(const QString &text) override { shown.append(text); }
    QStringList shown;
};

void Check(bool condition)
{
    if (!condition)
        std::abort();
}

// What one way of checking and converting came to.
struct Outcome
{
    bool checked = false;
    bool converted = false;
    QByteArray output; // without the first line, which holds the time
    QStringList log;
    QStringList shown;

    bool operator==(const Outcome &) const = default;
};

Outcome Run(const QString &path, std::uint8_t choices, int threads, bool kept)
{
    ConversionState state;
    state.setDefaultWords();
    state.CsvSeparator = (choices & 1) ? u';' : u',';
    state.RoundIndex = (choices >> 1) & 3;
    state.DataFiles = {path};
    Outcome outcome;
    RecordingLog log;
    NoPrompter prompter;
    NullProgress progress;
    CheckOptions checking;
    checking.questions = ValidationQuestions::Never;
    checking.threads = threads;
    checking.splitLines = threads > 1 ? 1 : 0;
    checking.keepLastFile = kept;
    CheckResult check = ValidateFiles(state, log, prompter, progress, checking);
    outcome.checked = check.allOk;
    if (check.allOk) {
        WizardTables tables;
        FillWizardTables(tables, check.inventories, state);
        tables.IgnoreComments = (choices & 8) != 0;
        SaveSteps steps;
        steps.conversion.timestamp = QStringLiteral("01/01/2027 00:00:00");
        steps.conversion.threads = threads;
        steps.conversion.splitLines = threads > 1 ? 1 : 0;
        if (kept)
            steps.conversion.scanned = &check.scanned;
        const ConversionResult result = CleanAndConvert(state, check.inventories, tables, log, prompter, steps);
        outcome.converted = result.ok;
        const QByteArray bytes = result.output.bytes();
        outcome.output = bytes.mid(bytes.indexOf('\n') + 1);
    }
    outcome.log = log.lines;
    outcome.shown = prompter.shown;
    return outcome;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size < 1)
        return 0;
    static QTemporaryDir folder;
    Check(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("export.txt"));
    {
        QFile file(path);
        Check(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        Check(file.write(reinterpret_cast<const char *>(data) + 1, qint64(size - 1)) == qint64(size - 1));
    }
    const std::uint8_t choices = data[0];
    const Outcome plain = Run(path, choices, 1, false);
    Check(Run(path, choices, 3, false) == plain);
    Check(Run(path, choices, 1, true) == plain);
    Check(Run(path, choices, 3, true) == plain);
    return 0;
}
