// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/wizard/CodesPanel.h"

#include "core/app/Constants.h"
#include "core/app/ConversionState.h"
#include "ui/wizard/GridView.h"
#include "ui/wizard/TextTableModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QVBoxLayout>

namespace {

// Builds a wizard page around one code table, with the codes as found in column 0 and the edited
// ones in column 1. The kind of code selects the table, the page number, the help text and the
// widget names. Edits go through the table model, whose change signal widens the columns, while
// the option controls write straight to the shared ConversionState and emit optionChosen. Call
// setUp() once the tables are filled, since it sizes the columns from their texts.
constexpr int CodeColumnWidth = 140; // both columns of a code table

// What names the widgets of a kind: "GridAct", "BehRoundList" and so on.
QString ShortName(CodeKind kind)
{
    // Indexed by the kind's value; the empty entry fills index 0, as the kinds count from 1.
    static const char *const names[] = {"", "Act", "Beh", "Mod"};
    return QString::fromLatin1(names[size_t(kind)]);
}

int PageOf(CodeKind kind)
{
    // Actor has the value 1 and so lands on page 2, Modifier with 3 on page 4.
    return int(kind) + 1;
}

QString HelpFor(CodeKind kind)
{
    switch (kind) {
    case CodeKind::Actor:
        return CodesPanel::tr(
            "Actor codes from your CSV-TXTtxt files are listed in col 1. A list you can edit is in col 2. "
            "Ervix codes are made by adding Behavior and any Modifier codes to these, so you may want to "
            "edit them for brevity. Be sure each is unique.");
    case CodeKind::Behavior:
        return CodesPanel::tr(
            "Beahvior codes from your CSV-TXTtxt files are listed in col 1. A list you can edit is in col "
            "2. Ervix codes are made by adding these edited ones to any Actor codes, so you may want to "
            "edit them for brevity. Be sure each is unique.");
    case CodeKind::Modifier:
        return CodesPanel::tr(
            "Modifiers from your CSV-TXT files are listed in col 1. A list you can edit is in col 2. Ervix "
            "codes are made by adding these edited ones to any Actor + Behavior codes, so you may want to "
            "edit them for brevity. Be sure each is unique.");
    }
    // Reached only by a value that is none of the three kinds.
    return {};
}

} // namespace

CodesPanel::CodesPanel(CodeKind kind, Options options, WizardTables &tables, ConversionState &state, QWidget *parent)
    : WizardPanel(PageOf(kind), HelpFor(kind), parent)
    , m_state(state)
{
    // The first table row serves as headings, and only column 1 accepts edits, so the codes as
    // found stay as they are.
    m_model = new TextTableModel(
        tables.ABMgrid(kind), TextTableModel::Headings::FirstRow, [](int column) { return column == 1; }, this);
    // Without this call the three control pointers stay null, which showOptions() relies on to
    // return early.
    if (options == Options::Shown)
        addOptionControls(ShortName(kind));
    m_grid = makeTableView(QStringLiteral("Grid") + ShortName(kind), m_model);
    pageLayout()->addWidget(m_grid, 1);
    addButtonRow();
    // A longer edited code widens its column as soon as it is stored.
    connect(m_model, &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex &topLeft, const QModelIndex &bottomRight) {
                for (int column = topLeft.column(); column <= bottomRight.column(); ++column)
                    fitColumn(column);
            });
}

// Widens `column` to what its texts need, up to a limit; never narrows it.
void CodesPanel::fitColumn(int column)
{
    // The result lies between 140 and the widest column allowed. If 200 is needed, a column at 180
    // grows to 200, while one dragged to 250 keeps its width.
    const int needed = m_grid->neededWidth(column, CodeColumnWidth, widestColumn(CodeColumnWidth));
    m_grid->setColumnWidth(column, std::max(m_grid->columnWidth(column), needed));
}

void CodesPanel::addOptionControls(const QString &prefix)
{
    auto *row = new QHBoxLayout;

    auto *roundLabel = new QLabel(tr("Round to"), this);
    roundLabel->setObjectName(prefix + QStringLiteral("RoundLabel"));
    m_roundList = new QComboBox(this);
    m_roundList->setObjectName(prefix + QStringLiteral("RoundList"));
    m_roundList->setEditable(false);
    // The position in this list is what RoundIndex stores, so the order of the captions matters.
    for (const char *word : Constants::PrecisionCaptions)
        m_roundList->addItem(tr(word));
    roundLabel->setBuddy(m_roundList);

    auto *lineLabel = new QLabel(tr("ERX codes"), this);
    lineLabel->setObjectName(prefix + QStringLiteral("ERXLineLabel"));
    m_maxLineList = new QComboBox(this);
    m_maxLineList->setObjectName(prefix + QStringLiteral("MaxLineList"));
    m_maxLineList->setEditable(false);
    // Entry 0 is worded instead of showing its number, and the loop starts at 1, so that list
    // positions match those in MaxLineLengths. MaxLineIndex stores that position.
    m_maxLineList->addItem(tr("1/line"));
    for (size_t i = 1; i < Constants::MaxLineLengths.size(); ++i)
        m_maxLineList->addItem(QString::number(Constants::MaxLineLengths[i]));
    lineLabel->setBuddy(m_maxLineList);

    m_showConvert = new QCheckBox(tr("Display"), this);
    m_showConvert->setObjectName(prefix + QStringLiteral("ShowConvertCB"));

    row->addWidget(roundLabel);
    row->addWidget(m_roundList);
    row->addSpacing(12);
    row->addWidget(lineLabel);
    row->addWidget(m_maxLineList);
    row->addSpacing(12);
    row->addWidget(m_showConvert);
    row->addStretch();
    pageLayout()->addLayout(row);

    // activated and clicked fire only on the user's action. Setting the controls in showOptions()
    // therefore neither writes to the settings nor emits optionChosen again.
    connect(m_roundList, &QComboBox::activated, this, &CodesPanel::RoundListSelect);
    connect(m_maxLineList, &QComboBox::activated, this, &CodesPanel::MaxLineListSelect);
    connect(m_showConvert, &QCheckBox::clicked, this, &CodesPanel::ShowConvertCBClick);
}

void CodesPanel::setUp()
{
    // GridView::scrollTo also measures against this default width when it decides whether a cell
    // shows enough of itself.
    m_grid->horizontalHeader()->setDefaultSectionSize(CodeColumnWidth);
    for (int column : {0, 1}) {
        // Starting again from the base width lets a column shrink when setUp() runs again with
        // shorter codes, because fitColumn() alone only widens.
        m_grid->setColumnWidth(column, CodeColumnWidth);
        fitColumn(column);
    }
    // The arguments are column, then row: this is the edited code in the first row below the
    // headings. The index is checked because a table may have no codes.
    const QModelIndex first = m_model->cellIndex(1, 1);
    if (first.isValid())
        m_grid->setCurrentIndex(first);
    showOptions();
}

// A choice made on one page shows on the other as well, so that what a
// page shows is always what Convert uses.
void CodesPanel::showOptions()
{
    if (!m_roundList)
        return;
    m_roundList->setCurrentIndex(m_state.RoundIndex);
    m_maxLineList->setCurrentIndex(m_state.MaxLineIndex);
    m_showConvert->setChecked(m_state.ShowConvert);
}

QModelIndex CodesPanel::editedCodeIndex(int row) const
{
    return m_model->cellIndex(1, row);
}

void CodesPanel::refresh()
{
    m_model->refresh();
}

void CodesPanel::commitEdit()
{
    // Text in an open editor reaches the table only when it is committed, so call this before
    // reading the edited codes.
    m_grid->commitEdit();
}

// --- Option controls: each stores its choice at once ------------------------

void CodesPanel::RoundListSelect(int index)
{
    // Stored before the signal, so that a handler calling showOptions() reads the new choice.
    m_state.RoundIndex = index;
    emit optionChosen();
}

void CodesPanel::MaxLineListSelect(int index)
{
    m_state.MaxLineIndex = index;
    emit optionChosen();
}

void CodesPanel::ShowConvertCBClick(bool checked)
{
    m_state.ShowConvert = checked;
    emit optionChosen();
}
