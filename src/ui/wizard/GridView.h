// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QTableView>

// A table of the wizard, edited as in a spreadsheet:
// - keys typed on the current cell replace its text; F2, Enter or a
//   double-click open it with the caret at the end of its text; a single
//   click only makes a cell current, so no delayed edit can ever reset an
//   editor that keys have already opened;
// - Enter in an open cell stores it and moves down; Escape puts the old
//   text back;
// - the arrow keys move between cells that can be edited; Tab and Shift+Tab
//   leave the table for the next and previous control, unless Tab walks the
//   row (setTabWalksRow): then they move between the row's editable cells
//   and leave the table only past its last (first) one;
// - while the focus is elsewhere, the current cell is drawn in a pale
//   tint, so that it cannot be taken for the cell that keys go to;
// - cells that cannot be edited never become current, and a table without
//   any cell to edit takes no keyboard focus;
// - a cell or heading whose text is cut shows the whole text as its tooltip.
class GridView : public QTableView
{
    Q_OBJECT
public:
    explicit GridView(QWidget *parent = nullptr);
    ~GridView() override;

    void setModel(QAbstractItemModel *model) override;
    // As the table's, but the first column stays in view whenever the
    // cell shows beside the columns before it, whole or at least a column's
    // usual width of it: a wide cell of a later column is shown from its
    // start, not the columns before it cut.
    void scrollTo(const QModelIndex &index, ScrollHint hint = EnsureVisible) override;

    // For a table of one row, such as the factor-names strip.
    void setTabWalksRow(bool walks) { m_tabWalksRow = walks; }

    // Ends a cell edit in progress, storing its text.
    void commitEdit();
    // The first cell that can be edited, row by row; invalid when none can.
    QModelIndex firstEditable() const;

    // Widens `column` to what its heading and cells need, from `startWidth`
    // up to `limit`, and returns the width it needs (also when another
    // table decides the width, as for the factor-names strip).
    int neededWidth(int column, int startWidth, int limit) const;

protected:
    bool edit(const QModelIndex &index, EditTrigger trigger, QEvent *event) override;
    bool focusNextPrevChild(bool next) override;
    void initViewItemOption(QStyleOptionViewItem *option) const override;
    void focusInEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint) override;
    bool viewportEvent(QEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    bool isEditable(const QModelIndex &index) const;
    // The first editable cell from `index` on, walking by `columnStep`
    // along the row (wrapping to the next or previous row when `wrap`).
    QModelIndex editableFrom(QModelIndex index, int columnStep, bool wrap) const;
    void openEditor(bool replaceText, QKeyEvent *firstKey);
    void updateFocusPolicy();
    bool isCut(const QString &text, int width) const;
    // Whether the keyboard focus is on the table or on its open editor.
    bool hasFocusWithin() const;

    bool m_tabWalksRow = false;
    // Draws the current cell anew as the focus comes or goes; cut before the
    // view is taken apart (its base still moves the focus on the way).
    QMetaObject::Connection m_focusWatch;
};
