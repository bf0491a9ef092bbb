#include "core/writer/LineAssembly.h"

#include "core/app/ConversionState.h"
#include "core/app/Log.h"
#include "core/app/Text.h"
#include "core/reading/AnsiCodePage.h"

#include <cstring>

namespace {

void finishLine(ConversionRun &run, LineTarget &target)
{
    target.appendLine(run.LineBuffer);
    if (run.EchoLines)
        run.log.append(run.LineBuffer);
}

void finishEncodedLine(ConversionRun &run, LineTarget &target)
{
    target.appendEncodedLine(run.LineBytes);
    if (run.EchoLines)
        run.log.append(CodePage::ansi().decode(run.LineBytes));
    run.LineBytes.resize(0);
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

void AddEncodedItem(ConversionRun &run, std::initializer_list<ItemPiece> pieces, LineTarget &target)
{
    qsizetype units = 0;
    qsizetype bytes = 0;
    for (const ItemPiece &piece : pieces) {
        units += piece.units;
        bytes += piece.encoded ? piece.bytes.size() : piece.text.size();
    }
    if (!run.LineBytes.isEmpty()) {
        if (run.LineUnits + 1 + units > run.MaxLineLength) {
            finishEncodedLine(run, target);
        } else {
            run.LineBytes.append(' ');
            ++run.LineUnits;
        }
    }
    const qsizetype at = run.LineBytes.size();
    run.LineBytes.resize(at + bytes);
    char *out = run.LineBytes.data() + at;
    for (const ItemPiece &piece : pieces) {
        if (piece.encoded) {
            out = CopyShort(out, piece.bytes.data(), piece.bytes.size());
        } else {
            for (QChar c : piece.text)
                *out++ = char(c.unicode());
        }
    }
    run.LineUnits += units;
}

void FlushLine(ConversionRun &run, LineTarget &target)
{
    if (!run.LineBytes.isEmpty())
        finishEncodedLine(run, target);
    if (run.LineBuffer.isEmpty())
        return;
    finishLine(run, target);
    run.LineBuffer.resize(0);
}
