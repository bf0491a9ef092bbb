// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QWidget>

class GridView;
class QPushButton;
class QVBoxLayout;
class TableHistory;
class TextTableModel;

// What every page of the wizard has: its help text at the top, its controls
// and tables below, and a row of Cancel, Back, Next, Preview and Convert at
// the bottom. The pages edit; the dialog leads from page to page through the
// buttons and converts.
class WizardPanel : public QWidget
{
    Q_OBJECT
public:
    struct Buttons
    {
        QPushButton *cancel = nullptr;
        QPushButton *back = nullptr;
        QPushButton *next = nullptr;
        QPushButton *preview = nullptr;
        QPushButton *finish = nullptr;
    };

    // 1 to 4.
    int page() const { return m_page; }
    const Buttons &buttons() const { return m_buttons; }
    // The table the page is for: page 1's sessions, or the page's codes.
    virtual GridView *mainTable() const = 0;
    // Gives the main table the focus, on its current cell or, when it has
    // none yet, on its first cell that can be edited; a table with nothing
    // to edit is left alone.
    void focusMainTable();
    // Where the page's changes of the tables go, to be undone; set before
    // the first edit.
    void useHistory(TableHistory *history) { m_history = history; }

protected:
    // The panel is named "Panel<page>" and its help label "Help<page>".
    WizardPanel(int page, const QString &help, QWidget *parent);

    QVBoxLayout *pageLayout() const { return m_layout; }
    // A table of the page over `model`, with the settings all wizard tables
    // share; the caller places it. Every edit it stores becomes a step of
    // the history.
    GridView *makeTableView(const QString &objectName, TextTableModel *model);
    TableHistory *history() const { return m_history; }
    // Puts the button row under what the page has built. Each page calls it
    // last, so that the buttons also come last in the order Tab walks.
    void addButtonRow();

    // The widest a column grows to show its texts whole; longer texts are
    // cut and show in full as the cell's tooltip.
    static int widestColumn(int startWidth);

private:
    int m_page;
    QVBoxLayout *m_layout = nullptr;
    Buttons m_buttons;
    TableHistory *m_history = nullptr;
};
