// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/wizard/StepByStepUnit.h"

#include "core/app/Constants.h"
#include "core/app/ConversionState.h"
#include "core/app/FileChecks.h"
#include "core/app/FileMessages.h"
#include "core/app/Log.h"
#include "core/app/Paths.h"
#include "core/app/Settings.h"
#include "core/reading/TextLoader.h"
#include "core/roles/Inventories.h"
#include "core/wizard/CodesFile.h"
#include "core/wizard/SessionTable.h"
#include "core/wizard/TableFilling.h"
#include "core/writer/Convert.h"
#include "core/writer/ErxOutput.h"
#include "ui/app/Dialogs.h"
#include "ui/app/ScreenFit.h"
#include "ui/roles/ValidationProgress.h"
#include "ui/wizard/CodeCollisions.h"
#include "ui/wizard/CodesPanel.h"
#include "ui/wizard/GridView.h"
#include "ui/wizard/SaveProgress.h"
#include "ui/wizard/SessionsPanel.h"
#include "ui/writer/PreviewWindow.h"

#include <QAction>
#include <QDataStream>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int StartWidth = 600;
constexpr int StartHeight = 700;
const char *const TargetPage = "targetPage";
// The window's size and place, as QWidget::saveGeometry gives them, in the
// section of the settings.
const QString GeometryKey = QStringLiteral("Tallowick/WizardGeometry");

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
    auto *layout = new QVBoxLayout(this);
    buildMenu();
    layout->setMenuBar(menuBar());
    m_pages.setObjectName(QStringLiteral("Pages"));
    layout->addWidget(&m_pages);

    // The pages are made in their order, which is also the order Tab walks.
    m_sessions = new SessionsPanel(m_tables, m_state, &m_pages);
    connect(m_sessions, &SessionsPanel::aboutToChangeTables, this, &TStepByStep::commitOpenEdits);
    addPanel(m_sessions);
    for (const CodeKind kind : CodeKinds) {
        const auto options = kind == CodeKind::Actor ? CodesPanel::Options::None : CodesPanel::Options::Shown;
        m_codes[size_t(kind)] = new CodesPanel(kind, options, m_tables, m_state, &m_pages);
        addPanel(m_codes[size_t(kind)]);
        connect(m_codes[size_t(kind)], &CodesPanel::optionChosen, this, [this] {
            for (const CodeKind each : CodeKinds)
                m_codes[size_t(each)]->showOptions();
        });
    }

    connect(&m_history.stack(), &QUndoStack::canUndoChanged, ActUndo, &QAction::setEnabled);
    connect(&m_history.stack(), &QUndoStack::canRedoChanged, ActRedo, &QAction::setEnabled);
    connect(&m_history, &TableHistory::tablesRestored, this, [this](int page) {
        refreshTables();
        ShowPage(page);
    });
    connect(&m_history, &TableHistory::cellRestored, this, &TStepByStep::showCell);

    m_previousDialogParent = m_dialogs.parentWindow();
    m_dialogs.setParentWindow(this);
    FormCreate();
}

TStepByStep::~TStepByStep()
{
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
    ActOpenSessions =
        makeAction(QStringLiteral("ActOpenSessions"), tr("Op&en sessions..."), &TStepByStep::ActOpenSessionsExecute);
    ActSaveSessions =
        makeAction(QStringLiteral("ActSaveSessions"), tr("Save sess&ions..."), &TStepByStep::ActSaveSessionsExecute);
    ActExit = makeAction(QStringLiteral("ActExit"), tr("E&xit"), &TStepByStep::ActExitExecute);
    ActOpen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    ActSave->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_S));
    ActSaveAs->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
    ActExit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    ActUndo = makeAction(QStringLiteral("ActUndo"), tr("&Undo"), &TStepByStep::ActUndoExecute);
    ActUndo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    ActUndo->setEnabled(false);
    ActRedo = makeAction(QStringLiteral("ActRedo"), tr("&Redo"), &TStepByStep::ActRedoExecute);
    ActRedo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    ActRedo->setEnabled(false);
    ActCancel = makeAction(QStringLiteral("ActCancel"), tr("Cancel"), &TStepByStep::ActCancelExecute);
    ActFinish = makeAction(QStringLiteral("ActFinish"), tr("Convert"), &TStepByStep::ActFinishExecute);
    ActPreview = makeAction(QStringLiteral("ActPreview"), tr("Preview..."), &TStepByStep::ActPreviewExecute);

    QMenu *file = m_menuBar->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("FileMenu"));
    file->addSection(tr("Edited codes"));
    file->addAction(ActOpen);
    file->addAction(ActSave);
    file->addAction(ActSaveAs);
    file->addSection(tr("Sessions"));
    file->addAction(ActOpenSessions);
    file->addAction(ActSaveSessions);
    file->addSeparator();
    file->addAction(ActExit);
    QMenu *edit = m_menuBar->addMenu(tr("&Edit"));
    edit->setObjectName(QStringLiteral("EditMenu"));
    edit->addAction(ActUndo);
    edit->addAction(ActRedo);
}

void TStepByStep::addPanel(WizardPanel *panel)
{
    SABMpanel[size_t(panel->page())] = panel;
    panel->useHistory(&m_history);
    m_pages.addWidget(panel);
    const WizardPanel::Buttons &buttons = panel->buttons();
    connect(buttons.cancel, &QPushButton::clicked, ActCancel, &QAction::trigger);
    connect(buttons.back, &QPushButton::clicked, this, &TStepByStep::BackClick);
    connect(buttons.next, &QPushButton::clicked, this, &TStepByStep::NextClick);
    connect(buttons.preview, &QPushButton::clicked, ActPreview, &QAction::trigger);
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
    m_sessions->setUp();
    for (const CodeKind kind : CodeKinds)
        m_codes[size_t(kind)]->setUp();

    setPageTargets();
    ShowPage(1);
    FileConverted = false;
    restoreKeptGeometry();
}

// The size and place the wizard had when it last closed, unless that is off
// every screen now; then it keeps the size and place fitted to the screen.
void TStepByStep::restoreKeptGeometry()
{
    const QByteArray geometry = OpenSettingsStore()->value(GeometryKey).toByteArray();
    RestoreKeptGeometry(this, geometry);
}

void TStepByStep::done(int result)
{
    OpenSettingsStore()->setValue(GeometryKey, saveGeometry());
    QDialog::done(result);
}

void TStepByStep::setPageTargets()
{
    const bool actors = !m_checked.ActorCodes.isEmpty();
    const bool modifiers = !m_checked.ModifierCodes.isEmpty();
    auto lead = [](QPushButton *button, int page) {
        button->setProperty(TargetPage, page);
        button->setEnabled(page != 0);
    };
    auto buttons = [this](int page) -> const WizardPanel::Buttons & { return SABMpanel[size_t(page)]->buttons(); };
    lead(buttons(1).back, 0);
    lead(buttons(1).next, actors ? 2 : 3);
    lead(buttons(2).back, 1);
    lead(buttons(2).next, 3);
    lead(buttons(3).back, actors ? 2 : 1);
    lead(buttons(3).next, 4);
    buttons(3).next->setEnabled(modifiers);
    lead(buttons(4).back, 3);
    lead(buttons(4).next, 0);

    buttons(1).finish->setEnabled(false);
    buttons(2).finish->setEnabled(false);
    buttons(3).finish->setEnabled(!modifiers);
    buttons(4).finish->setEnabled(true);
}

void TStepByStep::ShowPage(int page)
{
    if (page < 1 || page > 4)
        return;
    m_page = page;
    m_pages.setCurrentWidget(SABMpanel[size_t(page)]);
    setWindowTitle(tr(Constants::PageCaptions[size_t(page)]));
    // Keys typed on arriving go to the page's table, never to a button or
    // an option list.
    SABMpanel[size_t(page)]->focusMainTable();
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
    m_sessions->refresh();
    for (const CodeKind kind : CodeKinds)
        m_codes[size_t(kind)]->refresh();
}

void TStepByStep::commitOpenEdits()
{
    m_sessions->commitEdits();
    for (const CodeKind kind : CodeKinds)
        m_codes[size_t(kind)]->commitEdit();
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
    const QString fileName = m_dialogs.openFileName(
        this, codesFileDialog(QStringLiteral("OpenDialogCodes"), tr("Open brief codes"), QString()));
    if (fileName.isEmpty())
        return;
    // The chosen file is where "Save" writes next, even when it is refused.
    m_codesFileName = fileName;
    commitOpenEdits();
    // A refused file changes no table; the message box has said why.
    bool restored = false;
    m_history.change(m_page, [&] { restored = RestoreCodesFile(m_tables, fileName, m_dialogs, m_log); });
    if (restored)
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
    CodesCheckPrompter prompter(m_dialogs, m_tables);
    m_history.change(m_page, [&] { (void)WriteCodesFile(m_tables, m_state, m_codesFileName, prompter, m_log); });
    // Saving cleans the edited codes, whether or not the file was written.
    refreshTables();
    if (prompter.fixAsked())
        showFirstCollision();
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

// The file dialogs of the session table.
static FileDialogSpec sessionsFileDialog(const QString &objectName, const QString &title, const QString &selectedFile)
{
    return {objectName,
            title,
            {{TStepByStep::tr("Session table (*.tsv *.txt)"), {QStringLiteral("*.tsv"), QStringLiteral("*.txt")}},
             {TStepByStep::tr("All Files"), {QStringLiteral("*")}}},
            QStringLiteral("tsv"),
            selectedFile};
}

// A table is read whole: a device or a pipe could never end, and no table
// of codes or sessions is ever as large as 64 MB.
bool TStepByStep::isReadableTable(const QString &fileName)
{
    if (IsExistingNonRegular(fileName)) {
        m_dialogs.error(tr("%1 is not a regular file").arg(FileNameOnly(fileName)));
        return false;
    }
    if (QFileInfo(fileName).size() > MaxTableFileSize) {
        m_dialogs.error(
            tr("%1 is larger than 64 MB, too large for a table of codes or sessions").arg(FileNameOnly(fileName)));
        return false;
    }
    return true;
}

// Session labels, factor names and levels from a session table, as the
// command-line tool reads them with --sessions. A table whose rows do not
// match the sessions found changes nothing; the error box says why, in the
// words the tool prints.
void TStepByStep::ActOpenSessionsExecute()
{
    const QString fileName = m_dialogs.openFileName(
        this, sessionsFileDialog(QStringLiteral("OpenDialogSessions"), tr("Open session table"), m_sessionsFileName));
    if (fileName.isEmpty() || !isReadableTable(fileName))
        return;
    SourceText lines;
    if (!LoadTextFile(lines, fileName, false, m_dialogs))
        return;
    commitOpenEdits();
    QString error;
    bool applied = false;
    m_history.change(1, [&] { applied = ApplySessionTable(lines, m_tables, error); });
    if (!applied) {
        m_dialogs.error(QStringLiteral("%1: %2").arg(FileNameOnly(fileName), error));
        return;
    }
    m_sessionsFileName = fileName;
    refreshTables();
    m_log.note(OpenedText(fileName));
}

// The session table of the sessions and factors as they stand, as the
// command-line tool writes it with --write-sessions.
void TStepByStep::ActSaveSessionsExecute()
{
    QString fileName = m_sessionsFileName;
    // Named after the first export, beside it, with an extension that no
    // dialog for exports lists.
    if (fileName.isEmpty() && !m_state.DataFiles.isEmpty()) {
        const QFileInfo first(m_state.DataFiles.first());
        fileName = first.absoluteDir().filePath(first.completeBaseName() + QStringLiteral(" sessions.tsv"));
    }
    do {
        fileName = m_dialogs.saveFileName(
            this, sessionsFileDialog(QStringLiteral("SaveDialogSessions"), tr("Save session table"), fileName));
        if (fileName.isEmpty())
            return;
    } while (!isWritableTarget(fileName, QStringList(m_state.DataFiles) << m_codesFileName));
    commitOpenEdits();
    if (WriteTableFile(SessionTableLines(m_tables), fileName, m_dialogs, m_log))
        m_sessionsFileName = fileName;
}

// Undoes the last change of the tables, a cell edit still open included,
// and shows where it was.
void TStepByStep::ActUndoExecute()
{
    commitOpenEdits();
    m_history.stack().undo();
}

void TStepByStep::ActRedoExecute()
{
    commitOpenEdits();
    m_history.stack().redo();
}

void TStepByStep::showCell(int page, QTableView *view, const QModelIndex &index)
{
    ShowPage(page);
    if (!index.isValid())
        return;
    view->setCurrentIndex(index);
    view->scrollTo(index);
    view->setFocus();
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
    if (!sessionLabelsAccepted() || !runConversion())
        return;
    FileConverted = true;
    accept();
}

// What Convert and Preview share: the progress window shows the conversion,
// and the views show the tables again once they are cleaned.
SaveSteps TStepByStep::conversionSteps(ValidationProgress &progress)
{
    progress.setActivity(ValidationProgress::Activity::Converting);
    SaveSteps steps;
    steps.conversion.progress = &progress;
    steps.conversion.scanned = m_scanned;
    steps.tablesChanged = [this] { refreshTables(); };
    return steps;
}

// Converts as Convert would, with the same cleaning, checks and messages,
// and shows the result instead of saving it; the wizard stays open.
void TStepByStep::ActPreviewExecute()
{
    commitOpenEdits();
    if (!sessionLabelsAccepted())
        return;
    ValidationProgress progress(this);
    SaveSteps steps = conversionSteps(progress);
    steps.conversion.collectTimeline = true;
    ConversionResult result;
    // The preview lists the conversion's problems itself; Convert logs them.
    RecordingLog conversionLog;
    // The cleaned codes and the filled-in factors stay, as one step to undo.
    CodesCheckPrompter prompter(m_dialogs, m_tables);
    m_history.change(m_page,
                     [&] { result = CleanAndConvert(m_state, m_checked, m_tables, conversionLog, prompter, steps); });
    progress.finish();
    if (prompter.fixAsked())
        showFirstCollision();
    if (!result.ok) {
        // Why it stopped, unless the user stopped it.
        if (!progress.cancelled())
            m_log.appendLines(conversionLog.lines);
        return;
    }
    PreviewWindow preview(std::move(result), conversionLog.lines, m_dialogs, m_log, this);
    preview.exec();
}

void TStepByStep::showFirstCollision()
{
    const QList<CodeCollision> collisions = FindCodeCollisions(m_tables);
    if (collisions.isEmpty())
        return;
    const CodeCollision &first = collisions.first();
    const CodesPanel *panel = m_codes[size_t(first.kind)];
    showCell(panel->page(), panel->mainTable(), panel->editedCodeIndex(first.rows.first()));
}

// Sessions that share a label cannot be told apart in the output. The user
// may convert anyway, or go back to the label of the first of them.
bool TStepByStep::sessionLabelsAccepted()
{
    const QList<QList<int>> duplicates = DuplicateSessionLabels(m_tables, m_state);
    if (duplicates.isEmpty() ||
        m_dialogs.warnProceed(DuplicateSessionLabelsText(m_tables, duplicates), tr("Convert anyway"), tr("Go back")))
        return true;
    ShowPage(1);
    m_sessions->selectLabel(duplicates.first().first());
    return false;
}

// Converts every export file, lets the user name the output and saves it.
// False keeps the wizard open: duplicate codes to fix, an export file
// changed since it was checked, the user cancelled the conversion or the
// save dialog, or the output could not be written; nothing the user typed
// is lost then.
bool TStepByStep::runConversion()
{
    ValidationProgress progress(this);
    SaveSteps steps = conversionSteps(progress);
    SaveProgress saving(this, m_saveProgressDelayMs);
    steps.chooseFile = [this, &saving] {
        const QString fileName = chooseErxFile();
        saving.setFileName(fileName);
        return fileName;
    };
    steps.saveProgress = [&saving](qint64 written, qint64 total) { return saving.advance(written, total); };
    ConvertOutcome outcome = ConvertOutcome::Stopped;
    CodesCheckPrompter prompter(m_dialogs, m_tables);
    m_history.change(m_page, [&] { outcome = ConvertAndSave(m_state, m_checked, m_tables, m_log, prompter, steps); });
    progress.finish();
    if (prompter.fixAsked())
        showFirstCollision();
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
        if (fileName.isEmpty())
            return fileName;
        if (isWritableTarget(fileName, QStringList(m_state.DataFiles) << m_codesFileName)) {
            // The dialog goes and the wizard is drawn whole again before
            // the first byte is written.
            QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
            repaint();
            return fileName;
        }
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
