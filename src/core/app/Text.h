// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>
#include <QStringView>

#include <cstddef>
#include <cstring>

// Lower-casing as every matching rule of the program does it: only the
// letters 'A' to 'Z' change; every other character stays as it is.
QString LowerAscii(QStringView text);
// The same in place.
void LowerAsciiInPlace(QString &text);

// A hash for the short texts of fields (codes, event types, session
// values), eight bytes a step: far cheaper on a few characters than Qt's
// general routine, whose start-up costs more than such a text. Not meant
// to resist chosen collisions; `seed` chains the hashes of several texts.
// Every table of texts in the core hashes with it (TextHash below, LineKinds).
quint64 HashText(QStringView text, quint64 seed = 0);
// The same for bytes (the fields of a line kept in a single-byte page); a
// text hashes as the bytes of its UTF-16 units.
quint64 HashBytes(const char *bytes, qsizetype size, quint64 seed = 0);

// Copies `size` bytes to `out` and returns the end of the copy. The pieces
// of output lines (a code, a time) are a few bytes each: two overlapping
// copies of a fixed size cost a few instructions, a call to memcpy more.
inline char *CopyShort(char *out, const char *in, qsizetype size)
{
    if (size >= 8 && size <= 16) {
        std::memcpy(out, in, 8);
        std::memcpy(out + size - 8, in + size - 8, 8);
    } else if (size >= 4 && size < 8) {
        std::memcpy(out, in, 4);
        std::memcpy(out + size - 4, in + size - 4, 4);
    } else if (size > 16) {
        std::memcpy(out, in, size_t(size));
    } else {
        for (qsizetype i = 0; i < size; ++i)
            out[i] = in[i];
    }
    return out + size;
}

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
