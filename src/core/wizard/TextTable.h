// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <vector>

// A rectangular store of text cells addressed by (column, row), both from 0.
// The column and row counts decide what is shown and read; a cell outside
// them keeps its text, so a column hidden by lowering the column count shows
// its old cells again when the count is raised. A cell never written is empty.
class TextTable
{
public:
    int columnCount() const { return m_columnCount; }
    int rowCount() const { return m_rowCount; }
    void setColumnCount(int count) { m_columnCount = count; }
    void setRowCount(int count) { m_rowCount = count; }

    QString cell(int column, int row) const;
    // The same, as the table holds it (an empty text for a cell never written).
    const QString &cellText(int column, int row) const;
    void setCell(int column, int row, const QString &text);

private:
    int m_columnCount = 0;
    int m_rowCount = 0;
    // By column, then row: a table of many rows and few columns costs a
    // text a cell and no more. Grows as cells are written, never shrinks.
    std::vector<std::vector<QString>> m_columns;
};
