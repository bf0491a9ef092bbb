// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/writer/ConversionRun.h"

#include <QByteArrayView>
#include <QStringView>

#include <initializer_list>

// Joining items into output lines of at most MaxLineLength characters.
//
// Joins `item` to the line being assembled, finishing that line first when
// the joined line would exceed MaxLineLength (with 0, always). An item is
// never split: one longer than the maximum stands alone on its line.
void AddItem(ConversionRun &run, QStringView item, LineTarget &target);
// The same for an item given in parts, joined without separators.
void AddItem(ConversionRun &run, std::initializer_list<QStringView> parts, LineTarget &target);

// A piece of an item: its text, and its bytes in the output code page where
// they are at hand (a code's, encoded once when it was met; a time's, which
// is ASCII). A piece given as text alone is ASCII, narrowed as it is copied.
struct ItemPiece
{
    ItemPiece(QStringView text)
        : text(text)
        , units(text.size())
    {
    }
    ItemPiece(const QString &text)
        : text(text)
        , units(text.size())
    {
    }
    ItemPiece(QStringView text, QByteArrayView bytes)
        : text(text)
        , bytes(bytes)
        , units(text.size())
        , encoded(true)
    {
    }
    // ASCII bytes, a character each.
    ItemPiece(QByteArrayView ascii)
        : bytes(ascii)
        , units(ascii.size())
        , encoded(true)
    {
    }
    QStringView text;
    QByteArrayView bytes;
    qsizetype units; // characters of its text
    bool encoded = false;
};

// AddItem for a target that takes encoded lines (keepsText() false) in a run
// that does not log its output lines: the line is assembled in the output
// code page (LineBytes), its length counted in characters of the text as
// AddItem counts it, so that both break lines alike.
void AddEncodedItem(ConversionRun &run, std::initializer_list<ItemPiece> pieces, LineTarget &target);
// The same for an event's item: its code (of `codeUnits` characters, as
// `code` in the output code page), ",", its onset time, for a state "-",
// its end time and ")", then " ".
void AddEncodedEvent(ConversionRun &run, qsizetype codeUnits, QByteArrayView code, QByteArrayView onset,
                     QByteArrayView end, bool hasEnd, LineTarget &target);

// Finishes the line being assembled: appends it to `target` and, when the
// run echoes its lines (ShowConvert), to the log. Does nothing when LineBuffer and
// LineBytes are empty.
void FlushLine(ConversionRun &run, LineTarget &target);
