// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/wizard/TextTable.h"

QString TextTable::cell(int column, int row) const
{
    return cellText(column, row);
}

const QString &TextTable::cellText(int column, int row) const
{
    static const QString empty;
    if (row < 0 || column < 0 || size_t(column) >= m_columns.size())
        return empty;
    const auto &cells = m_columns[size_t(column)];
    return size_t(row) < cells.size() ? cells[size_t(row)] : empty;
}

void TextTable::setCell(int column, int row, const QString &text)
{
    if (row < 0 || column < 0)
        return;
    if (size_t(column) >= m_columns.size())
        m_columns.resize(size_t(column) + 1);
    auto &cells = m_columns[size_t(column)];
    if (size_t(row) >= cells.size()) {
        // A column is mostly filled row by row from the top: room for all
        // its rows at once.
        if (cells.empty())
            cells.reserve(size_t(qMax(row + 1, m_rowCount)));
        cells.resize(size_t(row) + 1);
    }
    cells[size_t(row)] = text;
}
