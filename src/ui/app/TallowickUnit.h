#pragma once

#include "core/app/ConversionState.h"
#include "core/roles/Validation.h"

#include <QMainWindow>

#include <memory>

class Dialogs;
class Log;
class LogView;
class QAction;
class QPlainTextEdit;

// The main window: the log, the commands, and the Open command that runs
// the whole conversion dialogue. It owns the shared conversion state.
class TObsToErx : public QMainWindow
{
    Q_OBJECT
public:
    explicit TObsToErx(Dialogs &dialogs, QWidget *parent = nullptr);
    ~TObsToErx() override;

    ConversionState &state() { return m_state; }
    Log &log();
    QPlainTextEdit *memo() const { return Memo1; }

public slots:
    void ActOpenExecute();
    void ActOptionsExecute();
    void ActExitExecute();
    void ActClearExecute();
    void ActFontExecute();
    void ActAboutExecute();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void FormCreate();
    void FormClose();
    void Memo1DblClick();
    // Checks the chosen files with a progress window.
    CheckResult checkFiles();
    void createActions();
    QAction *addAction(const QString &objectName, const QString &caption, void (TObsToErx::*handler)());

    Dialogs &m_dialogs;
    ConversionState m_state;
    QPlainTextEdit *Memo1 = nullptr;
    std::unique_ptr<LogView> m_log;
    bool m_closed = false;

    QAction *ActOpen = nullptr;
    QAction *ActOptions = nullptr;
    QAction *ActExit = nullptr;
    QAction *ActClear = nullptr;
    QAction *ActFont = nullptr;
    QAction *ActAbout = nullptr;
};

// Tahoma, 13 pixels high: the main window's font, and the dialogs'.
QFont ProgramFont();

// The one main window of the program, for the parts that need to reach it.
extern TObsToErx *ObsToErx;
