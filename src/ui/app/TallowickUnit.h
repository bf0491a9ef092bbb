// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/app/ConversionState.h"
#include "core/roles/Validation.h"
#include "ui/app/GuideWindow.h"

#include <QMainWindow>
#include <QPointer>
#include <QStringList>

#include <memory>

class Dialogs;
class Log;
class LogView;
class QAction;
class QMenu;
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

    // The Open command for files already chosen (by the file dialog, a
    // drop or Open Recent): the words dialog, the check and the wizard.
    void OpenFiles(const QStringList &files);

    // Where Help > User Guide looks for the guide (DefaultGuideFolders()
    // unless changed).
    void setGuideFolders(const QStringList &folders) { m_guideFolders = folders; }
    GuideWindow *guideWindow() const { return m_guide; }

public slots:
    void ActOpenExecute();
    void ActOptionsExecute();
    void ActExitExecute();
    void ActClearExecute();
    void ActLogClearExecute();
    void ActFontExecute();
    void ActGuideExecute();
    void ActAboutExecute();
    void ActSaveLogExecute();

protected:
    void closeEvent(QCloseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void FormCreate();
    void FormClose();
    void Memo1DblClick();
    // Checks the chosen files with a progress window.
    CheckResult checkFiles();
    void logCheckOutcome(const CheckResult &checked);
    void createActions();
    void createLogMenu();
    void restoreWindow();
    // Drops are taken while no dialogue runs.
    bool takesDrops() const;
    void rememberRecent(const QStringList &files);
    void fillRecentMenu();
    QAction *addAction(const QString &objectName, const QString &caption, void (TObsToErx::*handler)());

    Dialogs &m_dialogs;
    ConversionState m_state;
    // The last file's text, from the check to the wizard's conversions.
    QPlainTextEdit *Memo1 = nullptr;
    std::unique_ptr<LogView> m_log;
    bool m_closed = false;
    bool m_opening = false; // the Open command runs, or is about to
    QMenu *m_recentMenu = nullptr;
    QStringList m_guideFolders;
    QPointer<GuideWindow> m_guide;

    QAction *ActOpen = nullptr;
    QAction *ActOptions = nullptr;
    QAction *ActExit = nullptr;
    QAction *ActClear = nullptr;
    QAction *ActFont = nullptr;
    QAction *ActGuide = nullptr;
    QAction *ActAbout = nullptr;
};

// Tahoma, 13 pixels high: the main window's font, and the dialogs'.
QFont ProgramFont();

// The one main window of the program, for the parts that need to reach it.
extern TObsToErx *ObsToErx;
