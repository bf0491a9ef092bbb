// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/wizard/TextTable.h"

QString TextTable::cell(int column, int row) const
{
    if (row < 0 || column < 0 || size_t(row) >= m_rows.size())
        return {};
    const auto &cells = m_rows[size_t(row)];
    return size_t(column) < cells.size() ? cells[size_t(column)] : QString();
}

void TextTable::setCell(int column, int row, const QString &text)
{
    if (row < 0 || column < 0)
        return;
    if (size_t(row) >= m_rows.size())
        m_rows.resize(size_t(row) + 1);
    auto &cells = m_rows[size_t(row)];
    if (size_t(column) >= cells.size()) {
        // A row is mostly filled cell by cell from the left: room for all
        // its columns at once.
        if (cells.empty())
            cells.reserve(size_t(qMax(column + 1, m_columnCount)));
        cells.resize(size_t(column) + 1);
    }
    cells[size_t(column)] = text;
}
