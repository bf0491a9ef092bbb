// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/writer/ErxOutput.h"

#include <QByteArrayView>
#include <QStringView>

#include <initializer_list>

class Log;

// Joining items into output lines of at most a number of characters. The
// line is assembled in the output code page, its length counted in
// characters of its text, and goes to its target as bytes; when the run
// echoes its output (ShowConvert), the log gets each finished line as it
// reads in the file.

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
    // Bytes in the output code page of a text of `units` characters.
    ItemPiece(qsizetype units, QByteArrayView bytes)
        : bytes(bytes)
        , units(units)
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

// The line being assembled and where its finished lines go: a target, and
// when the run echoes its output (ShowConvert), a log.
class LineAssembler
{
public:
    // Lines of joined items of at most `maxLength` characters; 0 puts one
    // item on a line.
    LineAssembler(LineTarget &target, int maxLength, Log *echo = nullptr)
        : m_target(&target)
        , m_maxLength(maxLength)
        , m_echo(echo)
    {
    }

    // Joins the item made of `pieces` (without separators) to the line
    // being assembled, finishing that line first when the joined line
    // would exceed the maximum (with 0, always). An item is never split:
    // one longer than the maximum stands alone on its line.
    void addItem(std::initializer_list<ItemPiece> pieces);
    // The same for an event's item: its code (of `codeUnits` characters,
    // as `code` in the output code page), ",", its onset time, for a state
    // "-", its end time and ")", then " ".
    void addEvent(qsizetype codeUnits, QByteArrayView code, QByteArrayView onset, QByteArrayView end, bool hasEnd);
    // Finishes the line being assembled, if any, then writes `text` as a
    // line of its own.
    void writeLine(QStringView text);
    // Finishes the line being assembled: appends it to the target and to
    // the echo's log. Does nothing when the line is empty.
    void flushLine();
    // Drops the line being assembled and its buffer.
    void clear();

private:
    void finishLine();
    // Makes room on the line for an item of `units` characters and `bytes`
    // bytes, finishing the line first when the item would make it too
    // long, else with a blank before it; returns where the item's bytes go.
    char *itemRoom(qsizetype units, qsizetype bytes);

    LineTarget *m_target;
    int m_maxLength;
    Log *m_echo;
    // The line: the first m_size bytes of m_bytes, which keeps its size
    // from line to line (a size change for every item costs a call); its
    // length in characters of its text.
    QByteArray m_bytes;
    qsizetype m_size = 0;
    qsizetype m_units = 0;
};
