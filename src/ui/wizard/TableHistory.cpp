// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/wizard/TableHistory.h"

#include "ui/wizard/TextTableModel.h"

#include <QUndoCommand>

namespace {

// Keeps the wizard's undo and redo steps on a QUndoStack: a change of the tables as a whole is
// held as two full copies, a cell edit as two texts. Both kinds are pushed when the change is
// already in the tables, so the redo() that push() itself calls is skipped. Undoing or redoing
// writes straight into the live tables with m_restoring set, which stops cellStored() from
// recording that write as a new step, and a signal tells which page to show.
bool sameTable(const TextTable &a, const TextTable &b)
{
    if (a.columnCount() != b.columnCount() || a.rowCount() != b.rowCount())
        return false;
    // Hidden factor columns too: a step of the factor count writes there.
    const int columns = std::max(a.columnCount(), WizardTables::factorColumn(MaxFactors) + 1);
    for (int row = 0; row < a.rowCount(); ++row)
        for (int column = 0; column < columns; ++column)
            if (a.cell(column, row) != b.cell(column, row))
                return false;
    return true;
}

bool sameTables(const WizardTables &a, const WizardTables &b)
{
    // IgnoreComments is left out, so a change() that touches only that makes no step.
    return a.FactorCount == b.FactorCount && sameTable(a.GridUnit, b.GridUnit) &&
        sameTable(a.GridFactorNames, b.GridFactorNames) && sameTable(a.GridAct, b.GridAct) &&
        sameTable(a.GridBeh, b.GridBeh) && sameTable(a.GridMod, b.GridMod);
}

} // namespace

// The tables before and after a change as a whole.
class TablesStep : public QUndoCommand
{
public:
    TablesStep(TableHistory &history, int page, WizardTables before, WizardTables after)
        : m_history(history)
        , m_page(page)
        , m_before(std::move(before))
        , m_after(std::move(after))
    {
    }
    void undo() override { m_history.restore(m_before, m_page); }
    void redo() override
    {
        // Pushed once the change is made.
        if (std::exchange(m_done, false))
            return;
        m_history.restore(m_after, m_page);
    }

private:
    TableHistory &m_history;
    int m_page;
    WizardTables m_before;
    WizardTables m_after;
    // True until push() has made its own call of redo(); from then on each redo() writes the
    // tables.
    bool m_done = true;
};

// One cell's text before and after an edit.
class CellStep : public QUndoCommand
{
public:
    CellStep(TableHistory &history, int page, QTableView *view, TextTableModel *model, int column, int tableRow,
             QString before, QString after)
        : m_history(history)
        , m_page(page)
        , m_view(view)
        , m_model(model)
        , m_column(column)
        , m_row(tableRow)
        , m_before(std::move(before))
        , m_after(std::move(after))
    {
    }
    void undo() override { put(m_before); }
    void redo() override
    {
        // Pushed once the view has stored the edit.
        if (std::exchange(m_done, false))
            return;
        put(m_after);
    }

private:
    void put(const QString &text)
    {
        m_history.m_restoring = true;
        m_model->putCell(m_column, m_row, text);
        m_history.m_restoring = false;
        // Emitted with the flag already cleared, unlike tablesRestored, which goes out while it is
        // still set.
        emit m_history.cellRestored(m_page, m_view, m_model->cellIndex(m_column, m_row));
    }

    TableHistory &m_history;
    int m_page;
    QTableView *m_view;
    TextTableModel *m_model;
    int m_column;
    // Row in the table, not in the view; put() has the model turn it into an index.
    int m_row;
    QString m_before;
    QString m_after;
    bool m_done = true;
};

TableHistory::TableHistory(WizardTables &tables, QObject *parent)
    : QObject(parent)
    , m_tables(tables)
{
}

void TableHistory::change(int page, const std::function<void()> &apply)
{
    WizardTables before = m_tables;
    apply();
    // Pushing drops the steps that could still be redone, so an `apply` that changes nothing must
    // not push.
    if (!sameTables(before, m_tables))
        m_stack.push(new TablesStep(*this, page, std::move(before), m_tables));
}

void TableHistory::cellStored(int page, QTableView *view, TextTableModel *model, int column, int tableRow,
                              const QString &before, const QString &after)
{
    if (!m_restoring)
        m_stack.push(new CellStep(*this, page, view, model, column, tableRow, before, after));
}

void TableHistory::restore(const WizardTables &tables, int page)
{
    // "Ignore Comments" is a choice of the page, not a table.
    const bool ignoreComments = m_tables.IgnoreComments;
    m_restoring = true;
    // Assigned in place, so that references to these tables stay valid.
    m_tables = tables;
    m_tables.IgnoreComments = ignoreComments;
    emit tablesRestored(page);
    m_restoring = false;
}
