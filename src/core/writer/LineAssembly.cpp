// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/writer/LineAssembly.h"

#include "core/app/ConversionState.h"
#include "core/app/Log.h"
#include "core/kernels/ShortCopy.h"
#include "core/reading/AnsiCodePage.h"

namespace {

void finishLine(ConversionRun &run, LineTarget &target)
{
    target.appendLine(run.LineBuffer);
    if (run.EchoLines)
        run.log.append(run.LineBuffer);
}

void finishEncodedLine(ConversionRun &run, LineTarget &target)
{
    const QByteArrayView line(run.LineBytes.constData(), run.LineBytesSize);
    target.appendEncodedLine(line);
    if (run.EchoLines)
        run.log.append(CodePage::ansi().decode(line));
    run.LineBytesSize = 0;
    run.LineUnits = 0;
}

} // namespace

void AddItem(ConversionRun &run, std::initializer_list<QStringView> parts, LineTarget &target)
{
    qsizetype length = 0;
    for (QStringView part : parts)
        length += part.size();
    if (!run.LineBuffer.isEmpty()) {
        if (run.LineBuffer.size() + 1 + length > run.MaxLineLength) {
            finishLine(run, target);
            run.LineBuffer.resize(0);
        } else {
            run.LineBuffer.append(u' ');
        }
    }
    // One size change for the whole item, then the parts copied in: they
    // are a few characters each, too short to be worth a call apiece.
    const qsizetype at = run.LineBuffer.size();
    run.LineBuffer.resize(at + length);
    char16_t *out = reinterpret_cast<char16_t *>(run.LineBuffer.data()) + at;
    for (QStringView part : parts)
        for (QChar c : part)
            *out++ = c.unicode();
}

void AddItem(ConversionRun &run, QStringView item, LineTarget &target)
{
    AddItem(run, {item}, target);
}

namespace {

// Makes room on the encoded line for an item of `units` characters and
// `bytes` bytes, finishing the line first when the item would make it too
// long, else with a blank before it; returns where the item's bytes go.
char *encodedItemRoom(ConversionRun &run, qsizetype units, qsizetype bytes, LineTarget &target)
{
    qsizetype at = run.LineBytesSize;
    if (at > 0 && run.LineUnits + 1 + units > run.MaxLineLength) {
        finishEncodedLine(run, target);
        at = 0;
    }
    const qsizetype blank = at > 0 ? 1 : 0;
    run.LineBytesSize = at + blank + bytes;
    if (run.LineBytes.size() < run.LineBytesSize)
        run.LineBytes.resize(qMax(run.LineBytesSize, 2 * run.LineBytes.size()));
    char *out = run.LineBytes.data() + at;
    if (blank)
        *out++ = ' ';
    run.LineUnits += blank + units;
    return out;
}

} // namespace

void AddEncodedItem(ConversionRun &run, std::initializer_list<ItemPiece> pieces, LineTarget &target)
{
    qsizetype units = 0;
    qsizetype bytes = 0;
    for (const ItemPiece &piece : pieces) {
        units += piece.units;
        bytes += piece.encoded ? piece.bytes.size() : piece.text.size();
    }
    char *out = encodedItemRoom(run, units, bytes, target);
    for (const ItemPiece &piece : pieces) {
        if (piece.encoded) {
            out = kernels::CopyShort(out, piece.bytes.data(), piece.bytes.size());
        } else {
            for (QChar c : piece.text)
                *out++ = char(c.unicode());
        }
    }
}

void AddEncodedEvent(ConversionRun &run, qsizetype codeUnits, QByteArrayView code, QByteArrayView onset,
                     QByteArrayView end, bool hasEnd, LineTarget &target)
{
    // code "," onset, then "-" end ")" for a state, then " ".
    const qsizetype times = onset.size() + (hasEnd ? end.size() + 2 : 0) + 2;
    char *out = encodedItemRoom(run, codeUnits + times, code.size() + times, target);
    out = kernels::CopyShort(out, code.data(), code.size());
    *out++ = ',';
    out = kernels::CopyShort(out, onset.data(), onset.size());
    if (hasEnd) {
        *out++ = '-';
        out = kernels::CopyShort(out, end.data(), end.size());
        *out++ = ')';
    }
    *out = ' ';
}

void FlushLine(ConversionRun &run, LineTarget &target)
{
    if (run.LineBytesSize > 0)
        finishEncodedLine(run, target);
    if (run.LineBuffer.isEmpty())
        return;
    finishLine(run, target);
    run.LineBuffer.resize(0);
}
