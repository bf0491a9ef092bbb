#pragma once

#include <QString>
#include <QStringView>

// Lower-casing as every matching rule of the program does it: only the
// letters 'A' to 'Z' change; every other character stays as it is.
QString LowerAscii(QStringView text);

// The substring test of every word match: an empty word is never found.
inline bool ContainsWord(QStringView text, QStringView word)
{
    return !word.isEmpty() && text.contains(word);
}
