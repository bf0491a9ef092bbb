// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/wizard/WizardTables.h"

#include <QObject>
#include <QTableView>
#include <QUndoStack>

#include <functional>

class QModelIndex;
class TextTableModel;

// Undo and redo for the wizard's tables: one step for each cell edit that a
// view stores, and one for each change of the tables as a whole (a
// file-name button, a step of the factor count, a file opened, the edited
// codes cleaned). Each step, undone or redone, shows where it changed the
// tables.
class TableHistory : public QObject
{
    Q_OBJECT
public:
    // `tables` must outlive the history.
    explicit TableHistory(WizardTables &tables, QObject *parent = nullptr);

    QUndoStack &stack() { return m_stack; }

    // Runs `apply`, which changes the tables behind the views' back, and
    // keeps the change as one step; none when the tables stay as they were.
    // `page` is where the change shows.
    void change(int page, const std::function<void()> &apply);
    // An edit of cell (column, tableRow) that `model` has stored; `view`
    // shows the model on `page`.
    void cellStored(int page, QTableView *view, TextTableModel *model, int column, int tableRow, const QString &before,
                    const QString &after);

    // Whether undo or redo is putting the tables back right now.
    bool isRestoring() const { return m_restoring; }

signals:
    // Undo or redo put the tables back as a whole: the views show them again
    // and page `page` comes up.
    void tablesRestored(int page);
    // Undo or redo put back the text of one cell: `page` comes up with the
    // cell current in `view`.
    void cellRestored(int page, QTableView *view, const QModelIndex &index);

private:
    friend class TablesStep;
    friend class CellStep;
    void restore(const WizardTables &tables, int page);

    WizardTables &m_tables;
    QUndoStack m_stack;
    bool m_restoring = false;
};
