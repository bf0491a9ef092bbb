// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/app/TallowickUnit.h"

#include "core/app/FileMessages.h"
#include "core/app/Paths.h"
#include "core/app/SafeSave.h"
#include "core/app/Settings.h"
#include "core/reading/TextLoader.h"
#include "core/roles/Validation.h"
#include "ui/app/AboutTallowickUnit.h"
#include "ui/app/Dialogs.h"
#include "ui/app/GuideWindow.h"
#include "ui/app/LogView.h"
#include "ui/app/NumberText.h"
#include "ui/app/OptionsTallowickUnit.h"
#include "ui/app/ProgramIcon.h"
#include "ui/app/ScreenFit.h"
#include "ui/app/WindowSettings.h"
#include "ui/roles/SelectObsWordsUnit.h"
#include "ui/roles/ValidationProgress.h"
#include "ui/wizard/StepByStepUnit.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QDataStream>
#include <QDate>
#include <QDir>
#include <QDropEvent>
#include <QFileInfo>
#include <QMenuBar>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QSaveFile>
#include <QScopedValueRollback>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTextDocument>
#include <QTimer>
#include <QToolBar>

#include <algorithm>
#include <new>

namespace {

// How many sets of export files Open Recent offers.
constexpr int MaxRecentSets = 8;

// A file a drop may give to the Open command: a text export or a workbook
// by its name.
bool isExportName(const QString &name)
{
    const QString suffix = QFileInfo(name).suffix();
    return suffix.compare(u"txt", Qt::CaseInsensitive) == 0 || suffix.compare(u"csv", Qt::CaseInsensitive) == 0 ||
        suffix.compare(u"tsv", Qt::CaseInsensitive) == 0 || suffix.compare(u"xlsx", Qt::CaseInsensitive) == 0;
}

} // namespace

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
    , m_guideFolders(DefaultGuideFolders())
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
    // Files dropped on the log go to the window, which opens them.
    Memo1->setAcceptDrops(false);
    Memo1->viewport()->setAcceptDrops(false);
    setAcceptDrops(true);
    Memo1->setPlainText(
        tr("If options are as you wish, select files to convert.  ") + u'\n' +
        tr("Use the File menu (or tool bar icon) to select one or more The Observer text files (.txt)."));
    setCentralWidget(Memo1);
    m_log = std::make_unique<LogView>(Memo1);

    createActions();
    createLogMenu();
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
    ActGuide = addAction(QStringLiteral("ActGuide"), tr("&User Guide"), &TObsToErx::ActGuideExecute);
    ActAbout = addAction(QStringLiteral("ActAbout"), tr("&About..."), &TObsToErx::ActAboutExecute);
    ActOpen->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_O));
    ActExit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    ActGuide->setShortcut(QKeySequence(Qt::Key_F1));
    ActOpen->setIcon(style()->standardIcon(QStyle::SP_DialogOpenButton));
    ActOptions->setIcon(style()->standardIcon(QStyle::SP_FileDialogDetailedView));
    ActAbout->setIcon(style()->standardIcon(QStyle::SP_MessageBoxInformation));
    ActGuide->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));

    menuBar()->setObjectName(QStringLiteral("MainMenu1"));
    QMenu *file = menuBar()->addMenu(tr("&File"));
    file->setObjectName(QStringLiteral("FileMenu"));
    file->addAction(ActOpen);
    m_recentMenu = file->addMenu(tr("Open Recent"));
    m_recentMenu->setObjectName(QStringLiteral("RecentMenu"));
    m_recentMenu->setToolTipsVisible(true);
    m_recentMenu->menuAction()->setObjectName(QStringLiteral("ActOpenRecent"));
    // Filled as it opens, so that a set whose files have gone since is greyed.
    connect(m_recentMenu, &QMenu::aboutToShow, this, &TObsToErx::fillRecentMenu);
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
    help->addAction(ActGuide);
    help->addSeparator();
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

// The log's own commands, on its context menu.
void TObsToErx::createLogMenu()
{
    auto *copy = new QAction(tr("Copy"), Memo1);
    copy->setObjectName(QStringLiteral("ActLogCopy"));
    copy->setEnabled(false);
    connect(copy, &QAction::triggered, Memo1, &QPlainTextEdit::copy);
    connect(Memo1, &QPlainTextEdit::copyAvailable, copy, &QAction::setEnabled);
    auto *selectAll = new QAction(tr("Select All"), Memo1);
    selectAll->setObjectName(QStringLiteral("ActLogSelectAll"));
    connect(selectAll, &QAction::triggered, Memo1, &QPlainTextEdit::selectAll);
    auto *save = new QAction(tr("Save Log..."), Memo1);
    save->setObjectName(QStringLiteral("ActLogSave"));
    connect(save, &QAction::triggered, this, &TObsToErx::ActSaveLogExecute);
    auto *clear = new QAction(tr("Clear"), Memo1);
    clear->setObjectName(QStringLiteral("ActLogClear"));
    connect(clear, &QAction::triggered, this, &TObsToErx::ActLogClearExecute);
    const auto separator = [this] {
        auto *line = new QAction(Memo1);
        line->setSeparator(true);
        return line;
    };
    // Clear sits apart from Save Log..., so that a slip of the mouse does
    // not reach it.
    Memo1->addActions({copy, selectAll, separator(), save, separator(), clear});
    Memo1->setContextMenuPolicy(Qt::ActionsContextMenu);
}

void TObsToErx::FormCreate()
{
    restoreWindow();
    LoadSettings(m_state, *OpenSettingsStore());
    m_recentMenu->menuAction()->setEnabled(!WindowSettings::recentExports().isEmpty());
}

// The window opens where it was left, unless that is on no screen of this
// session (a monitor since unplugged): then as a new window would. The log
// keeps the font chosen last.
void TObsToErx::restoreWindow()
{
    ResizeToScreen(this, QSize(650, 600));
    MoveOnScreen(this, QPoint(50, 50));
    const QByteArray geometry = WindowSettings::mainWindowGeometry();
    RestoreKeptGeometry(this, geometry);
    const QString fontText = WindowSettings::logFont();
    QFont font;
    if (!fontText.isEmpty() && font.fromString(fontText))
        Memo1->setFont(font);
}

void TObsToErx::FormClose()
{
    if (m_closed)
        return;
    m_closed = true;
    SaveSettings(m_state, *OpenSettingsStore());
    WindowSettings::setMainWindowGeometry(saveGeometry());
    if (m_guide)
        m_guide->close();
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
                              {{tr("OBS-CSV Text Files and Excel workbooks (*.txt,*.csv,*.xlsx)"),
                                {QStringLiteral("*.txt"), QStringLiteral("*.csv"), QStringLiteral("*.xlsx")}},
                               {tr("Excel workbooks (*.xlsx)"), {QStringLiteral("*.xlsx")}},
                               {tr("All Files"), {QStringLiteral("*")}}},
                              QStringLiteral("txt"),
                              QString()};
    const QStringList files = m_dialogs.openFileNames(this, spec);
    if (!files.isEmpty())
        OpenFiles(files);
}

void TObsToErx::OpenFiles(const QStringList &files)
{
    const QScopedValueRollback opening(m_opening, true);
    m_state.DataFiles = files;
    rememberRecent(files);

    {
        TSelectObsWords words(m_state, log(), this);
        words.exec();
    }
    if (m_state.WordsAccepted) {
        CheckResult checked = checkFiles();
        if (checked) {
            // The wizard's tables of a great many codes may not fit where
            // the check's findings did; its Convert and Preview say so
            // themselves.
            try {
                TStepByStep wizard(m_state, checked.inventories, m_dialogs, log(), this);
                wizard.useScannedFile(&checked.scanned);
                wizard.exec();
            } catch (const std::bad_alloc &) {
                log().problem(TooLargeText(m_state.DataFiles.value(m_state.DataFiles.size() - 1)));
            }
        } else {
            logCheckOutcome(checked);
        }
        // What the check read is kept for the conversions; the window, idle
        // now, gives it back.
        checked.scanned.release();
    }

    log().append(QString());
    log().append(tr("Select more files to convert or exit."));
}

CheckResult TObsToErx::checkFiles()
{
    ValidationProgress progress(this);
    // A single file's text waits for the conversion. (With several, the
    // last one's would wait in memory beside each of the others.)
    CheckOptions options;
    if (m_state.DataFiles.size() == 1)
        options.keepLastFile = true;
    CheckResult result = ValidateFiles(m_state, log(), m_dialogs, progress, options);
    progress.finish();
    return result;
}

// After a check that found problems, one line says what came of the Open:
// the lines of the files alone leave the reader to count them.
void TObsToErx::logCheckOutcome(const CheckResult &checked)
{
    if (checked.stopped)
        return; // the check said so itself
    const auto failed = std::count_if(checked.files.cbegin(), checked.files.cend(), [](const FileReport &file) {
        return file.verdict == FileReport::Verdict::Failed;
    });
    if (failed == 0)
        return;
    const qsizetype files = m_state.DataFiles.size();
    if (files == 1)
        log().problem(
            tr("%1 has problems (see above); nothing was converted.").arg(FileNameOnly(m_state.DataFiles.first())));
    else if (failed == 1)
        log().problem(tr("1 of %1 files has problems (see above); nothing was converted.").arg(NumberText(files)));
    else
        log().problem(tr("%1 of %2 files have problems (see above); nothing was converted.")
                          .arg(NumberText(failed), NumberText(files)));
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

// The log's own Clear asks first, as its lines cannot be brought back; an
// empty log has nothing to lose.
void TObsToErx::ActLogClearExecute()
{
    if (Memo1->document()->isEmpty())
        return;
    const int lines = Memo1->document()->blockCount();
    const QString question = lines == 1
        ? tr("Clear the log? Its 1 line cannot be brought back.")
        : tr("Clear the log? Its %1 lines cannot be brought back.").arg(NumberText(lines));
    if (m_dialogs.confirm(question) == Prompter::Answer::Yes)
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
    if (m_dialogs.chooseFont(this, initial, chosen)) {
        Memo1->setFont(chosen);
        WindowSettings::setLogFont(chosen.toString());
    }
}

// One guide window: asked again, it comes to the front as it was left.
void TObsToErx::ActGuideExecute()
{
    if (!m_guide) {
        const QString page = FindGuidePage(m_guideFolders);
        if (page.isEmpty()) {
            m_dialogs.error(tr("The user guide was not found. Tallowick looked for it in:\n%1")
                                .arg(QDir::toNativeSeparators(m_guideFolders.join(u'\n'))));
            return;
        }
        m_guide = new GuideWindow(page, this);
    }
    m_guide->show();
    m_guide->raise();
    m_guide->activateWindow();
}

void TObsToErx::ActAboutExecute()
{
    TAboutTallowick about(this);
    about.exec();
}

// The log as a plain-text file: UTF-8, each line ended by a LF. The name
// offered carries the day, so that the logs of several days sit apart.
void TObsToErx::ActSaveLogExecute()
{
    const FileDialogSpec spec{
        QStringLiteral("SaveDialogLog"),
        tr("Save Log"),
        {{tr("Text Files (*.txt)"), {QStringLiteral("*.txt")}}, {tr("All Files"), {QStringLiteral("*")}}},
        QStringLiteral("txt"),
        tr("Tallowick log %1.txt").arg(QDate::currentDate().toString(Qt::ISODate))};
    const QString fileName = m_dialogs.saveFileName(this, spec);
    if (fileName.isEmpty())
        return;
    const QByteArray bytes = m_log->text().toUtf8();
    QString reason;
    if (!SaveFileSafely(
            fileName, [&](QSaveFile &file) { return file.write(bytes) == bytes.size(); }, reason)) {
        m_dialogs.error(FileProblemText(reason, fileName));
        return;
    }
    log().note(SavedText(fileName));
}

// --- Open Recent ------------------------------------------------------------

void TObsToErx::rememberRecent(const QStringList &files)
{
    QList<QStringList> sets = WindowSettings::recentExports();
    sets.removeAll(files);
    sets.prepend(files);
    while (sets.size() > MaxRecentSets)
        sets.removeLast();
    WindowSettings::setRecentExports(sets);
    m_recentMenu->menuAction()->setEnabled(true);
}

// One entry a set, named by its first file; a set with a file that has gone
// is greyed, with the names of the missing files for its tooltip.
void TObsToErx::fillRecentMenu()
{
    m_recentMenu->clear();
    for (const QStringList &files : WindowSettings::recentExports()) {
        QString caption = FileNameOnly(files.first());
        if (files.size() > 1)
            caption += tr(" + %1 more").arg(files.size() - 1);
        QAction *action = m_recentMenu->addAction(caption.replace(u'&', QStringLiteral("&&")));
        QStringList missing;
        for (const QString &file : files) {
            if (!QFileInfo(file).isFile())
                missing.append(FileNameOnly(file));
        }
        action->setEnabled(missing.isEmpty());
        action->setToolTip(missing.isEmpty() ? files.join(u'\n') : missing.join(u'\n'));
        connect(action, &QAction::triggered, this, [this, files] { OpenFiles(files); });
    }
}

// --- Dropped files ----------------------------------------------------------

bool TObsToErx::takesDrops() const
{
    return !m_opening && !QApplication::activeModalWidget();
}

void TObsToErx::dragEnterEvent(QDragEnterEvent *event)
{
    if (takesDrops() && event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        event->ignore();
}

void TObsToErx::dragMoveEvent(QDragMoveEvent *event)
{
    if (takesDrops() && event->mimeData()->hasUrls())
        event->acceptProposedAction();
    else
        event->ignore();
}

// The text exports among the dropped files go to the Open command, in the
// order of the drop; anything else is named in the log and left out. The
// command starts once the drop is over, so that the program the files came
// from is not kept waiting for the dialogue.
void TObsToErx::dropEvent(QDropEvent *event)
{
    if (!takesDrops() || !event->mimeData()->hasUrls()) {
        event->ignore();
        return;
    }
    QStringList files;
    for (const QUrl &url : event->mimeData()->urls()) {
        const QString path = url.isLocalFile() ? QDir::cleanPath(url.toLocalFile()) : QString();
        const QFileInfo info(path);
        if (!path.isEmpty() && !info.isDir() && isExportName(info.fileName()))
            files.append(info.absoluteFilePath());
        else
            log().append(
                tr("*** %1 is not a text export; left out.").arg(path.isEmpty() ? url.fileName() : info.fileName()));
    }
    event->acceptProposedAction();
    if (files.isEmpty())
        return;
    m_opening = true;
    QTimer::singleShot(0, this, [this, files] {
        m_opening = false;
        OpenFiles(files);
    });
}
