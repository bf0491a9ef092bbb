// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/wizard/TextTableModel.h"

#include "core/wizard/TextTable.h"

// Shows a TextTable to Qt views: cell texts are read from and written to the table itself, while
// the row and column counts are copies. Code that changes the table's size must therefore call
// refresh(), which brings the copies in line and announces the difference. Edits in a view come
// through setData(), which reports them with cellStored; putCell() writes without that report.
// Table rows and model rows differ by firstRow().
TextTableModel::TextTableModel(TextTable &table, Headings headings, EditableColumn editable, QObject *parent)
    : QAbstractTableModel(parent)
    , m_table(table)
    , m_headings(headings)
    , m_editable(std::move(editable))
    , m_rows(shownRows())
    , m_columns(std::max(0, table.columnCount()))
{
}

int TextTableModel::shownRows() const
{
    // An empty table with firstRow() at 1 would give 0 - 1 = -1 rows; the clamp makes it 0.
    return std::max(0, m_table.rowCount() - firstRow());
}

int TextTableModel::rowCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_rows;
}

int TextTableModel::columnCount(const QModelIndex &parent) const
{
    return parent.isValid() ? 0 : m_columns;
}

int TextTableModel::tableRow(const QModelIndex &index) const
{
    return index.row() + firstRow();
}

QModelIndex TextTableModel::cellIndex(int column, int tableRow) const
{
    return index(tableRow - firstRow(), column);
}

QVariant TextTableModel::data(const QModelIndex &index, int role) const
{
    if (!index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole))
        return {};
    return m_table.cell(index.column(), tableRow(index));
}

bool TextTableModel::setData(const QModelIndex &index, const QVariant &value, int role)
{
    if (!index.isValid() || role != Qt::EditRole || !(flags(index) & Qt::ItemIsEditable))
        return false;
    const QString before = m_table.cell(index.column(), tableRow(index));
    const QString after = value.toString();
    // Accepted as an edit, but with no signal, so no undo step comes of it.
    if (after == before)
        return true;
    m_table.setCell(index.column(), tableRow(index), after);
    emit dataChanged(index, index, {Qt::DisplayRole, Qt::EditRole});
    emit cellStored(index.column(), tableRow(index), before, after);
    return true;
}

void TextTableModel::putCell(int column, int tableRow, const QString &text)
{
    m_table.setCell(column, tableRow, text);
    const QModelIndex shown = cellIndex(column, tableRow);
    // A cell outside the shown rows or columns gives an invalid index; its text is stored all the
    // same, without a signal.
    if (shown.isValid())
        emit dataChanged(shown, shown, {Qt::DisplayRole, Qt::EditRole});
}

Qt::ItemFlags TextTableModel::flags(const QModelIndex &index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    // With no m_editable function set, every column is read-only.
    if (m_editable && m_editable(index.column()))
        return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
    return Qt::ItemIsEnabled;
}

QVariant TextTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Horizontal)
        return m_headings == Headings::FirstRow ? m_table.cell(section, 0) : QVariant();
    return section + firstRow();
}

void TextTableModel::refresh()
{
    const int columns = std::max(0, m_table.columnCount());
    if (columns > m_columns) {
        // From 3 columns to 5, columns 3 to 4 are announced; the count changes between begin and
        // end, as Qt requires.
        beginInsertColumns({}, m_columns, columns - 1);
        m_columns = columns;
        endInsertColumns();
    } else if (columns < m_columns) {
        beginRemoveColumns({}, columns, m_columns - 1);
        m_columns = columns;
        endRemoveColumns();
    }
    const int rows = shownRows();
    if (rows > m_rows) {
        beginInsertRows({}, m_rows, rows - 1);
        m_rows = rows;
        endInsertRows();
    } else if (rows < m_rows) {
        beginRemoveRows({}, rows, m_rows - 1);
        m_rows = rows;
        endRemoveRows();
    }
    // Rows and columns are announced as added or removed at the end, wherever the table really
    // changed, so the headings and cells that remain are reported as changed too.
    if (m_columns > 0) {
        emit headerDataChanged(Qt::Horizontal, 0, m_columns - 1);
        if (m_rows > 0)
            emit dataChanged(index(0, 0), index(m_rows - 1, m_columns - 1), {Qt::DisplayRole, Qt::EditRole});
    }
}
