// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/wizard/TextTable.h"

#include <algorithm>
#include <utility>

namespace {

// A column keeps a text a row once it holds this many texts, and more
// than one for every two rows.
constexpr qsizetype ManyTexts = 256;

} // namespace

// The row and column counts are not consulted, so hidden cells can still be read. Negative numbers
// are turned away before the casts to size_t, which would make huge indexes of them. A column
// beyond m_columns was never written and reads as empty.
QString TextTable::cell(int column, int row) const
{
    if (row < 0 || column < 0 || size_t(column) >= m_columns.size())
        return QString();
    return m_columns[size_t(column)].at(size_t(row));
}

void TextTable::appendCell(int column, int row, QString &into) const
{
    if (row >= 0 && column >= 0 && size_t(column) < m_columns.size())
        m_columns[size_t(column)].appendTo(size_t(row), into);
}

void TextTable::setCell(int column, int row, const QString &text)
{
    if (row < 0 || column < 0)
        return;
    if (size_t(column) >= m_columns.size())
        m_columns.resize(size_t(column) + 1);
    // The last argument only guides how much room is reserved, so setting the row count before
    // filling saves reallocations. Writing a cell does not raise either count.
    m_columns[size_t(column)].set(size_t(row), text, size_t(qMax(row + 1, m_rowCount)));
}

void TextTable::showCodes(int column, const CodeSet &codes)
{
    if (column < 0)
        return;
    if (size_t(column) >= m_columns.size())
        m_columns.resize(size_t(column) + 1);
    m_columns[size_t(column)].show(codes);
}

QString TextTable::Column::at(size_t row) const
{
    switch (m_kept) {
    case Kept::ByRow:
        return row < m_texts.size() ? m_texts[row] : QString();
    case Kept::Numbered:
        return row < m_ids.size() ? m_repeated.text(int(m_ids[row])) : QString();
    case Kept::Shown:
        break;
    }
    // A written cell wins even when its text is empty, so a cleared code stays cleared instead of
    // showing the set's text again.
    if (const auto written = m_written.find(row); written != m_written.end())
        return written->second;
    // Row 0 is left for the heading, so row r shows entry r - 1.
    return row >= 1 && qsizetype(row) <= m_shown.size() ? m_shown.at(qsizetype(row) - 1) : QString();
}

// Must pick the text by the same rules as at(), or the two would disagree about a cell.
void TextTable::Column::appendTo(size_t row, QString &into) const
{
    switch (m_kept) {
    case Kept::ByRow:
        if (row < m_texts.size())
            into.append(QStringView(m_texts[row]));
        return;
    case Kept::Numbered:
        if (row < m_ids.size())
            m_repeated.appendText(int(m_ids[row]), into);
        return;
    case Kept::Shown:
        break;
    }
    if (const auto written = m_written.find(row); written != m_written.end())
        into.append(QStringView(written->second));
    else if (row >= 1 && qsizetype(row) <= m_shown.size())
        m_shown.appendText(m_shown.idAt(qsizetype(row) - 1), into);
}

size_t TextTable::Column::rowsHeld() const
{
    switch (m_kept) {
    case Kept::ByRow:
        return m_texts.size();
    case Kept::Numbered:
        return m_ids.size();
    case Kept::Shown:
        break;
    }
    // A set of 3 codes covers rows 0 to 3; a cell written at row 6 raises the result to 7.
    size_t rows = size_t(m_shown.size()) + 1;
    for (const auto &[row, text] : m_written)
        rows = std::max(rows, row + 1);
    return rows;
}

void TextTable::Column::set(size_t row, const QString &text, size_t rowsExpected)
{
    // Only cells that differ from the shown code take an entry. For 3000 codes the column changes
    // to a text a row at the 376th entry (8 * 376 = 3008); for 1000 codes it does so at the 256th,
    // as ManyTexts is the lower limit.
    if (m_kept == Kept::Shown) {
        if (row >= 1 && qsizetype(row) <= m_shown.size() && text == m_shown.at(qsizetype(row) - 1))
            m_written.erase(row);
        else
            m_written[row] = text;
        // Once many rows hold texts of their own, a text a row costs less.
        if (qsizetype(m_written.size()) >= ManyTexts && 8 * qsizetype(m_written.size()) > m_shown.size())
            keepTextsByRow(std::max(rowsExpected, rowsHeld()));
        return;
    }
    // A column is mostly filled row by row from the top, its rows known:
    // room for all of them at once (twice as many rows as there is room
    // for while they are not known).
    const auto makeRoom = [row, rowsExpected](auto &byRow) {
        if (row < byRow.size())
            return;
        // While the row count is unknown, rowsExpected grows by one with each row; doubling avoids
        // a reallocation for every one of them.
        if (byRow.capacity() < rowsExpected)
            byRow.reserve(std::max(rowsExpected, 2 * byRow.capacity()));
        byRow.resize(row + 1);
    };
    if (m_kept == Kept::ByRow) {
        makeRoom(m_texts);
        m_texts[row] = text;
        return;
    }
    // The empty text must be interned first to get id 0, because makeRoom fills skipped rows with
    // 0 and they have to read as empty.
    if (m_repeated.isEmpty())
        m_repeated.intern(QStringView());
    makeRoom(m_ids);
    m_ids[row] = quint32(m_repeated.intern(text));
    // With 256 different texts, the empty one included, 511 rows are changed over (512 > 511) and
    // 512 rows are not. The new id is already stored, so the change carries it along.
    if (m_repeated.size() >= ManyTexts && 2 * size_t(m_repeated.size()) > m_ids.size())
        keepTextsByRow(rowsExpected);
}

void TextTable::Column::show(const CodeSet &codes)
{
    // The cells already written stay as they are.
    std::unordered_map<size_t, QString> written;
    // The texts are read through at() before the stores are emptied. Empty cells are not saved, so
    // those rows will show their code.
    const size_t rows = rowsHeld();
    for (size_t row = 0; row < rows; ++row)
        if (QString text = at(row); !text.isEmpty())
            written.emplace(row, std::move(text));
    m_texts = {};
    m_ids = {};
    m_repeated = CodeSet();
    m_written.clear();
    m_shown = codes;
    m_kept = Kept::Shown;
    // Going through set() drops a saved text that equals the code now shown in its row. If many
    // differ, set() may change the column to ByRow midway, and the remaining texts are then stored
    // that way.
    for (const auto &[row, text] : written)
        set(row, text, 0);
}

void TextTable::Column::keepTextsByRow(size_t rowsExpected)
{
    const size_t rows = rowsHeld();
    std::vector<QString> texts;
    texts.reserve(std::max(rows, rowsExpected));
    // at() reads by the current m_kept, so all texts are gathered before the old stores are
    // cleared and m_kept changes. Afterwards only show() takes the column out of ByRow.
    for (size_t row = 0; row < rows; ++row)
        texts.push_back(at(row));
    m_texts = std::move(texts);
    m_ids = {};
    m_repeated = CodeSet();
    m_shown = CodeSet();
    m_written.clear();
    m_kept = Kept::ByRow;
}
