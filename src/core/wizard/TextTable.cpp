// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/wizard/TextTable.h"

#include <algorithm>

namespace {

const QString &emptyText()
{
    static const QString empty;
    return empty;
}

// A column keeps a text a row once it holds this many texts, and more
// than one for every two rows.
constexpr qsizetype ManyTexts = 256;

} // namespace

QString TextTable::cell(int column, int row) const
{
    return cellText(column, row);
}

const QString &TextTable::cellText(int column, int row) const
{
    if (row < 0 || column < 0 || size_t(column) >= m_columns.size())
        return emptyText();
    return m_columns[size_t(column)].at(size_t(row));
}

void TextTable::setCell(int column, int row, const QString &text)
{
    if (row < 0 || column < 0)
        return;
    if (size_t(column) >= m_columns.size())
        m_columns.resize(size_t(column) + 1);
    m_columns[size_t(column)].set(size_t(row), text, size_t(qMax(row + 1, m_rowCount)));
}

const QString &TextTable::Column::at(size_t row) const
{
    if (m_byRow)
        return row < m_texts.size() ? m_texts[row] : emptyText();
    return row < m_ids.size() ? m_repeated.text(int(m_ids[row])) : emptyText();
}

void TextTable::Column::set(size_t row, const QString &text, size_t rowsExpected)
{
    // A column is mostly filled row by row from the top, its rows known:
    // room for all of them at once (twice as many rows as there is room
    // for while they are not known).
    const auto makeRoom = [row, rowsExpected](auto &byRow) {
        if (row < byRow.size())
            return;
        if (byRow.capacity() < rowsExpected)
            byRow.reserve(std::max(rowsExpected, 2 * byRow.capacity()));
        byRow.resize(row + 1);
    };
    if (m_byRow) {
        makeRoom(m_texts);
        m_texts[row] = text;
        return;
    }
    if (m_repeated.isEmpty())
        m_repeated.intern(emptyText());
    makeRoom(m_ids);
    m_ids[row] = quint32(m_repeated.intern(text));
    if (m_repeated.size() >= ManyTexts && 2 * size_t(m_repeated.size()) > m_ids.size())
        keepTextsByRow(rowsExpected);
}

void TextTable::Column::keepTextsByRow(size_t rowsExpected)
{
    m_texts.reserve(std::max(m_ids.size(), rowsExpected));
    for (const quint32 id : m_ids)
        m_texts.push_back(m_repeated.text(int(id)));
    m_ids = {};
    m_repeated = CodeSet();
    m_byRow = true;
}
