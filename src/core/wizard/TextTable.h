// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/app/CodeSet.h"

#include <QString>

#include <unordered_map>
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
    // Appends the text of a cell to `into`.
    void appendCell(int column, int row, QString &into) const;
    void setCell(int column, int row, const QString &text);
    // Rows 1 on of `column` show the texts of `codes` in its order, shared
    // with the set rather than copied: a cell written afterwards holds its
    // own text, and a cell written with the text it shows holds none.
    void showCodes(int column, const CodeSet &codes);

private:
    // The cells of one column by row. While its texts repeat (file names,
    // session values and counts in a table of a session a line), each text
    // is kept once and a row holds its number; once most rows hold texts of
    // their own (codes), a row holds its text. A column that shows a code
    // set holds only the cells written over it, until they are many.
    class Column
    {
    public:
        QString at(size_t row) const;
        void appendTo(size_t row, QString &into) const;
        void set(size_t row, const QString &text, size_t rowsExpected);
        void show(const CodeSet &codes);

    private:
        enum class Kept { Numbered, ByRow, Shown };
        // The rows up to the last one that may hold a text.
        size_t rowsHeld() const;
        // To a text a row, with room for `rowsExpected` rows.
        void keepTextsByRow(size_t rowsExpected);

        Kept m_kept = Kept::Numbered;
        std::vector<QString> m_texts;                  // by row, once ByRow
        std::vector<quint32> m_ids;                    // by row, the id of its text in m_repeated; 0: empty
        CodeSet m_repeated;                            // id 0 the empty text
        CodeSet m_shown;                               // rows 1 on, once Shown
        std::unordered_map<size_t, QString> m_written; // the cells written over them, by row
    };

    int m_columnCount = 0;
    int m_rowCount = 0;
    // By column: a table of many rows and few columns costs at most a text
    // a cell. Grows as cells are written, never shrinks.
    std::vector<Column> m_columns;
};
