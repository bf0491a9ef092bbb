// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/writer/LineAssembly.h"

#include "core/app/ConversionState.h"
#include "core/app/Log.h"
#include "core/app/Text.h"
#include "core/reading/AnsiCodePage.h"

namespace {

void finishLine(ConversionRun &run, LineTarget &target)
{
    const QByteArrayView line(run.LineBytes.constData(), run.LineBytesSize);
    target.appendLine(line);
    if (run.EchoLines)
        run.log.append(CodePage::ansi().decode(line));
    run.LineBytesSize = 0;
    run.LineUnits = 0;
}

// Makes room on the line for an item of `units` characters and `bytes`
// bytes, finishing the line first when the item would make it too long,
// else with a blank before it; returns where the item's bytes go.
char *itemRoom(ConversionRun &run, qsizetype units, qsizetype bytes, LineTarget &target)
{
    qsizetype at = run.LineBytesSize;
    if (at > 0 && run.LineUnits + 1 + units > run.MaxLineLength) {
        finishLine(run, target);
        at = 0;
    }
    const qsizetype blank = at > 0 ? 1 : 0;
    run.LineBytesSize = at + blank + bytes;
    // The buffer keeps its size from line to line (a size change for every
    // item costs a call).
    if (run.LineBytes.size() < run.LineBytesSize)
        run.LineBytes.resize(qMax(run.LineBytesSize, 2 * run.LineBytes.size()));
    char *out = run.LineBytes.data() + at;
    if (blank)
        *out++ = ' ';
    run.LineUnits += blank + units;
    return out;
}

} // namespace

void AddItem(ConversionRun &run, std::initializer_list<ItemPiece> pieces, LineTarget &target)
{
    qsizetype units = 0;
    qsizetype bytes = 0;
    for (const ItemPiece &piece : pieces) {
        units += piece.units;
        bytes += piece.encoded ? piece.bytes.size() : piece.text.size();
    }
    char *out = itemRoom(run, units, bytes, target);
    for (const ItemPiece &piece : pieces) {
        if (piece.encoded) {
            out = CopyShort(out, piece.bytes.data(), piece.bytes.size());
        } else {
            for (QChar c : piece.text)
                *out++ = char(c.unicode());
        }
    }
}

void AddEvent(ConversionRun &run, qsizetype codeUnits, QByteArrayView code, QByteArrayView onset, QByteArrayView end,
              bool hasEnd, LineTarget &target)
{
    // code "," onset, then "-" end ")" for a state, then " ".
    const qsizetype times = onset.size() + (hasEnd ? end.size() + 2 : 0) + 2;
    char *out = itemRoom(run, codeUnits + times, code.size() + times, target);
    out = CopyShort(out, code.data(), code.size());
    *out++ = ',';
    out = CopyShort(out, onset.data(), onset.size());
    if (hasEnd) {
        *out++ = '-';
        out = CopyShort(out, end.data(), end.size());
        *out++ = ')';
    }
    *out = ' ';
}

void WriteLine(ConversionRun &run, QStringView text, LineTarget &target)
{
    FlushLine(run, target);
    if (text.isEmpty())
        return;
    const QByteArray bytes = EncodeOutputText(text);
    target.appendLine(bytes);
    if (run.EchoLines)
        run.log.append(CodePage::ansi().decode(bytes));
}

void FlushLine(ConversionRun &run, LineTarget &target)
{
    if (run.LineBytesSize > 0)
        finishLine(run, target);
}
