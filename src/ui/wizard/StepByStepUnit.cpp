#include "ui/wizard/StepByStepUnit.h"

#include "core/app/Constants.h"
#include "core/app/ConversionState.h"
#include "core/app/FileChecks.h"
#include "core/app/Log.h"
#include "core/app/Paths.h"
#include "core/roles/Inventories.h"
#include "core/wizard/CodesFile.h"
#include "core/wizard/NameCleaning.h"
#include "core/wizard/TableFilling.h"
#include "core/writer/Convert.h"
#include "core/writer/ErxOutput.h"
#include "ui/app/Dialogs.h"
#include "ui/app/ScreenFit.h"
#include "ui/roles/ValidationProgress.h"
#include "ui/wizard/GridView.h"
#include "ui/wizard/TextTableModel.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStackedWidget>
#include <QTableView>
#include <QVBoxLayout>

namespace {

constexpr int StartWidth = 600;
constexpr int StartHeight = 700;
constexpr int NameColumnWidth = 100;   // columns 0 and 1 of the sessions table and the strip
constexpr int LinesColumnWidth = 50;   // column 2
constexpr int FactorColumnWidth = 80;  // every factor column
const char *const TargetPage = "targetPage";

// The widest a column grows to show its texts whole; longer texts are cut
// and show in full as the cell's tooltip.
int WidestColumn(int startWidth)
{
    return std::max(3 * startWidth, 240);
}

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

TStepByStep::TStepByStep(ConversionState &state, const Inventories &checked, Dialogs &dialogs, Log &log,
                         QWidget *parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint | Qt::WindowMinMaxButtonsHint)
    , m_state(state)
    , m_checked(checked)
    , m_dialogs(dialogs)
    , m_log(log)
{
    setObjectName(QStringLiteral("TStepByStep"));
    m_unitModel = new TextTableModel(m_tables.GridUnit, TextTableModel::Headings::FirstRow,
                                     [](int column) { return column == 1 || column >= 3; }, this);
    m_factorNamesModel = new TextTableModel(m_tables.GridFactorNames, TextTableModel::Headings::None,
                                            [](int column) { return column >= 3; }, this);

    auto *layout = new QVBoxLayout(this);
    buildMenu();
    layout->setMenuBar(menuBar());
    m_pages = new QStackedWidget(this);
    m_pages->setObjectName(QStringLiteral("Pages"));
    layout->addWidget(m_pages);

    buildSessionsPage();
    addCodesPanel(CodeKind::Actor, CodesPanel::Options::None);
    addCodesPanel(CodeKind::Behavior, CodesPanel::Options::Shown);
    addCodesPanel(CodeKind::Modifier, CodesPanel::Options::Shown);

    m_previousDialogParent = m_dialogs.parentWindow();
    m_dialogs.setParentWindow(this);
    FormCreate();
}

TStepByStep::~TStepByStep()
{
    // The views ask their models for cells until they are gone, and the
    // tables die before the base class deletes its children.
    m_factorNamesViewport->removeEventFilter(this);
    m_factorNamesViewport = nullptr;
    delete m_pages;
    m_dialogs.setParentWindow(m_previousDialogParent);
}

QMenuBar *TStepByStep::menuBar() const
{
    return m_menuBar;
}

void TStepByStep::buildMenu()
{
    m_menuBar = new QMenuBar(this);
    m_menuBar->setObjectName(QStringLiteral("MainMenu"));
    auto makeAction = [this](const QString &name, const QString &text, void (TStepByStep::*handler)()) {
        auto *action = new QAction(text, this);
        action->setObjectName(name);
        connect(action, &QAction::triggered, this, handler);
        return action;
    };
    ActOpen = makeAction(QStringLiteral("ActOpen"), tr("&Open..."), &TStepByStep::ActOpenExecute);
    ActSave = makeAction(QStringLiteral("ActSave"), tr("&Save"), &TStepByStep::ActSaveExecute);
    ActSaveAs = makeAction(QStringLiteral("ActSaveAs"), tr("Save &As..."), &TStepByStep::ActSaveAsExecute);
    ActExit = makeAction(QStringLiteral("ActExit"), tr("E&xit"), &TStepByStep::ActExitExecute);
    ActOpen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    ActSave->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    ActSaveAs->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    ActExit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    ActCancel = makeAction(QStringLiteral("ActCancel"), tr("Cancel"), &TStepByStep::ActCancelExecute);
    ActFinish = makeAction(QStringLiteral("ActFinish"), tr("Convert"), &TStepByStep::ActFinishExecute);

    QMenu *file = m_menuBar->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("FileMenu"));
    file->addAction(ActOpen);
    file->addAction(ActSave);
    file->addAction(ActSaveAs);
    file->addSeparator();
    file->addAction(ActExit);
}

QWidget *TStepByStep::buildPanel(int page, const QString &help)
{
    auto *panel = new QWidget(m_pages);
    panel->setObjectName(QStringLiteral("Panel%1").arg(page));
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *helpLabel = new QLabel(help, panel);
    helpLabel->setObjectName(QStringLiteral("Help%1").arg(page));
    helpLabel->setWordWrap(true);
    layout->addWidget(helpLabel);
    SABMpanel[size_t(page)] = panel;
    m_pages->addWidget(panel);
    return panel;
}

QTableView *TStepByStep::makeTableView(const QString &objectName, TextTableModel *model, QWidget *parent)
{
    auto *view = new GridView(parent);
    view->setObjectName(objectName);
    view->setModel(model);
    view->setHorizontalScrollMode(QAbstractItemView::ScrollPerPixel);
    view->verticalHeader()->hide();
    view->horizontalHeader()->setSectionResizeMode(QHeaderView::Interactive);
    view->horizontalHeader()->setStretchLastSection(false);
    view->horizontalHeader()->setHighlightSections(false);
    return view;
}

QWidget *TStepByStep::buildSessionsPage()
{
    QWidget *panel = buildPanel(1, tr("In the grid below, edit session labels if you wish. If you have factors, edit "
                                      "factor names (top grid) and factor level labels (bottom grid)."));
    auto *layout = static_cast<QVBoxLayout *>(panel->layout());

    // Two rows of controls keep the page within the window's 600 pixels.
    auto *fileButtons = new QHBoxLayout;
    auto *controls = new QHBoxLayout;
    ButtonFileUnit = new QPushButton(tr("Make file name the session label"), panel);
    // Neither button may be the dialog's default: Enter in the table must
    // never relabel every session.
    ButtonFileUnit->setAutoDefault(false);
    ButtonFileUnit->setObjectName(QStringLiteral("ButtonFileUnit"));
    ButtonFileUnitAdd = new QPushButton(tr("Add file name to the session label"), panel);
    ButtonFileUnitAdd->setAutoDefault(false);
    ButtonFileUnitAdd->setObjectName(QStringLiteral("ButtonFileUnitAdd"));
    udNFacs = new FactorCountBox(panel);
    udNFacs->setObjectName(QStringLiteral("udNFacs"));
    udNFacs->setRange(0, MaxFactors);
    auto *factorsLabel = new QLabel(tr("# factors"), panel);
    factorsLabel->setObjectName(QStringLiteral("NFactorsLabel"));
    factorsLabel->setBuddy(udNFacs);
    IgnoreCommentsCB = new QCheckBox(tr("Ignore Comments"), panel);
    IgnoreCommentsCB->setObjectName(QStringLiteral("IgnoreCommentsCB"));
    fileButtons->addWidget(ButtonFileUnit);
    fileButtons->addWidget(ButtonFileUnitAdd);
    fileButtons->addStretch();
    controls->addWidget(udNFacs);
    controls->addWidget(factorsLabel);
    controls->addSpacing(24);
    controls->addWidget(IgnoreCommentsCB);
    controls->addStretch();
    layout->addLayout(fileButtons);
    layout->addLayout(controls);

    connect(ButtonFileUnit, &QPushButton::clicked, this, &TStepByStep::ButtonFileUnitClick);
    connect(ButtonFileUnitAdd, &QPushButton::clicked, this, &TStepByStep::ButtonFileUnitAddClick);
    connect(udNFacs, &QSpinBox::valueChanged, this, &TStepByStep::udNFacsValueChanged);
    connect(IgnoreCommentsCB, &QCheckBox::clicked, this, &TStepByStep::IgnoreCommentsCBClick);

    // The factor-names strip sits directly on top of the sessions table, one
    // row high, and scrolls sideways with it.
    auto *grids = new QVBoxLayout;
    grids->setSpacing(0);
    GridFactorNames = makeTableView(QStringLiteral("GridFactorNames"), m_factorNamesModel, panel);
    GridFactorNames->horizontalHeader()->hide();
    GridFactorNames->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    GridFactorNames->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    GridFactorNames->setFixedHeight(GridFactorNames->verticalHeader()->defaultSectionSize() +
                                    2 * GridFactorNames->frameWidth());
    m_factorNamesViewport = GridFactorNames->viewport();
    m_factorNamesViewport->installEventFilter(this);
    GridUnit = makeTableView(QStringLiteral("GridUnit"), m_unitModel, panel);
    connect(GridUnit->horizontalScrollBar(), &QScrollBar::valueChanged, GridFactorNames->horizontalScrollBar(),
            &QScrollBar::setValue);
    grids->addWidget(GridFactorNames);
    grids->addWidget(GridUnit, 1);
    layout->addLayout(grids, 1);

    addButtonRow(1, panel);
    return panel;
}

void TStepByStep::addCodesPanel(CodeKind kind, CodesPanel::Options options)
{
    auto *panel = new CodesPanel(kind, options, m_tables, m_state, m_pages);
    m_codes[size_t(kind)] = panel;
    SABMpanel[size_t(panel->page())] = panel;
    m_pages->addWidget(panel);
    m_buttons[size_t(panel->page())] = panel->buttons();
    connectButtons(panel->page());
}

void TStepByStep::addButtonRow(int page, QWidget *panel)
{
    auto *row = new QHBoxLayout;
    auto makeButton = [&](const QString &name, const QString &text) {
        auto *button = new QPushButton(text, panel);
        button->setObjectName(name + QString::number(page));
        button->setAutoDefault(false);
        row->addWidget(button);
        return button;
    };
    PageButtons &buttons = m_buttons[size_t(page)];
    row->addStretch();
    buttons.cancel = makeButton(QStringLiteral("Cancel"), tr("&Cancel"));
    buttons.back = makeButton(QStringLiteral("Back"), tr("&Back"));
    buttons.next = makeButton(QStringLiteral("Next"), tr("&Next"));
    buttons.finish = makeButton(QStringLiteral("Finish"), tr("C&onvert"));
    static_cast<QVBoxLayout *>(panel->layout())->addLayout(row);
    connectButtons(page);
}

void TStepByStep::connectButtons(int page)
{
    const PageButtons &buttons = m_buttons[size_t(page)];
    connect(buttons.cancel, &QPushButton::clicked, ActCancel, &QAction::trigger);
    connect(buttons.back, &QPushButton::clicked, this, &TStepByStep::BackClick);
    connect(buttons.next, &QPushButton::clicked, this, &TStepByStep::NextClick);
    connect(buttons.finish, &QPushButton::clicked, ActFinish, &QAction::trigger);
}

void TStepByStep::FormCreate()
{
    // The tables get their rows and columns first: a view can only size
    // columns that its model already has.
    FillWizardTables(m_tables, m_checked, m_state);
    refreshTables();

    ResizeToScreen(this, QSize(StartWidth, StartHeight));
    CentreOnScreen(this);

    for (QTableView *view : {GridUnit, GridFactorNames}) {
        view->horizontalHeader()->setDefaultSectionSize(FactorColumnWidth);
        view->setColumnWidth(0, NameColumnWidth);
        view->setColumnWidth(1, NameColumnWidth);
        view->setColumnWidth(2, LinesColumnWidth);
    }
    for (const CodeKind kind : CodeKinds)
        m_codes[size_t(kind)]->setUp();
    fitSessionColumns(0, m_unitModel->columnCount() - 1);

    setPageTargets();
    ShowPage(1);
    GridFactorNames->hide();
    FileConverted = false;
}

void TStepByStep::setPageTargets()
{
    const bool actors = !m_checked.ActorCodes.isEmpty();
    const bool modifiers = !m_checked.ModifierCodes.isEmpty();
    auto lead = [](QPushButton *button, int page) {
        button->setProperty(TargetPage, page);
        button->setEnabled(page != 0);
    };
    lead(m_buttons[1].back, 0);
    lead(m_buttons[1].next, actors ? 2 : 3);
    lead(m_buttons[2].back, 1);
    lead(m_buttons[2].next, 3);
    lead(m_buttons[3].back, actors ? 2 : 1);
    lead(m_buttons[3].next, 4);
    m_buttons[3].next->setEnabled(modifiers);
    lead(m_buttons[4].back, 3);
    lead(m_buttons[4].next, 0);

    m_buttons[1].finish->setEnabled(false);
    m_buttons[2].finish->setEnabled(false);
    m_buttons[3].finish->setEnabled(!modifiers);
    m_buttons[4].finish->setEnabled(true);
}

void TStepByStep::ShowPage(int page)
{
    if (page < 1 || page > 4)
        return;
    m_page = page;
    m_pages->setCurrentWidget(SABMpanel[size_t(page)]);
    setWindowTitle(Constants::PageCaptions[size_t(page)]);
}

void TStepByStep::BackClick()
{
    if (const QObject *button = sender())
        ShowPage(button->property(TargetPage).toInt());
}

void TStepByStep::NextClick()
{
    if (const QObject *button = sender())
        ShowPage(button->property(TargetPage).toInt());
}

void TStepByStep::refreshTables()
{
    m_unitModel->refresh();
    m_factorNamesModel->refresh();
    for (const CodeKind kind : CodeKinds)
        m_codes[size_t(kind)]->refresh();
}

void TStepByStep::commitOpenEdits()
{
    for (QTableView *view : {GridUnit, GridFactorNames})
        static_cast<GridView *>(view)->commitEdit();
    for (const CodeKind kind : CodeKinds)
        m_codes[size_t(kind)]->commitEdit();
}

// --- Sessions and factors -------------------------------------------------

void TStepByStep::ButtonFileUnitClick()
{
    commitOpenEdits();
    MakeFileNameSessionLabel(m_tables);
    m_unitModel->refresh();
}

void TStepByStep::ButtonFileUnitAddClick()
{
    commitOpenEdits();
    AddFileNameToSessionLabel(m_tables, m_state.SessionSep);
    m_unitModel->refresh();
}

void TStepByStep::IgnoreCommentsCBClick(bool checked)
{
    m_tables.IgnoreComments = checked;
}

// The count box moves one step at a time; should its value ever jump, the
// tables still go through every step in between.
void TStepByStep::udNFacsValueChanged(int n)
{
    while (m_tables.FactorCount != n) {
        const bool up = n > m_tables.FactorCount;
        const int before = m_tables.FactorCount;
        udNFacsChangingEx(before + (up ? 1 : -1), up ? StepDirection::Up : StepDirection::Down);
        if (m_tables.FactorCount == before)
            break;
    }
}

void TStepByStep::udNFacsChangingEx(int n, StepDirection direction)
{
    commitOpenEdits();
    if (!ChangeFactorCount(m_tables, n, direction))
        return;
    m_unitModel->refresh();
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
    if (direction == StepDirection::Up)
        fitSessionColumns(WizardTables::factorColumn(n), WizardTables::factorColumn(n));
    GridFactorNames->setCurrentIndex(m_factorNamesModel->index(0, 3));
    FitWidth();
}

// The starting widths suit the 13-pixel Tahoma the tables were laid out
// for; another font, or longer texts, get the width their heading and cells
// need, up to a limit. The strip and the sessions table keep equal columns,
// and a column is only ever widened here.
void TStepByStep::fitSessionColumns(int first, int last)
{
    auto *unit = static_cast<GridView *>(GridUnit);
    auto *strip = static_cast<GridView *>(GridFactorNames);
    for (int c = first; c <= last && c < m_unitModel->columnCount(); ++c) {
        const int start = c <= 1 ? NameColumnWidth : c == 2 ? LinesColumnWidth : FactorColumnWidth;
        int width = std::max(unit->columnWidth(c), unit->neededWidth(c, start, WidestColumn(start)));
        if (c < m_factorNamesModel->columnCount())
            width = std::max(width, strip->neededWidth(c, start, WidestColumn(start)));
        unit->setColumnWidth(c, width);
        if (c < m_factorNamesModel->columnCount())
            strip->setColumnWidth(c, width);
    }
}

void TStepByStep::FitWidth()
{
    QList<int> widths;
    for (int c = 0; c < m_factorNamesModel->columnCount(); ++c)
        widths << GridFactorNames->columnWidth(c);
    ResizeToScreen(this, QSize(FitWidthFor(widths), height()));
    MoveOnScreen(this, pos());
}

void TStepByStep::GridFactorNamesDblClick()
{
    for (int c = 0; c < m_factorNamesModel->columnCount(); ++c)
        GridFactorNames->setColumnWidth(c, GridUnit->columnWidth(c));
}

bool TStepByStep::eventFilter(QObject *watched, QEvent *event)
{
    // Compares with the kept pointer: while the window is being destroyed the
    // viewport may outlive its view, which must not be called then.
    if (watched == m_factorNamesViewport && event->type() == QEvent::MouseButtonDblClick)
        GridFactorNamesDblClick();
    return QDialog::eventFilter(watched, event);
}

// --- Commands ---------------------------------------------------------------

// The file dialogs of the edited-codes file.
static FileDialogSpec codesFileDialog(const QString &objectName, const QString &title, const QString &selectedFile)
{
    return {objectName,
            title,
            {{TStepByStep::tr("Tab-Delimited Codes (*.tdf)"), {QStringLiteral("*.tdf")}},
             {TStepByStep::tr("All Files"), {QStringLiteral("*")}}},
            QStringLiteral("tdf"),
            selectedFile};
}

void TStepByStep::ActOpenExecute()
{
    const QString fileName =
        m_dialogs.openFileName(this, codesFileDialog(QStringLiteral("OpenDialogCodes"), tr("Open brief codes"), QString()));
    if (fileName.isEmpty())
        return;
    // The chosen file is where "Save" writes next, even when it is refused.
    m_codesFileName = fileName;
    commitOpenEdits();
    // A refused file changes no table; the message box has said why.
    if (RestoreCodesFile(m_tables, fileName, m_dialogs, m_log))
        refreshTables();
}

// A file the wizard may write: none of the files it reads, and nothing that
// is not a regular file (a device, a pipe). An error box says why not.
bool TStepByStep::isWritableTarget(const QString &fileName, const QStringList &inputs)
{
    if (!SameFileAmong(fileName, inputs).isEmpty()) {
        m_dialogs.error(tr("The output %1 is also an input; choose another file.").arg(FileNameOnly(fileName)));
        return false;
    }
    if (IsExistingNonRegular(fileName)) {
        m_dialogs.error(tr("%1 is not a regular file; choose another file.").arg(FileNameOnly(fileName)));
        return false;
    }
    return true;
}

void TStepByStep::ActSaveExecute()
{
    // The target of Save may be a file chosen in Open that is no codes file
    // at all, such as one of the exports.
    if (!m_codesFileName.isEmpty() && !isWritableTarget(m_codesFileName, m_state.DataFiles))
        m_codesFileName.clear();
    if (m_codesFileName.isEmpty()) {
        ActSaveAsExecute();
        return;
    }
    saveCodes();
}

void TStepByStep::saveCodes()
{
    commitOpenEdits();
    // The outcome is the user's to see: a log line, or the box that says
    // why not.
    WriteCodesFile(m_tables, m_state, m_codesFileName, m_dialogs, m_log);
    // Saving cleans the edited codes, whether or not the file was written.
    refreshTables();
}

void TStepByStep::ActSaveAsExecute()
{
    QString fileName = m_codesFileName;
    do {
        fileName = m_dialogs.saveFileName(
            this, codesFileDialog(QStringLiteral("SaveDialogCodes"), tr("Save brief codes"), fileName));
        if (fileName.isEmpty())
            return;
    } while (!isWritableTarget(fileName, m_state.DataFiles));
    m_codesFileName = fileName;
    saveCodes();
}

void TStepByStep::ActExitExecute()
{
    close();
}

void TStepByStep::ActCancelExecute()
{
    close();
}

void TStepByStep::ActFinishExecute()
{
    commitOpenEdits();
    if (!runConversion())
        return;
    FileConverted = true;
    accept();
}

// Converts every export file, lets the user name the output and saves it.
// False keeps the wizard open: duplicate codes to fix, an export file
// changed since it was checked, the user cancelled the conversion or the
// save dialog, or the output could not be written; nothing the user typed
// is lost then.
bool TStepByStep::runConversion()
{
    ValidationProgress progress(this);
    progress.setActivity(ValidationProgress::Activity::Converting);
    SaveSteps steps;
    steps.conversion.progress = &progress;
    steps.tablesChanged = [this] { refreshTables(); };
    steps.chooseFile = [this] { return chooseErxFile(); };
    const ConvertOutcome outcome = ConvertAndSave(m_state, m_checked, m_tables, m_log, m_dialogs, steps);
    progress.finish();
    return outcome == ConvertOutcome::Saved;
}

// The .erx file to save to; empty when the user cancelled.
QString TStepByStep::chooseErxFile()
{
    FileDialogSpec spec{QStringLiteral("SaveDialogERX"),
                        tr("Save ERX file"),
                        {{tr("ERX file (*.erx)"), {QStringLiteral("*.erx")}}},
                        QStringLiteral("erx"),
                        QString()};
    if (m_state.DataFiles.size() == 1)
        spec.selectedFile = StripExt(m_state.DataFiles.first()) + QStringLiteral(".erx");
    for (;;) {
        const QString fileName = m_dialogs.saveFileName(this, spec);
        if (fileName.isEmpty() || isWritableTarget(fileName, QStringList(m_state.DataFiles) << m_codesFileName))
            return fileName;
        spec.selectedFile = fileName;
    }
}

bool TStepByStep::FormCloseQuery()
{
    if (FileConverted)
        return true;
    return m_dialogs.confirm(tr("Exit without converting?")) == Prompter::Answer::Yes;
}

// Every way of closing without Convert (Cancel, Exit, the close box, Escape)
// ends here.
void TStepByStep::reject()
{
    if (FormCloseQuery())
        QDialog::reject();
}
