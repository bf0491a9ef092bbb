// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/writer/LineAssembly.h"

#include "core/app/Log.h"
#include "core/kernels/ShortCopy.h"
#include "core/reading/AnsiCodePage.h"

// Packs items into lines of limited length and hands each finished line to the target as bytes.
// addItem() and addEvent() add up an item's characters and bytes, then itemRoom() keeps it on the
// current line or first sends that line off through finishLine(). Characters decide where a line
// breaks, bytes how much buffer is needed. flushLine() must follow the last item, or the
// unfinished line stays in the buffer.
void LineAssembler::finishLine()
{
    const QByteArrayView line(m_bytes.constData(), m_size);
    m_target->appendLine(line);
    if (m_echo)
        m_echo->append(CodePage::ansi().decode(line));
    m_size = 0;
    m_units = 0;
}

char *LineAssembler::itemRoom(qsizetype units, qsizetype bytes)
{
    qsizetype at = m_size;
    // The 1 is the joining blank: with a maximum of 80 and 70 characters held, an item of 9 fits
    // and one of 10 starts a new line.
    if (at > 0 && m_units + 1 + units > m_maxLength) {
        finishLine();
        at = 0;
    }
    const qsizetype blank = at > 0 ? 1 : 0;
    m_size = at + blank + bytes;
    if (m_bytes.size() < m_size)
        m_bytes.resize(qMax(m_size, 2 * m_bytes.size()));
    // Taken after the resize, which may move the buffer.
    char *out = m_bytes.data() + at;
    if (blank)
        *out++ = ' ';
    m_units += blank + units;
    return out;
}

void LineAssembler::addItem(std::initializer_list<ItemPiece> pieces)
{
    qsizetype units = 0;
    qsizetype bytes = 0;
    for (const ItemPiece &piece : pieces) {
        units += piece.units;
        bytes += piece.encoded ? piece.bytes.size() : piece.text.size();
    }
    char *out = itemRoom(units, bytes);
    for (const ItemPiece &piece : pieces) {
        if (piece.encoded) {
            out = kernels::CopyShort(out, piece.bytes.data(), piece.bytes.size());
        } else {
            for (QChar c : piece.text)
                *out++ = char(c.unicode());
        }
    }
}

void LineAssembler::addEvent(qsizetype codeUnits, QByteArrayView code, QByteArrayView onset, QByteArrayView end,
                             bool hasEnd)
{
    // code "," onset, then "-" end ")" for a state, then " ".
    const qsizetype times = onset.size() + (hasEnd ? end.size() + 2 : 0) + 2;
    // Times are ASCII, so one count serves as characters and bytes: "12.5" to "14.0" adds 4 + 6 +
    // 2 = 12.
    char *out = itemRoom(codeUnits + times, code.size() + times);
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

void LineAssembler::writeLine(QStringView text)
{
    flushLine();
    if (text.isEmpty())
        return;
    const QByteArray bytes = EncodeOutputText(text);
    m_target->appendLine(bytes);
    if (m_echo)
        m_echo->append(CodePage::ansi().decode(bytes));
}

void LineAssembler::flushLine()
{
    if (m_size > 0)
        finishLine();
}

void LineAssembler::clear()
{
    // Releases the buffer, which finishLine() keeps.
    m_bytes = QByteArray();
    m_size = 0;
    m_units = 0;
}
