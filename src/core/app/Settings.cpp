// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app/Settings.h"

#include "core/app/Constants.h"
#include "core/app/ConversionState.h"
#include "core/platform/SystemDefaults.h"

#include <algorithm>

namespace {

const QString Section = QStringLiteral("Tallowick");

// The names of the stored values, in the order they are read.
namespace Key {
const QString BadCharX = QStringLiteral("BadCharX");
const QString BSC = QStringLiteral("BSC");
const QString USC = QStringLiteral("USC");
const QString SSC = QStringLiteral("SSC");
const QString RoundX = QStringLiteral("RoundX");
const QString MAX = QStringLiteral("MAX");
const QString ShowConvert = QStringLiteral("ShowConvert");
const QString CsvSeparator = QStringLiteral("CsvSeparator");
} // namespace Key

// The separator of lines without a tab is stored by name, as "comma" or
// "semicolon": a bare ";" or "," is easy to spoil when the file is edited.
const QString CommaName = QStringLiteral("comma");
const QString SemicolonName = QStringLiteral("semicolon");

// An integer value: the default when absent; a text gives its decimal value,
// or the default when it is not a number.
int readInteger(const QSettings &store, const QString &name, int fallback)
{
    const QVariant value = store.value(name);
    if (!value.isValid())
        return fallback;
    bool ok = false;
    const int number = value.toString().trimmed().toInt(&ok);
    return ok ? number : fallback;
}

int readIndex(const QSettings &store, const QString &name, int fallback, int highest)
{
    const int index = readInteger(store, name, fallback);
    return index >= 0 && index <= highest ? index : fallback;
}

// A separator: "" or "_"; any other stored text reads as the default, as
// the command line refuses it too.
QString readSeparator(const QSettings &store, const QString &name, const QString &fallback)
{
    const QVariant value = store.value(name);
    if (!value.isValid())
        return fallback;
    const QString text = value.toString();
    return std::find(Constants::SeparatorChoices.begin(), Constants::SeparatorChoices.end(), text) !=
            Constants::SeparatorChoices.end()
        ? text
        : fallback;
}

char16_t readCsvSeparator(const QSettings &store, const QString &name, char16_t fallback)
{
    const QString text = store.value(name).toString();
    if (text == CommaName)
        return u',';
    if (text == SemicolonName)
        return u';';
    return fallback;
}

} // namespace

std::unique_ptr<QSettings> OpenSettingsStore()
{
    return OpenUserSettings(QStringLiteral("Tallowick"));
}

void LoadSettings(ConversionState &state, QSettings &store)
{
    // The defaults are those of a new ConversionState.
    const ConversionState defaults;
    store.beginGroup(Section);
    state.BadCharIndex = readIndex(store, Key::BadCharX, defaults.BadCharIndex, Constants::MaxBadCharIndex);
    state.BlankSep = readSeparator(store, Key::BSC, defaults.BlankSep);
    state.SessionSep = readSeparator(store, Key::USC, defaults.SessionSep);
    state.CodeSep = readSeparator(store, Key::SSC, defaults.CodeSep);
    state.RoundIndex = readIndex(store, Key::RoundX, defaults.RoundIndex, Constants::MaxRoundIndex);
    state.MaxLineIndex = readIndex(store, Key::MAX, defaults.MaxLineIndex, Constants::MaxMaxLineIndex);
    state.ShowConvert = readIndex(store, Key::ShowConvert, defaults.ShowConvert ? 1 : 0, 1) == 1;
    state.CsvSeparator = readCsvSeparator(store, Key::CsvSeparator, defaults.CsvSeparator);
    store.endGroup();
    state.BadChar = Constants::ReplacementChars[state.BadCharIndex];
}

void SaveSettings(const ConversionState &state, QSettings &store)
{
    store.beginGroup(Section);
    store.setValue(Key::BadCharX, state.BadCharIndex);
    store.setValue(Key::BSC, state.BlankSep);
    store.setValue(Key::USC, state.SessionSep);
    store.setValue(Key::SSC, state.CodeSep);
    store.setValue(Key::RoundX, state.RoundIndex);
    store.setValue(Key::MAX, state.MaxLineIndex);
    store.setValue(Key::ShowConvert, state.ShowConvert ? QStringLiteral("1") : QStringLiteral("0"));
    store.setValue(Key::CsvSeparator, state.CsvSeparator == u';' ? SemicolonName : CommaName);
    store.endGroup();
    store.sync();
}
