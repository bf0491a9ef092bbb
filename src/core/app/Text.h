// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

// Lower-casing as every matching rule of the program does it: only the
// letters 'A' to 'Z' change; every other character stays as it is.
QString LowerAscii(QStringView text);
// The same in place.
void LowerAsciiInPlace(QString &text);

// A hash for the short texts of fields (codes, event types, session
// values): the hash of their UTF-16 units' bytes (kernels::HashBytes, which
// also hashes the fields of a line kept in a single-byte page). Not meant
// to resist chosen collisions; `seed` chains the hashes of several texts.
// Every table of texts in the core hashes with it (TextHash below, LineKinds).
quint64 HashText(QStringView text, quint64 seed = 0);

// HashText and plain equality for standard containers keyed by QString that
// are looked up with a QStringView, so that a field of a line is looked up
// without a copy.
struct TextHash
{
    using is_transparent = void;
    size_t operator()(QStringView text) const noexcept { return size_t(HashText(text)); }
};

struct TextEqual
{
    using is_transparent = void;
    bool operator()(QStringView a, QStringView b) const noexcept { return a == b; }
};

// The local date and time as the user's regional settings write them: the
// short date, a blank and the long time. It dates the .erx file and the
// edited-codes file.
QString LocalTimestamp();

// The substring test of every word match: an empty word is never found.
inline bool ContainsWord(QStringView text, QStringView word)
{
    return !word.isEmpty() && text.contains(word);
}
