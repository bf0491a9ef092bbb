// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/wizard/WizardTables.h"
#include "ui/wizard/SaveProgress.h"
#include "ui/wizard/TableHistory.h"

#include <QDialog>
#include <QStackedWidget>

#include <array>

class CodesPanel;
class Dialogs;
class Log;
class QAction;
class QMenuBar;
class QModelIndex;
class QTableView;
class ScannedFile;
class SessionsPanel;
class ValidationProgress;
class WizardPanel;
struct ConversionState;
struct Inventories;
struct SaveSteps;

// The four-page wizard in which the user edits session labels, factors and
// the edited codes before converting: page 1 sessions and factors, page 2
// actors, page 3 behaviors, page 4 modifiers. Its tables (`tables()`) are the
// store that the writer and the edited-codes file read; the views show them
// and write every edit straight back. Each page is a panel of its own
// (SessionsPanel, CodesPanel); the dialog holds the menu and the tables,
// leads from page to page and converts.
class TStepByStep : public QDialog
{
    Q_OBJECT
public:
    // `checked` is what the check of the export files met; the wizard's
    // tables are filled from it, and it must outlive the wizard.
    TStepByStep(ConversionState &state, const Inventories &checked, Dialogs &dialogs, Log &log,
                QWidget *parent = nullptr);
    ~TStepByStep() override;

    WizardTables &tables() { return m_tables; }
    const WizardTables &tables() const { return m_tables; }
    // What the check handed on of the last export file (its text and what
    // it found of its lines): each conversion takes it instead of reading
    // that file again while it has not changed. It must outlive the wizard.
    void useScannedFile(ScannedFile *scanned) { m_scanned = scanned; }
    ConversionState &state() { return m_state; }

    // 1 to 4.
    int currentPage() const { return m_page; }
    // Set by a completed Convert; until then closing the window asks first.
    bool fileConverted() const { return FileConverted; }

    // Shows the tables again after core code changed them (counts or cells),
    // for instance after restoring edited codes.
    void refreshTables();
    // Ends any cell edit in progress, storing its text, so that the tables
    // hold what the user sees.
    void commitOpenEdits();

    void ShowPage(int page);

    // How long the save of an .erx runs before its progress dialog shows.
    void setSaveProgressDelay(int ms) { m_saveProgressDelayMs = ms; }

protected:
    void reject() override;
    // Every way of closing ends here; the window's size and place are kept.
    void done(int result) override;

private slots:
    void ActOpenExecute();
    void ActSaveExecute();
    void ActSaveAsExecute();
    void ActOpenSessionsExecute();
    void ActSaveSessionsExecute();
    void ActUndoExecute();
    void ActRedoExecute();
    void ActExitExecute();
    void ActCancelExecute();
    void ActFinishExecute();
    void ActPreviewExecute();
    void BackClick();
    void NextClick();

private:
    void buildMenu();
    QMenuBar *menuBar() const;
    // Puts `panel` on the stack and wires its buttons.
    void addPanel(WizardPanel *panel);
    // Shows `page` with `index` of `view` current and the focus on it.
    void showCell(int page, QTableView *view, const QModelIndex &index);

    void FormCreate();
    void setPageTargets();
    void restoreKeptGeometry();
    // True when the window may close: converted, or the user said Yes.
    bool FormCloseQuery();
    // True when no two sessions share a label, or the user converts anyway;
    // otherwise page 1 shows the label of the first such session.
    bool sessionLabelsAccepted();
    // After a Yes to fixing duplicate edited codes: the page of the first
    // of them, with it current.
    void showFirstCollision();
    // The conversion itself; false keeps the wizard open (a cancelled save,
    // a failed write).
    bool runConversion();
    SaveSteps conversionSteps(ValidationProgress &progress);
    QString chooseErxFile();
    // Cleans and saves the edited codes to m_codesFileName.
    void saveCodes();
    bool isWritableTarget(const QString &fileName, const QStringList &inputs);
    // True when `fileName` is a regular file small enough for a table; an
    // error box says why not.
    bool isReadableTable(const QString &fileName);

    ConversionState &m_state;
    const Inventories &m_checked;
    ScannedFile *m_scanned = nullptr;
    Dialogs &m_dialogs;
    Log &m_log;
    QWidget *m_previousDialogParent = nullptr;
    QMenuBar *m_menuBar = nullptr;
    WizardTables m_tables;
    // Every change of the tables, to be undone and redone.
    TableHistory m_history{m_tables};
    bool FileConverted = false;
    int m_saveProgressDelayMs = SaveProgress::DefaultDelayMs;
    int m_page = 1;
    // The edited-codes file that "Save" writes: set by Save As and by every
    // file chosen in Open; empty until then.
    QString m_codesFileName;
    // The session table last opened or saved, proposed by the next dialog.
    QString m_sessionsFileName;

    QAction *ActOpen = nullptr;
    QAction *ActSave = nullptr;
    QAction *ActSaveAs = nullptr;
    QAction *ActOpenSessions = nullptr;
    QAction *ActSaveSessions = nullptr;
    QAction *ActUndo = nullptr;
    QAction *ActRedo = nullptr;
    QAction *ActExit = nullptr;
    QAction *ActCancel = nullptr;
    QAction *ActFinish = nullptr;
    QAction *ActPreview = nullptr;

    // Declared after m_tables, so that the pages, with the models and views
    // that show the tables, are destroyed while the tables still exist.
    QStackedWidget m_pages;
    std::array<WizardPanel *, 5> SABMpanel{}; // 1..4, owned by m_pages
    SessionsPanel *m_sessions = nullptr;
    std::array<CodesPanel *, 4> m_codes{}; // 1..3, by CodeKind
};
