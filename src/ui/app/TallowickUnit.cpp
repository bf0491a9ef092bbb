#include "ui/app/TallowickUnit.h"

#include "core/app/Settings.h"
#include "core/roles/Validation.h"
#include "ui/app/AboutTallowickUnit.h"
#include "ui/app/Dialogs.h"
#include "ui/app/LogView.h"
#include "ui/app/OptionsTallowickUnit.h"
#include "ui/app/ProgramIcon.h"
#include "ui/app/ScreenFit.h"
#include "ui/roles/SelectObsWordsUnit.h"
#include "ui/roles/ValidationProgress.h"
#include "ui/wizard/StepByStepUnit.h"

#include <QAction>
#include <QCloseEvent>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QStyle>
#include <QTimer>
#include <QToolBar>

TObsToErx *ObsToErx = nullptr;

QFont ProgramFont()
{
    QFont font(QStringLiteral("Tahoma"));
    font.setPixelSize(13);
    return font;
}

TObsToErx::TObsToErx(Dialogs &dialogs, QWidget *parent)
    : QMainWindow(parent)
    , m_dialogs(dialogs)
{
    setObjectName(QStringLiteral("TObsToErx"));
    setWindowTitle(tr("Tallowick 4.0: Convert OBS-CSV to ERX files"));
    setWindowIcon(TallowickIcon());
    setFont(ProgramFont());

    Memo1 = new QPlainTextEdit(this);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->viewport()->installEventFilter(this);
    Memo1->setPlainText(tr("If options are as you wish, select files to convert.  ") + u'\n' +
                        tr("Use the File menu (or tool bar icon) to select one or more The Observer text files (.txt)."));
    setCentralWidget(Memo1);
    m_log = std::make_unique<LogView>(Memo1);

    createActions();
    m_dialogs.setParentWindow(this);
    ObsToErx = this;
    FormCreate();
}

TObsToErx::~TObsToErx()
{
    if (ObsToErx == this)
        ObsToErx = nullptr;
}

Log &TObsToErx::log()
{
    return *m_log;
}

QAction *TObsToErx::addAction(const QString &objectName, const QString &caption, void (TObsToErx::*handler)())
{
    auto *action = new QAction(caption, this);
    action->setObjectName(objectName);
    // Every command's tooltip is its caption.
    action->setToolTip(QString(caption).remove(u'&'));
    connect(action, &QAction::triggered, this, handler);
    return action;
}

void TObsToErx::createActions()
{
    ActOpen = addAction(QStringLiteral("ActOpen"), tr("&Open..."), &TObsToErx::ActOpenExecute);
    ActOptions = addAction(QStringLiteral("ActOptions"), tr("O&ptions..."), &TObsToErx::ActOptionsExecute);
    ActExit = addAction(QStringLiteral("ActExit"), tr("E&xit"), &TObsToErx::ActExitExecute);
    ActClear = addAction(QStringLiteral("ActClear"), tr("&Clear Window"), &TObsToErx::ActClearExecute);
    ActFont = addAction(QStringLiteral("ActFont"), tr("Change &Font..."), &TObsToErx::ActFontExecute);
    ActAbout = addAction(QStringLiteral("ActAbout"), tr("&About..."), &TObsToErx::ActAboutExecute);
    ActOpen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    ActExit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    ActAbout->setShortcut(QKeySequence(Qt::Key_F1));
    ActOpen->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    ActOptions->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    ActAbout->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));

    menuBar()->setObjectName(QStringLiteral("MainMenu1"));
    QMenu *file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("FileMenu"));
    file->addAction(ActOpen);
    file->addSeparator();
    file->addAction(ActOptions);
    file->addSeparator();
    file->addAction(ActExit);
    QMenu *window = menuBar()->addMenu(tr("&Window"));
    window->setObjectName(QStringLiteral("WindowMenu"));
    window->addAction(ActClear);
    window->addAction(ActFont);
    QMenu *help = menuBar()->addMenu(tr("&Help"));
    help->setObjectName(QStringLiteral("HelpMenu"));
    help->addAction(ActAbout);

    QToolBar *toolBar = addToolBar(tr("Tools"));
    toolBar->setObjectName(QStringLiteral("ToolBar1"));
    toolBar->setMovable(false);
    toolBar->setIconSize(QSize(32, 32));
    toolBar->setFixedHeight(40);
    toolBar->addAction(ActOpen);
    toolBar->addAction(ActOptions);
    toolBar->addAction(ActAbout);
}

void TObsToErx::FormCreate()
{
    ResizeToScreen(this, QSize(650, 600));
    MoveOnScreen(this, QPoint(50, 50));
    LoadSettings(m_state, *OpenSettingsStore());
}

void TObsToErx::FormClose()
{
    if (m_closed)
        return;
    m_closed = true;
    SaveSettings(m_state, *OpenSettingsStore());
}

void TObsToErx::closeEvent(QCloseEvent *event)
{
    FormClose();
    event->accept();
}

bool TObsToErx::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == Memo1->viewport() && event->type() == QEvent::MouseButtonDblClick) {
        Memo1DblClick();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// Toggles word wrap; with wrap on only the vertical scroll bar is shown,
// with wrap off both.
void TObsToErx::Memo1DblClick()
{
    const bool wrap = Memo1->lineWrapMode() == QPlainTextEdit::NoWrap;
    Memo1->setLineWrapMode(wrap ? QPlainTextEdit::WidgetWidth : QPlainTextEdit::NoWrap);
    Memo1->setHorizontalScrollBarPolicy(wrap ? Qt::ScrollBarAlwaysOff : Qt::ScrollBarAlwaysOn);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Line starts stay in view: the new layout would otherwise scroll
    // sideways to wherever the caret was.
    Memo1->horizontalScrollBar()->setValue(0);
    QTimer::singleShot(0, Memo1, [memo = Memo1] { memo->horizontalScrollBar()->setValue(0); });
}

void TObsToErx::ActOpenExecute()
{
    const FileDialogSpec spec{QStringLiteral("OpenDialogData"),
                              tr("Open data files"),
                              {{tr("OBS-CSV Text Files (*.txt,*.csv)"), {QStringLiteral("*.txt"), QStringLiteral("*.csv")}},
                               {tr("All Files"), {QStringLiteral("*")}}},
                              QStringLiteral("txt"),
                              QString()};
    const QStringList files = m_dialogs.openFileNames(this, spec);
    if (files.isEmpty())
        return;
    m_state.DataFiles = files;

    {
        TSelectObsWords words(m_state, log(), this);
        words.exec();
    }
    if (m_state.WordsAccepted) {
        if (const CheckResult checked = checkFiles()) {
            TStepByStep wizard(m_state, checked.inventories, m_dialogs, log(), this);
            wizard.exec();
        }
    }

    log().append(QString());
    log().append(tr("Select more files to convert or exit."));
}

CheckResult TObsToErx::checkFiles()
{
    ValidationProgress progress(this);
    CheckResult result = ValidateFiles(m_state, log(), m_dialogs, progress);
    progress.finish();
    return result;
}

void TObsToErx::ActOptionsExecute()
{
    TOptionsTallowick options(m_state, this);
    options.exec();
}

void TObsToErx::ActExitExecute()
{
    close();
}

void TObsToErx::ActClearExecute()
{
    Memo1->clear();
}

// The dialog opens on the window's font as it is really shown, which is not
// the one asked for when that family is missing (the dialog would otherwise
// offer some other family and style).
void TObsToErx::ActFontExecute()
{
    const QFontInfo shown(font());
    QFont initial(shown.family());
    initial.setPointSizeF(shown.pointSizeF());
    initial.setWeight(QFont::Weight(shown.weight()));
    initial.setItalic(shown.italic());
    // The dialog picks a style by name; without one it falls back on the
    // family's first style, which may be an oblique one.
    initial.setStyleName(shown.styleName());
    QFont chosen;
    if (m_dialogs.chooseFont(this, initial, chosen))
        Memo1->setFont(chosen);
}

void TObsToErx::ActAboutExecute()
{
    TAboutTallowick about(this);
    about.exec();
}
