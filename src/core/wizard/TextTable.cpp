// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/wizard/TextTable.h"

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
    if (m_byRow) {
        if (row >= m_texts.size())
            m_texts.resize(row + 1);
        m_texts[row] = text;
        return;
    }
    if (m_repeated.isEmpty())
        m_repeated.intern(emptyText());
    if (row >= m_ids.size()) {
        // A column is mostly filled row by row from the top: room for all
        // its rows at once.
        if (m_ids.empty())
            m_ids.reserve(rowsExpected);
        m_ids.resize(row + 1, 0);
    }
    m_ids[row] = quint32(m_repeated.intern(text));
    if (m_repeated.size() >= ManyTexts && 2 * size_t(m_repeated.size()) > m_ids.size())
        keepTextsByRow();
}

void TextTable::Column::keepTextsByRow()
{
    m_texts.reserve(m_ids.capacity());
    for (const quint32 id : m_ids)
        m_texts.push_back(m_repeated.text(int(id)));
    m_ids = {};
    m_repeated = CodeSet();
    m_byRow = true;
}
