// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/wizard/SessionsPanel.h"

#include "core/app/ConversionState.h"
#include "core/wizard/WizardTables.h"
#include "ui/app/ScreenFit.h"
#include "ui/wizard/GridView.h"
#include "ui/wizard/TableHistory.h"
#include "ui/wizard/TextTableModel.h"

#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {

constexpr int NameColumnWidth = 100;  // columns 0 and 1 of the sessions table and the strip
constexpr int LinesColumnWidth = 50;  // column 2
constexpr int FactorColumnWidth = 80; // every factor column

// The factor count: up and down arrows over a box that shows the count and
// cannot be typed in. Every step moves the count by exactly one.
class FactorCountBox : public QSpinBox
{
public:
    explicit FactorCountBox(QWidget *parent)
        : QSpinBox(parent)
    {
        lineEdit()->setReadOnly(true);
        lineEdit()->setObjectName(QStringLiteral("NFactorsEdit"));
    }
    void stepBy(int steps) override { QSpinBox::stepBy(steps > 0 ? 1 : steps < 0 ? -1 : 0); }
};

} // namespace

SessionsPanel::SessionsPanel(WizardTables &tables, const ConversionState &state, QWidget *parent)
    : WizardPanel(1,
                  tr("In the grid below, edit session labels if you wish. If you have factors, edit "
                     "factor names (top grid) and factor level labels (bottom grid)."),
                  parent)
    , m_tables(tables)
    , m_state(state)
{
    m_unitModel = new TextTableModel(
        m_tables.GridUnit, TextTableModel::Headings::FirstRow, [](int column) { return column == 1 || column >= 3; },
        this);
    m_factorNamesModel = new TextTableModel(
        m_tables.GridFactorNames, TextTableModel::Headings::None, [](int column) { return column >= 3; }, this);
    buildControls();
    buildTables();
    addButtonRow();
    // A longer text widens its column as soon as it is stored: an edit, a
    // file-name button, an undo.
    for (const TextTableModel *model : {m_unitModel, m_factorNamesModel})
        connect(model, &QAbstractItemModel::dataChanged, this,
                [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                    fitSessionColumns(topLeft.column(), bottomRight.column());
                });
}

void SessionsPanel::buildControls()
{
    // Two rows of controls keep the page within the window's 600 pixels.
    auto *fileButtons = new QHBoxLayout;
    auto *controls = new QHBoxLayout;
    ButtonFileUnit = new QPushButton(tr("Make file name the session label"), this);
    // Neither button may be the dialog's default: Enter in the table must
    // never relabel every session.
    ButtonFileUnit->setAutoDefault(false);
    ButtonFileUnit->setObjectName(QStringLiteral("ButtonFileUnit"));
    ButtonFileUnitAdd = new QPushButton(tr("Add file name to the session label"), this);
    ButtonFileUnitAdd->setAutoDefault(false);
    ButtonFileUnitAdd->setObjectName(QStringLiteral("ButtonFileUnitAdd"));
    udNFacs = new FactorCountBox(this);
    udNFacs->setObjectName(QStringLiteral("udNFacs"));
    udNFacs->setRange(0, MaxFactors);
    auto *factorsLabel = new QLabel(tr("# factors"), this);
    factorsLabel->setObjectName(QStringLiteral("NFactorsLabel"));
    factorsLabel->setBuddy(udNFacs);
    IgnoreCommentsCB = new QCheckBox(tr("Ignore Comments"), this);
    IgnoreCommentsCB->setObjectName(QStringLiteral("IgnoreCommentsCB"));
    fileButtons->addWidget(ButtonFileUnit);
    fileButtons->addWidget(ButtonFileUnitAdd);
    fileButtons->addStretch();
    controls->addWidget(udNFacs);
    controls->addWidget(factorsLabel);
    controls->addSpacing(24);
    controls->addWidget(IgnoreCommentsCB);
    controls->addStretch();
    pageLayout()->addLayout(fileButtons);
    pageLayout()->addLayout(controls);

    connect(ButtonFileUnit, &QPushButton::clicked, this, &SessionsPanel::ButtonFileUnitClick);
    connect(ButtonFileUnitAdd, &QPushButton::clicked, this, &SessionsPanel::ButtonFileUnitAddClick);
    connect(udNFacs, &QSpinBox::valueChanged, this, &SessionsPanel::udNFacsValueChanged);
    connect(IgnoreCommentsCB, &QCheckBox::clicked, this, &SessionsPanel::IgnoreCommentsCBClick);
}

void SessionsPanel::buildTables()
{
    // The factor-names strip sits directly on top of the sessions table, one
    // row high, and scrolls sideways with it.
    auto *grids = new QVBoxLayout;
    grids->setSpacing(0);
    GridFactorNames = makeTableView(QStringLiteral("GridFactorNames"), m_factorNamesModel);
    GridFactorNames->horizontalHeader()->hide();
    GridFactorNames->setTabWalksRow(true);
    GridFactorNames->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    GridFactorNames->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    GridFactorNames->setFixedHeight(GridFactorNames->verticalHeader()->defaultSectionSize() +
                                    2 * GridFactorNames->frameWidth());
    m_factorNamesViewport = GridFactorNames->viewport();
    m_factorNamesViewport->installEventFilter(this);
    GridUnit = makeTableView(QStringLiteral("GridUnit"), m_unitModel);
    connect(GridUnit->horizontalScrollBar(), &QScrollBar::valueChanged, GridFactorNames->horizontalScrollBar(),
            &QScrollBar::setValue);
    grids->addWidget(GridFactorNames);
    grids->addWidget(GridUnit, 1);
    pageLayout()->addLayout(grids, 1);
}

void SessionsPanel::setUp()
{
    for (QTableView *view : {GridUnit, GridFactorNames}) {
        view->horizontalHeader()->setDefaultSectionSize(FactorColumnWidth);
        view->setColumnWidth(0, NameColumnWidth);
        view->setColumnWidth(1, NameColumnWidth);
        view->setColumnWidth(2, LinesColumnWidth);
    }
    fitSessionColumns(0, m_unitModel->columnCount() - 1);
    GridFactorNames->hide();
}

void SessionsPanel::refresh()
{
    m_unitModel->refresh();
    m_factorNamesModel->refresh();
    // Core code (a session table opened) may have changed the factor count.
    if (udNFacs->value() != m_tables.FactorCount) {
        const int before = udNFacs->value();
        const QSignalBlocker quiet(udNFacs);
        udNFacs->setValue(m_tables.FactorCount);
        showFactorCount(before);
    }
}

void SessionsPanel::commitEdits()
{
    GridUnit->commitEdit();
    GridFactorNames->commitEdit();
}

void SessionsPanel::selectLabel(int row)
{
    const QModelIndex cell = m_unitModel->index(row - 1, WizardTables::LabelColumn);
    GridUnit->setCurrentIndex(cell);
    GridUnit->scrollTo(cell);
    GridUnit->setFocus();
}

// Each press of a file-name button is one step to undo.
void SessionsPanel::ButtonFileUnitClick()
{
    emit aboutToChangeTables();
    history()->change(page(), [this] { MakeFileNameSessionLabel(m_tables); });
    m_unitModel->refresh();
}

void SessionsPanel::ButtonFileUnitAddClick()
{
    emit aboutToChangeTables();
    history()->change(page(), [this] { AddFileNameToSessionLabel(m_tables, m_state.SessionSep); });
    m_unitModel->refresh();
}

void SessionsPanel::IgnoreCommentsCBClick(bool checked)
{
    m_tables.IgnoreComments = checked;
}

// The count box moves one step at a time; should its value ever jump, the
// tables still go through every step in between.
void SessionsPanel::udNFacsValueChanged(int n)
{
    while (m_tables.FactorCount != n) {
        const bool up = n > m_tables.FactorCount;
        const int before = m_tables.FactorCount;
        udNFacsChangingEx(before + (up ? 1 : -1), up ? StepDirection::Up : StepDirection::Down);
        if (m_tables.FactorCount == before)
            break;
    }
}

void SessionsPanel::udNFacsChangingEx(int n, StepDirection direction)
{
    emit aboutToChangeTables();
    bool changed = false;
    history()->change(page(), [&] { changed = ChangeFactorCount(m_tables, n, direction); });
    if (!changed)
        return;
    m_unitModel->refresh();
    showFactorCount(direction == StepDirection::Up ? n - 1 : n);
}

// Shows the strip and the factor columns for the factor count of the
// tables; the columns of factors beyond `before` are new.
void SessionsPanel::showFactorCount(int before)
{
    const int n = m_tables.FactorCount;
    if (n == 0) {
        GridFactorNames->hide();
        return;
    }
    m_factorNamesModel->refresh();
    GridFactorNames->show();
    GridFactorNames->setColumnWidth(0, GridUnit->columnWidth(0));
    GridFactorNames->setColumnWidth(1, GridUnit->columnWidth(1));
    // The strip's own texts ("Edit factor names--->") and a new factor
    // column may need more room than the starting widths give.
    fitSessionColumns(0, 2);
    if (n > before)
        fitSessionColumns(WizardTables::factorColumn(before + 1), WizardTables::factorColumn(n));
    GridFactorNames->setCurrentIndex(m_factorNamesModel->index(0, 3));
    FitWidth();
}

// The starting widths suit the 13-pixel Tahoma the tables were laid out
// for; another font, or longer texts, get the width their heading and cells
// need, up to a limit. The strip and the sessions table keep equal columns,
// and a column is only ever widened here.
void SessionsPanel::fitSessionColumns(int first, int last)
{
    for (int c = first; c <= last && c < m_unitModel->columnCount(); ++c) {
        const int start = c <= 1 ? NameColumnWidth : c == 2 ? LinesColumnWidth : FactorColumnWidth;
        int width = std::max(GridUnit->columnWidth(c), GridUnit->neededWidth(c, start, widestColumn(start)));
        if (c < m_factorNamesModel->columnCount())
            width = std::max(width, GridFactorNames->neededWidth(c, start, widestColumn(start)));
        GridUnit->setColumnWidth(c, width);
        if (c < m_factorNamesModel->columnCount())
            GridFactorNames->setColumnWidth(c, width);
    }
}

void SessionsPanel::FitWidth()
{
    QList<int> widths;
    for (int c = 0; c < m_factorNamesModel->columnCount(); ++c)
        widths << GridFactorNames->columnWidth(c);
    QWidget *dialog = window();
    ResizeToScreen(dialog, QSize(FitWidthFor(widths), dialog->height()));
    MoveOnScreen(dialog, dialog->pos());
}

void SessionsPanel::GridFactorNamesDblClick()
{
    for (int c = 0; c < m_factorNamesModel->columnCount(); ++c)
        GridFactorNames->setColumnWidth(c, GridUnit->columnWidth(c));
}

bool SessionsPanel::eventFilter(QObject *watched, QEvent *event)
{
    // Compares with the kept pointer and never casts `watched`: while the
    // page is being destroyed the viewport may outlive its view.
    if (watched == m_factorNamesViewport && event->type() == QEvent::MouseButtonDblClick)
        GridFactorNamesDblClick();
    return WizardPanel::eventFilter(watched, event);
}
