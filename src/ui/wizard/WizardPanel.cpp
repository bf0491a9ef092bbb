// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/wizard/WizardPanel.h"

#include "ui/wizard/GridView.h"
#include "ui/wizard/TableHistory.h"
#include "ui/wizard/TextTableModel.h"

#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

// Builds the frame the wizard's pages share, stacked in one vertical layout in the order things
// are added: the help label here, then whatever the derived page adds, then the button row. Edits
// stored in a page's table travel from the model's signal through the panel to the history, tagged
// with the page number.
WizardPanel::WizardPanel(int page, const QString &help, QWidget *parent)
    : QWidget(parent)
    , m_page(page)
{
    setObjectName(QStringLiteral("Panel%1").arg(page));
    m_layout = new QVBoxLayout(this);
    m_layout->setContentsMargins(0, 0, 0, 0);
    auto *helpLabel = new QLabel(help, this);
    helpLabel->setObjectName(QStringLiteral("Help%1").arg(page));
    helpLabel->setWordWrap(true);
    m_layout->addWidget(helpLabel);
}

GridView *WizardPanel::makeTableView(const QString &objectName, TextTableModel *model)
{
    auto *view = new GridView(this);
    connect(model, &TextTableModel::cellStored, this,
            [this, view, model](int column, int row, const QString &before, const QString &after) {
                // m_history is read when an edit arrives, not when the table is made, so a page
                // may build its tables before useHistory() is called; until then edits go
                // unrecorded.
                if (m_history)
                    m_history->cellStored(m_page, view, model, column, row, before, after);
            });
    view->setObjectName(objectName);
    view->setModel(model);
    view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    view->horizontalHeader()->setStretchLastSection(false);
    view->horizontalHeader()->setHighlightSections(false);
    return view;
}

void WizardPanel::focusMainTable()
{
    GridView *table = mainTable();
    if (!table || table->focusPolicy() == Qt::NoFocus)
        return;
    const QModelIndex current = table->currentIndex();
    // A current cell that can't be edited counts as none and is replaced too.
    if (!current.isValid() || !(current.flags() & Qt::ItemIsEditable))
        table->setCurrentIndex(table->firstEditable());
    table->setFocus(Qt::OtherFocusReason);
}

void WizardPanel::addButtonRow()
{
    auto *row = new QHBoxLayout;
    auto makeButton = [&](const QString &name, const QString &text) {
        auto *button = new QPushButton(text, this);
        button->setObjectName(name + QString::number(m_page));
        // Inside a dialog push buttons are auto-default unless told otherwise, and Enter could
        // then press one of them.
        button->setAutoDefault(false);
        row->addWidget(button);
        return button;
    };
    row->addStretch();
    m_buttons.cancel = makeButton(QStringLiteral("Cancel"), tr("&Cancel"));
    m_buttons.back = makeButton(QStringLiteral("Back"), tr("&Back"));
    m_buttons.next = makeButton(QStringLiteral("Next"), tr("&Next"));
    m_buttons.preview = makeButton(QStringLiteral("Preview"), tr("&Preview..."));
    m_buttons.finish = makeButton(QStringLiteral("Finish"), tr("C&onvert"));
    m_layout->addLayout(row);
}

int WizardPanel::widestColumn(int startWidth)
{
    // At least 240 pixels: a start width of 60 gives 240, one of 100 gives 300.
    return std::max(3 * startWidth, 240);
}
