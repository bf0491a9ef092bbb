// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/writer/ConversionRun.h"

#include <QByteArrayView>
#include <QStringView>

#include <initializer_list>

// Joining items into output lines of at most MaxLineLength characters. The
// line is assembled in the output code page (LineBytes), its length counted
// in characters of its text (LineUnits), and goes to its target as bytes;
// when the run echoes its output (ShowConvert), the log gets each finished
// line as it reads in the file.

// A piece of an item: its bytes in the output code page, and how many
// characters of text they stand for (a code's, encoded once when it was met;
// a time's, which is ASCII). A piece given as text alone is ASCII, narrowed
// as it is copied.
struct ItemPiece
{
    ItemPiece(QStringView ascii)
        : text(ascii)
        , units(ascii.size())
    {
    }
    ItemPiece(const QString &ascii)
        : text(ascii)
        , units(ascii.size())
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

// Joins the item made of `pieces` (without separators) to the line being
// assembled, finishing that line first when the joined line would exceed
// MaxLineLength (with 0, always). An item is never split: one longer than
// the maximum stands alone on its line.
void AddItem(ConversionRun &run, std::initializer_list<ItemPiece> pieces, LineTarget &target);
// The same for an event's item: its code (of `codeUnits` characters, as
// `code` in the output code page), ",", its onset time, for a state "-",
// its end time and ")", then " ".
void AddEvent(ConversionRun &run, qsizetype codeUnits, QByteArrayView code, QByteArrayView onset, QByteArrayView end,
              bool hasEnd, LineTarget &target);

// Finishes the line being assembled, if any, then writes `text` as a line
// of its own.
void WriteLine(ConversionRun &run, QStringView text, LineTarget &target);

// Finishes the line being assembled: appends it to `target` and, when the
// run echoes its lines, to the log. Does nothing when the line is empty.
void FlushLine(ConversionRun &run, LineTarget &target);
