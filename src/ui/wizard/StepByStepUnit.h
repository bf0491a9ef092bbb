#pragma once

#include "core/wizard/SessionsPage.h"
#include "core/wizard/WizardTables.h"
#include "ui/wizard/CodesPanel.h"

#include <QDialog>

#include <array>

class Dialogs;
class Log;
class QAction;
class QCheckBox;
class QLabel;
class QMenuBar;
class QPushButton;
class QSpinBox;
class QStackedWidget;
class QTableView;
class TextTableModel;
struct ConversionState;
struct Inventories;

// The four-page wizard in which the user edits session labels, factors and
// the edited codes before converting: page 1 sessions and factors, page 2
// actors, page 3 behaviors, page 4 modifiers. Its tables (`tables()`) are the
// store that the writer and the edited-codes file read; the views show them
// and write every edit straight back.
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

protected:
    void reject() override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private slots:
    void ActOpenExecute();
    void ActSaveExecute();
    void ActSaveAsExecute();
    void ActExitExecute();
    void ActCancelExecute();
    void ActFinishExecute();
    void BackClick();
    void NextClick();

    void ButtonFileUnitClick();
    void ButtonFileUnitAddClick();
    void udNFacsValueChanged(int n);
    void IgnoreCommentsCBClick(bool checked);
    void GridFactorNamesDblClick();

private:
    using PageButtons = WizardPanel::Buttons;

    void buildMenu();
    QMenuBar *menuBar() const;
    QWidget *buildSessionsPage();
    void addCodesPanel(CodeKind kind, CodesPanel::Options options);
    QWidget *buildPanel(int page, const QString &help);
    void addButtonRow(int page, QWidget *panel);
    void connectButtons(int page);
    QTableView *makeTableView(const QString &objectName, TextTableModel *model, QWidget *parent);

    void FormCreate();
    void setPageTargets();
    // Applies one step of the factor count to the tables and the page.
    void udNFacsChangingEx(int n, StepDirection direction);
    void FitWidth();
    void fitSessionColumns(int first, int last);
    // True when the window may close: converted, or the user said Yes.
    bool FormCloseQuery();
    // The conversion itself; false keeps the wizard open (a cancelled save,
    // a failed write).
    bool runConversion();
    QString chooseErxFile();
    // Cleans and saves the edited codes to m_codesFileName.
    void saveCodes();
    bool isWritableTarget(const QString &fileName, const QStringList &inputs);

    ConversionState &m_state;
    const Inventories &m_checked;
    Dialogs &m_dialogs;
    Log &m_log;
    QWidget *m_previousDialogParent = nullptr;
    QMenuBar *m_menuBar = nullptr;
    WizardTables m_tables;
    bool FileConverted = false;
    int m_page = 1;
    // The edited-codes file that "Save" writes: set by Save As and by every
    // file chosen in Open; empty until then.
    QString m_codesFileName;

    QAction *ActOpen = nullptr;
    QAction *ActSave = nullptr;
    QAction *ActSaveAs = nullptr;
    QAction *ActExit = nullptr;
    QAction *ActCancel = nullptr;
    QAction *ActFinish = nullptr;

    QStackedWidget *m_pages = nullptr;
    std::array<QWidget *, 5> SABMpanel{};          // 1..4
    std::array<PageButtons, 5> m_buttons{};        // 1..4

    TextTableModel *m_unitModel = nullptr;
    TextTableModel *m_factorNamesModel = nullptr;
    QTableView *GridUnit = nullptr;
    QTableView *GridFactorNames = nullptr;
    QObject *m_factorNamesViewport = nullptr; // watched for double clicks
    std::array<CodesPanel *, 4> m_codes{};          // 1..3, by CodeKind

    QPushButton *ButtonFileUnit = nullptr;
    QPushButton *ButtonFileUnitAdd = nullptr;
    QSpinBox *udNFacs = nullptr;
    QCheckBox *IgnoreCommentsCB = nullptr;
};
