// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractTableModel>

#include <functional>

class TextTable;

// Shows a core TextTable in a view and writes edits straight back into it.
// A table whose row 0 holds headings shows that row as the horizontal header
// (model row m is table row m + 1); otherwise every row is a model row.
// Only the columns `editable` accepts can be edited or made current.
class TextTableModel : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum class Headings { FirstRow, None };
    using EditableColumn = std::function<bool(int column)>;

    TextTableModel(TextTable &table, Headings headings, EditableColumn editable, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    int columnCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex &index, const QVariant &value, int role = Qt::EditRole) override;
    Qt::ItemFlags flags(const QModelIndex &index) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // The model index of the table's cell (column, row); invalid for a
    // heading cell or a cell outside the shown counts.
    QModelIndex cellIndex(int column, int tableRow) const;
    int tableRow(const QModelIndex &index) const;

    // Puts `text` into the table's cell (column, tableRow) and shows it, as
    // undo and redo do; unlike an edit it sends no cellStored().
    void putCell(int column, int tableRow, const QString &text);

    // Brings the views in line after the table was changed behind the model's
    // back (counts and cells). Columns that stay keep their widths in the views.
    void refresh();

signals:
    // A view stored an edit that changed the cell's text.
    void cellStored(int column, int tableRow, const QString &before, const QString &after);

private:
    int firstRow() const { return m_headings == Headings::FirstRow ? 1 : 0; }
    int shownRows() const;

    TextTable &m_table;
    Headings m_headings;
    EditableColumn m_editable;
    int m_rows = 0; // model rows and columns as last announced to the views
    int m_columns = 0;
};
