// SPDX-License-Identifier: GPL-3.0-or-later
#include "GoldenChoices.h"

#include "core/app/Constants.h"

#include <QDir>
#include <QFile>

#include <limits>

namespace {

// A whole number from `from` to `to`, or nothing.
std::optional<int> numberIn(const QString &text, int from, int to)
{
    bool ok = false;
    // An empty text, a non-number or one too large for an int leaves `ok` false. A range whose
    // `to` is below `from` refuses every number.
    const int number = text.toInt(&ok);
    if (!ok || number < from || number > to)
        return std::nullopt;
    return number;
}

// The position of the name found is used as the index into CodeKinds, so `names` must keep the
// order of that array. The match is exact, case included.
std::optional<CodeKind> kindNamed(const QString &name)
{
    const QStringList names{QStringLiteral("Actor"), QStringLiteral("Behavior"), QStringLiteral("Modifier")};
    const qsizetype index = names.indexOf(name);
    if (index < 0)
        return std::nullopt;
    return CodeKinds[size_t(index)];
}

// A setting stored as the index of one of `count` choices.
bool readIndex(const QString &key, const QString &value, size_t count, std::optional<int> &target, QString &error)
{
    // The target is assigned even on failure, which leaves it unset. With a count of 3, "2" is
    // stored and "3" is refused.
    target = numberIn(value, 0, int(count) - 1);
    if (!target)
        error = QStringLiteral("%1 must be 0 to %2").arg(key).arg(count - 1);
    return target.has_value();
}

bool readSeparator(const QString &key, const QString &value, std::optional<QString> &target, QString &error)
{
    // Empty is a choice of its own: the target then holds an empty string, which differs from an
    // unset one that leaves the setting alone.
    if (!value.isEmpty() && value != QLatin1String("_")) {
        error = QStringLiteral("%1 must be empty or _").arg(key);
        return false;
    }
    target = value;
    return true;
}

bool readTicked(const QString &key, const QString &value, std::optional<bool> &target, QString &error)
{
    if (value != QLatin1String("0") && value != QLatin1String("1")) {
        error = QStringLiteral("%1 must be 0 or 1").arg(key);
        return false;
    }
    target = value == QLatin1String("1");
    return true;
}

bool readSession(const QStringList &parts, GoldenChoices &choices, QString &error)
{
    // Splitting gives at least one part, even for an empty value, so first() is valid before the
    // size is checked.
    const std::optional<int> row = numberIn(parts.first(), 1, std::numeric_limits<int>::max());
    if (parts.size() < 2 || !row) {
        error = QStringLiteral("Session needs ROW<TAB>LABEL, then the levels");
        return false;
    }
    const QStringList levels = parts.mid(2);
    // Session=1<TAB>Obs1<TAB>Control<TAB>F splits into four parts, so two levels, and needs a
    // FactorCount of 2 or more on an earlier line. Fewer levels than factors, or none, are
    // accepted.
    if (levels.size() > choices.factorCount) {
        error = QStringLiteral("Session has more levels than the FactorCount before it (%1)").arg(choices.factorCount);
        return false;
    }
    choices.sessions.append({*row, parts.at(1), levels});
    return true;
}

// One key=value line.
bool readChoice(const QString &key, const QString &value, GoldenChoices &choices, QString &error)
{
    const QStringList parts = value.split(u'\t');
    if (key == QLatin1String("Files")) {
        choices.files = parts;
        // An empty value, a doubled tab or a tab at the end gives an empty part, which is refused
        // here.
        if (!parts.contains(QString()))
            return true;
        error = QStringLiteral("Files holds an empty name");
        return false;
    }
    if (key == QLatin1String("RoundIndex"))
        return readIndex(key, value, Constants::PrecisionWords.size(), choices.roundIndex, error);
    if (key == QLatin1String("MaxLineIndex"))
        return readIndex(key, value, Constants::MaxLineLengths.size(), choices.maxLineIndex, error);
    if (key == QLatin1String("BadCharIndex"))
        return readIndex(key, value, Constants::ReplacementChars.size(), choices.badCharIndex, error);
    if (key == QLatin1String("CodeSep"))
        return readSeparator(key, value, choices.codeSep, error);
    if (key == QLatin1String("BlankSep"))
        return readSeparator(key, value, choices.blankSep, error);
    if (key == QLatin1String("ShowConvert"))
        return readTicked(key, value, choices.showConvert, error);
    if (key == QLatin1String("IgnoreComments"))
        return readTicked(key, value, choices.ignoreComments, error);
    if (key == QLatin1String("FactorCount")) {
        const std::optional<int> count = numberIn(value, 0, MaxFactors);
        // The count holds for the lines that follow; names and sessions already read are not
        // checked again.
        choices.factorCount = count.value_or(0);
        if (!count)
            error = QStringLiteral("FactorCount must be 0 to %1").arg(MaxFactors);
        return count.has_value();
    }
    if (key == QLatin1String("FactorName")) {
        // While the count is still 0 the range is 1 to 0, so a FactorName line placed before
        // FactorCount fails.
        const std::optional<int> factor = numberIn(parts.first(), 1, choices.factorCount);
        if (parts.size() != 2 || !factor) {
            error = QStringLiteral("FactorName needs FACTOR<TAB>NAME, FACTOR from 1 to the FactorCount before it");
            return false;
        }
        // A second line for the same factor replaces the first name, whereas sessions and codes
        // add up in file order.
        choices.factorNames.insert(*factor, parts.at(1));
        return true;
    }
    if (key == QLatin1String("Session"))
        return readSession(parts, choices, error);
    // Here the key itself names the kind, while Remove carries the kind in its first part.
    if (const std::optional<CodeKind> kind = kindNamed(key)) {
        if (parts.size() != 2) {
            error = QStringLiteral("%1 needs CODE<TAB>EDITED").arg(key);
            return false;
        }
        choices.editedCodes.append({*kind, parts.at(0), parts.at(1)});
        return true;
    }
    if (key == QLatin1String("Remove")) {
        const std::optional<CodeKind> kind = kindNamed(parts.first());
        if (parts.size() != 2 || !kind) {
            error = QStringLiteral("Remove needs Actor, Behavior or Modifier<TAB>CODE");
            return false;
        }
        choices.removedCodes.append({*kind, parts.at(1), QString()});
        return true;
    }
    error = QStringLiteral("unknown choice '%1'").arg(key);
    return false;
}

} // namespace

// Stops at the first bad line, with `choices` keeping what earlier lines set. Lists are appended
// to, so pass a fresh object for each folder.
bool ReadGoldenChoices(const QString &folder, GoldenChoices &choices, QString &error)
{
    QFile file(QDir(folder).filePath(QStringLiteral("choices")));
    if (!file.open(QIODevice::ReadOnly)) {
        error = QStringLiteral("cannot read %1: %2").arg(file.fileName(), file.errorString());
        return false;
    }
    const QStringList lines = QString::fromUtf8(file.readAll()).split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QString line = lines.at(i);
        // The file is not opened in text mode, so a CRLF ending would leave its \r in the value
        // and "ShowConvert=1" would be refused.
        if (line.endsWith(u'\r'))
            line.chop(1);
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        // Only the first = divides the line, so a value may hold more of them: Actor=a=b<TAB>c
        // edits the code "a=b".
        const qsizetype equals = line.indexOf(u'=');
        QString problem;
        if (equals < 0)
            problem = QStringLiteral("not a key=value line");
        else if (readChoice(line.left(equals), line.mid(equals + 1), choices, problem))
            continue;
        // Skipped blank and comment lines count too, so the number matches the line in the file.
        error = QStringLiteral("%1, line %2: %3").arg(file.fileName()).arg(i + 1).arg(problem);
        return false;
    }
    // Only a file without a Files line gets here with an empty list, as an empty Files value has
    // already failed.
    if (choices.files.isEmpty())
        choices.files =
            QDir(folder).entryList({QStringLiteral("*.csv"), QStringLiteral("*.txt")}, QDir::Files, QDir::Name);
    return true;
}
