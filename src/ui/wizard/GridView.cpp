// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/wizard/GridView.h"

#include <QApplication>
#include <QHeaderView>
#include <QHelpEvent>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStyle>
#include <QToolTip>

GridView::GridView(QWidget *parent)
    : QTableView(parent)
{
    // Only a double-click and F2 open an editor by themselves; typed keys
    // and Enter are handled in keyPressEvent. A click on the current cell
    // opens nothing: its delayed edit used to reset an editor that the
    // first typed keys had opened, and those keys were lost.
    setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    setTabKeyNavigation(false);
    setSelectionMode(QAbstractItemView::SingleSelection);
    horizontalHeader()->viewport()->installEventFilter(this);
    // The current cell is drawn anew in its focused or unfocused style
    // whenever the focus comes to the table or its editor, or leaves them.
    m_focusWatch = connect(qApp, &QApplication::focusChanged, this, [this](QWidget *old, QWidget *now) {
        const auto within = [this](QWidget *w) { return w && (w == this || isAncestorOf(w)); };
        if (within(old) != within(now))
            viewport()->update();
    });
}

GridView::~GridView()
{
    disconnect(m_focusWatch);
}

void GridView::setModel(QAbstractItemModel *model)
{
    QTableView::setModel(model);
    for (auto signal : {&QAbstractItemModel::rowsInserted, &QAbstractItemModel::rowsRemoved,
                        &QAbstractItemModel::columnsInserted, &QAbstractItemModel::columnsRemoved})
        connect(model, signal, this, &GridView::updateFocusPolicy);
    connect(model, &QAbstractItemModel::modelReset, this, &GridView::updateFocusPolicy);
    updateFocusPolicy();
}

bool GridView::isEditable(const QModelIndex &index) const
{
    return index.isValid() && (index.flags() & Qt::ItemIsEditable);
}

void GridView::updateFocusPolicy()
{
    bool anyEditable = false;
    if (model() && model()->rowCount() > 0) {
        for (int c = 0; c < model()->columnCount() && !anyEditable; ++c)
            anyEditable = isEditable(model()->index(0, c));
    }
    setFocusPolicy(anyEditable ? Qt::StrongFocus : Qt::NoFocus);
}

void GridView::commitEdit()
{
    if (state() != EditingState)
        return;
    if (QWidget *editor = indexWidget(currentIndex())) {
        commitData(editor);
        QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
}

bool GridView::edit(const QModelIndex &index, EditTrigger trigger, QEvent *event)
{
    const bool wasOpen = indexWidget(index) != nullptr;
    if (!QTableView::edit(index, trigger, event))
        return false;
    // A double-click or F2 opens the cell to change its text, not to
    // replace it.
    if (!wasOpen && (trigger == DoubleClicked || trigger == EditKeyPressed)) {
        if (auto *editor = qobject_cast<QLineEdit *>(indexWidget(index)))
            editor->end(false);
    }
    return true;
}

bool GridView::hasFocusWithin() const
{
    const QWidget *focus = QApplication::focusWidget();
    return focus && (focus == this || isAncestorOf(focus));
}

// Without the focus, the selected current cell takes the inactive colours,
// which are a pale tint of the selection colour under the cell's own text.
void GridView::initViewItemOption(QStyleOptionViewItem *option) const
{
    QTableView::initViewItemOption(option);
    if (hasFocusWithin() && isActiveWindow())
        return;
    option->state &= ~QStyle::State_Active;
    const QColor base = option->palette.color(QPalette::Active, QPalette::Base);
    const QColor highlight = option->palette.color(QPalette::Active, QPalette::Highlight);
    const auto mix = [](int a, int b) { return (3 * a + b) / 4; };
    const QColor pale(mix(base.red(), highlight.red()), mix(base.green(), highlight.green()),
                      mix(base.blue(), highlight.blue()));
    option->palette.setColor(QPalette::Inactive, QPalette::Highlight, pale);
    option->palette.setColor(QPalette::Inactive, QPalette::HighlightedText,
                             option->palette.color(QPalette::Active, QPalette::Text));
}

// Tab and Shift+Tab, from the table or from its open editor (see
// closeEditor), in a table whose row they walk.
bool GridView::focusNextPrevChild(bool next)
{
    if (m_tabWalksRow && model() && currentIndex().isValid()) {
        const int step = next ? 1 : -1;
        const QModelIndex current = currentIndex();
        const QModelIndex found = editableFrom(model()->index(current.row(), current.column() + step), step, false);
        if (found.isValid()) {
            setCurrentIndex(found);
            if (!hasFocus())
                setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    return QTableView::focusNextPrevChild(next);
}

void GridView::focusInEvent(QFocusEvent *event)
{
    QTableView::focusInEvent(event);
    // Tab into a table whose row it walks starts at the row's first cell,
    // Shift+Tab at its last.
    if (m_tabWalksRow && model() &&
        (event->reason() == Qt::TabFocusReason || event->reason() == Qt::BacktabFocusReason)) {
        const bool back = event->reason() == Qt::BacktabFocusReason;
        const int row = std::max(0, currentIndex().row());
        const QModelIndex end = model()->index(row, back ? model()->columnCount() - 1 : 0);
        const QModelIndex found = editableFrom(end, back ? -1 : 1, false);
        if (found.isValid())
            setCurrentIndex(found);
        return;
    }
    // Arriving by the keyboard, the first cell that can be edited becomes
    // current when no cell is.
    if (event->reason() != Qt::MouseFocusReason && !isEditable(currentIndex()) && model()) {
        const QModelIndex first = editableFrom(model()->index(0, 0), 1, true);
        if (first.isValid())
            setCurrentIndex(first);
    }
}

void GridView::openEditor(bool replaceText, QKeyEvent *firstKey)
{
    const QModelIndex index = currentIndex();
    if (!isEditable(index) || !edit(index, AllEditTriggers, nullptr))
        return;
    auto *editor = qobject_cast<QLineEdit *>(indexWidget(index));
    if (!editor)
        return;
    if (replaceText)
        editor->clear();
    else
        editor->end(false);
    if (firstKey)
        QApplication::sendEvent(editor, firstKey);
}

// A key that types a character: printable text without Ctrl, Alt or Meta,
// or with Ctrl and Alt together (AltGr on some systems, for "@" or "{").
static bool typesText(const QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const bool control = modifiers.testFlag(Qt::ControlModifier);
    const bool alt = modifiers.testFlag(Qt::AltModifier);
    return !event->text().isEmpty() && event->text().at(0).isPrint() && control == alt &&
        !modifiers.testFlag(Qt::MetaModifier);
}

void GridView::keyPressEvent(QKeyEvent *event)
{
    if (state() != EditingState) {
        const Qt::KeyboardModifiers modifiers = event->modifiers() & ~(Qt::KeypadModifier | Qt::ShiftModifier);
        const int key = event->key();
        if ((key == Qt::Key_F2 || key == Qt::Key_Return || key == Qt::Key_Enter) && modifiers == Qt::NoModifier) {
            if (isEditable(currentIndex())) {
                openEditor(false, nullptr);
                event->accept();
                return;
            }
        } else if (typesText(event)) {
            if (isEditable(currentIndex())) {
                openEditor(true, event);
                event->accept();
                return;
            }
        }
    }
    QTableView::keyPressEvent(event);
}

// A character composed by an input method (a dead key and a letter, say)
// opens the current cell like a typed key.
void GridView::inputMethodEvent(QInputMethodEvent *event)
{
    if (state() != EditingState && !event->commitString().isEmpty() && isEditable(currentIndex())) {
        openEditor(true, nullptr);
        if (QWidget *editor = indexWidget(currentIndex())) {
            QApplication::sendEvent(editor, event);
            return;
        }
    }
    QTableView::inputMethodEvent(event);
}

void GridView::mousePressEvent(QMouseEvent *event)
{
    const QModelIndex index = indexAt(event->position().toPoint());
    if (index.isValid() && !isEditable(index)) {
        // The cell cannot become current; the press still ends an edit
        // elsewhere in the table, as focus leaves its editor.
        if (focusPolicy() != Qt::NoFocus)
            setFocus(Qt::MouseFocusReason);
        event->accept();
        return;
    }
    QTableView::mousePressEvent(event);
}

QModelIndex GridView::firstEditable() const
{
    return model() ? editableFrom(model()->index(0, 0), 1, true) : QModelIndex();
}

QModelIndex GridView::editableFrom(QModelIndex index, int columnStep, bool wrap) const
{
    if (!model())
        return {};
    const int rows = model()->rowCount();
    const int columns = model()->columnCount();
    int row = index.row();
    int column = index.column();
    for (int tries = 0; tries < rows * columns + 1; ++tries) {
        if (row < 0 || row >= rows)
            return {};
        if (column < 0 || column >= columns) {
            if (!wrap)
                return {};
            row += columnStep;
            column = columnStep > 0 ? 0 : columns - 1;
            continue;
        }
        const QModelIndex candidate = model()->index(row, column);
        if (isEditable(candidate) && !isColumnHidden(column) && !isRowHidden(row))
            return candidate;
        column += columnStep;
    }
    return {};
}

QModelIndex GridView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    const QModelIndex current = currentIndex();
    const QModelIndex moved = QTableView::moveCursor(action, modifiers);
    if (!moved.isValid() || isEditable(moved))
        return moved;
    QModelIndex found;
    // Along the row, on in the direction of the move: Home lands on the
    // first editable cell, End on the last.
    switch (action) {
    case MoveLeft:
    case MoveEnd:
        found = editableFrom(moved, -1, false);
        break;
    case MoveRight:
    case MoveHome:
        found = editableFrom(moved, 1, false);
        break;
    case MoveNext:
    case MovePrevious:
        found = editableFrom(moved, action == MoveNext ? 1 : -1, true);
        break;
    default:
        // Up and down keep the column, which is editable when the current
        // cell is; from no current cell, take the first editable one.
        if (current.isValid())
            found = model()->index(moved.row(), current.column());
        else
            found = editableFrom(model()->index(moved.row(), 0), 1, true);
        break;
    }
    return isEditable(found) ? found : current;
}

void GridView::closeEditor(QWidget *editor, QAbstractItemDelegate::EndEditHint hint)
{
    switch (hint) {
    case QAbstractItemDelegate::EditNextItem:
    case QAbstractItemDelegate::EditPreviousItem:
        // Tab in an open cell stores it and leaves the table.
        QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
        focusNextPrevChild(hint == QAbstractItemDelegate::EditNextItem);
        return;
    case QAbstractItemDelegate::SubmitModelCache: {
        // Enter stores the cell and moves down, as in a spreadsheet.
        QTableView::closeEditor(editor, hint);
        const QModelIndex below = model()->index(currentIndex().row() + 1, currentIndex().column());
        if (isEditable(below))
            setCurrentIndex(below);
        return;
    }
    default:
        QTableView::closeEditor(editor, hint);
    }
}

bool GridView::isCut(const QString &text, int width) const
{
    // The margins a cell keeps on either side of its text.
    const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
    return fontMetrics().horizontalAdvance(text) + 2 * margin > width;
}

bool GridView::viewportEvent(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const QModelIndex index = indexAt(help->pos());
        const QString text = index.data(Qt::DisplayRole).toString();
        if (index.isValid() && isCut(text, visualRect(index).width()))
            QToolTip::showText(help->globalPos(), text, viewport(), visualRect(index));
        else
            QToolTip::hideText();
        return true;
    }
    return QTableView::viewportEvent(event);
}

bool GridView::eventFilter(QObject *watched, QEvent *event)
{
    if (event->type() == QEvent::ToolTip && watched == horizontalHeader()->viewport()) {
        auto *help = static_cast<QHelpEvent *>(event);
        QHeaderView *header = horizontalHeader();
        const int section = header->logicalIndexAt(help->pos());
        const QString text = model() ? model()->headerData(section, Qt::Horizontal).toString() : QString();
        if (section >= 0 && header->sectionSizeHint(section) > header->sectionSize(section))
            QToolTip::showText(help->globalPos(), text, header->viewport());
        else
            QToolTip::hideText();
        return true;
    }
    return QTableView::eventFilter(watched, event);
}

int GridView::neededWidth(int column, int startWidth, int limit) const
{
    int needed = sizeHintForColumn(column);
    if (!horizontalHeader()->isHidden())
        needed = std::max(needed, horizontalHeader()->sectionSizeHint(column));
    return std::clamp(needed, startWidth, std::max(startWidth, limit));
}

void GridView::scrollTo(const QModelIndex &index, ScrollHint hint)
{
    QTableView::scrollTo(index, hint);
    if (!index.isValid())
        return;
    // Beside the columns before it, the cell must show all of itself or at
    // least a column's usual width: a few pixels of it are not the cell in
    // hand shown.
    const QHeaderView *header = horizontalHeader();
    const int shown = viewport()->width() - header->sectionPosition(index.column());
    if (shown >= std::min(header->sectionSize(index.column()), header->defaultSectionSize()))
        horizontalScrollBar()->setValue(horizontalScrollBar()->minimum());
}
