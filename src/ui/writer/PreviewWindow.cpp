// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/writer/PreviewWindow.h"

#include "core/app/FileMessages.h"
#include "core/app/Log.h"
#include "core/app/Settings.h"
#include "core/reading/AnsiCodePage.h"
#include "picture/TimelinePicture.h"
#include "ui/app/Dialogs.h"
#include "ui/app/ScreenFit.h"
#include "ui/writer/TimelineView.h"

#include <QAbstractTableModel>
#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QScrollBar>
#include <QSet>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBlock>
#include <QTreeView>
#include <QVBoxLayout>

#include <optional>

namespace {

// The width of a saved picture's plot: every session at one scale, the
// longest over this many pixels.
constexpr int PicturePlotWidth = 1200;

// A label "A" with the levels "x" reads "A  (x)"; without levels the label stands alone.
QString sessionCaption(const TimelineSession &session)
{
    return session.levels.isEmpty() ? session.label : session.label + QStringLiteral("  (") + session.levels + u')';
}

// The part of the screen the window takes the first time, and where its
// size and place are kept, in the settings' section.
constexpr double ScreenShare = 0.8;
const QString GeometryKey = QStringLiteral("Tallowick/PreviewGeometry");

// The type of picture saved last ("png" or "svg"), in the settings' section.
const QString PictureTypeKey = QStringLiteral("Tallowick/PictureType");
const QStringList PictureTypes{QStringLiteral("png"), QStringLiteral("svg")};

// A name for a file made of a text: what no file system takes becomes "_".
QString fileNameOf(const QString &text)
{
    QString name = text.trimmed();
    for (QChar &c : name) {
        if (c.unicode() < 0x20 || QStringView(u"/\\:*?\"<>|").contains(c))
            c = u'_';
    }
    while (name.startsWith(u'.'))
        name.remove(0, 1);
    return name.isEmpty() ? QStringLiteral("timeline") : name;
}

// A problem's text in its parts: the file, the line and what is wrong, when
// it begins with the file's name and a line number ("day1.txt line 9: ..."
// in any language); else the whole text is what is wrong.
struct ProblemParts
{
    QString file;
    QString line;
    QString message;
};

ProblemParts partsOf(const QString &text, const QString &file)
{
    if (file.isEmpty() || !text.startsWith(file))
        return {QString(), QString(), text};
    const auto skipSpaces = [&text](qsizetype at) {
        while (at < text.size() && text.at(at).isSpace())
            ++at;
        return at;
    };
    // The word before the number.
    qsizetype from = file.size();
    while (from < text.size() && !text.at(from).isDigit() && text.at(from) != u':')
        ++from;
    qsizetype to = from;
    while (to < text.size() && text.at(to).isDigit())
        ++to;
    const qsizetype colon = skipSpaces(to);
    if (to == from || colon >= text.size() || text.at(colon) != u':')
        return {file, QString(), text};
    return {file, text.mid(from, to - from), text.mid(skipSpaces(colon + 1))};
}

// The conversion's problems, one a row: the file, the line and what is
// wrong. Each pairing problem of the timeline is a row that knows its
// session and mark; a problem that only the log tells of follows them. The
// log's counts of further pairing problems are left out: every one has its
// row.
class ProblemModel : public QAbstractTableModel
{
public:
    struct Row
    {
        int session = -1;
        int mark = -1;
        QString text;   // a problem of the log alone, without "*** "
        QString detail; // the line the log gives under it, if any
        QString file;
    };

    ProblemModel(const Timeline &timeline, const QStringList &conversionLog, const QStringList &headers,
                 QObject *parent)
        : QAbstractTableModel(parent)
        , m_timeline(timeline)
        , m_headers(headers)
    {
        QSet<QString> known;
        QStringList files;
        for (int s = 0; s < timeline.sessions.size(); ++s) {
            const TimelineSession &session = timeline.sessions.at(s);
            if (!session.file.isEmpty() && !files.contains(session.file))
                files.append(session.file);
            for (int i = 0; i < session.marks.size(); ++i) {
                if (session.marks.at(i).messageAt < 0)
                    continue;
                m_rows.append(Row{s, i, {}, {}, {}});
                known.insert(session.messageOf(session.marks.at(i)));
            }
        }
        const QString problemMark = QStringLiteral("*** ");
        for (qsizetype k = 0; k < conversionLog.size(); ++k) {
            if (!conversionLog.at(k).startsWith(problemMark))
                continue;
            const QString text = conversionLog.at(k).mid(problemMark.size());
            if (known.contains(text) || isCountOfMore(text, files))
                continue;
            Row row;
            row.text = text;
            const QString next = conversionLog.value(k + 1);
            if (!next.isEmpty() && !next.startsWith(u'*'))
                row.detail = next;
            for (const QString &file : std::as_const(files)) {
                if (text.startsWith(file))
                    row.file = file;
            }
            m_rows.append(row);
        }
    }

    int rowCount(const QModelIndex &parent = QModelIndex()) const override
    {
        return parent.isValid() ? 0 : int(m_rows.size());
    }
    int columnCount(const QModelIndex &parent = QModelIndex()) const override { return parent.isValid() ? 0 : 3; }

    QVariant data(const QModelIndex &index, int role) const override
    {
        if (!index.isValid() || index.row() >= m_rows.size())
            return QVariant();
        const Row &row = m_rows.at(index.row());
        if (role == Qt::TextAlignmentRole && index.column() == 1)
            return QVariant(Qt::AlignRight | Qt::AlignVCenter);
        if (role != Qt::DisplayRole && role != Qt::ToolTipRole)
            return QVariant();
        QString text = row.text;
        QString file = row.file;
        if (row.session >= 0) {
            const TimelineSession &session = m_timeline.sessions.at(row.session);
            text = session.messageOf(session.marks.at(row.mark));
            file = session.file;
        }
        if (role == Qt::ToolTipRole)
            return row.detail.isEmpty() ? text : text + u'\n' + row.detail;
        const ProblemParts parts = partsOf(text, file);
        switch (index.column()) {
        case 0:
            return parts.file;
        case 1:
            return parts.line;
        default:
            return parts.message;
        }
    }

    QVariant headerData(int section, Qt::Orientation orientation, int role) const override
    {
        if (orientation == Qt::Horizontal && role == Qt::DisplayRole)
            return m_headers.value(section);
        return QAbstractTableModel::headerData(section, orientation, role);
    }

    const Row &row(int index) const { return m_rows.at(index); }

private:
    // "day1.txt: 12 more pairing problems." and its like in any language.
    static bool isCountOfMore(const QString &text, const QStringList &files)
    {
        for (const QString &file : files) {
            if (!text.startsWith(file))
                continue;
            const QString rest = text.mid(file.size()).trimmed();
            const QString count = rest.mid(1).trimmed();
            if (rest.startsWith(u':') && !count.isEmpty() && count.front().isDigit())
                return true;
        }
        return false;
    }

    const Timeline &m_timeline;
    QStringList m_headers;
    QList<Row> m_rows;
};

} // namespace

PreviewWindow::PreviewWindow(ConversionResult result, const QStringList &conversionLog, Dialogs &dialogs, Log &log,
                             QWidget *parent)
    : QDialog(parent)
    , m_result(std::move(result))
    , m_dialogs(dialogs)
    , m_log(log)
{
    setObjectName(QStringLiteral("Preview"));
    setWindowTitle(tr("Preview"));
    m_picture = std::make_unique<TimelinePicture>(m_result.timeline, font());

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("PreviewTabs"));
    m_tabs->addTab(makeTimelineTab(conversionLog), tr("Timeline"));
    m_tabs->addTab(makeTextTab(), tr("Text"));

    auto *savePicture = new QPushButton(tr("Save &picture..."), this);
    savePicture->setObjectName(QStringLiteral("SavePicture"));
    savePicture->setAutoDefault(false);
    connect(savePicture, &QPushButton::clicked, this, &PreviewWindow::savePicture);
    m_allSessions = new QCheckBox(tr("&All sessions"), this);
    m_allSessions->setObjectName(QStringLiteral("AllSessions"));
    m_allSessions->setToolTip(tr("Save picture... draws every session, one under another"));
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->setObjectName(QStringLiteral("PreviewButtons"));
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto *bottom = new QHBoxLayout;
    bottom->addWidget(savePicture);
    bottom->addWidget(m_allSessions);
    bottom->addStretch(1);
    bottom->addWidget(buttons);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_tabs, 1);
    layout->addLayout(bottom);

    if (m_sessions->count() > 0)
        m_sessions->setCurrentRow(0);
    // + and - zoom at once.
    m_view->setFocus();
    // Most of the screen the first time, then as the user left it.
    const QScreen *screen = parent ? parent->window()->screen() : QGuiApplication::primaryScreen();
    const QSize available = screen ? screen->availableGeometry().size() : QSize(1024, 768);
    ResizeToScreen(this, available * ScreenShare);
    CentreOnScreen(this);
    RestoreKeptGeometry(this, OpenSettingsStore()->value(GeometryKey).toByteArray());
}

void PreviewWindow::done(int result)
{
    OpenSettingsStore()->setValue(GeometryKey, saveGeometry());
    QDialog::done(result);
}

void PreviewWindow::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    if (!m_namesHaveRoom) {
        m_namesHaveRoom = true;
        giveNamesTheirRoom();
    }
}

// The session list and the lanes' names as wide as their longest text
// needs, each up to a third of the window; the user drags them wider or
// narrower.
void PreviewWindow::giveNamesTheirRoom()
{
    const int third = width() / 3;
    const int listNeeds = m_sessions->sizeHintForColumn(0) + 2 * m_sessions->frameWidth() +
        m_sessions->verticalScrollBar()->sizeHint().width() + 8;
    const QList<int> sizes = m_sessionSplitter->sizes();
    const int total = sizes.value(0) + sizes.value(1);
    const int list = qMin(listNeeds, third);
    m_sessionSplitter->setSizes({list, qMax(1, total - list)});
    m_view->setLabelWidth(qMin(m_picture->neededLabelWidth(), third));
}

PreviewWindow::~PreviewWindow()
{
    // The view draws from the picture: it goes first.
    m_view->setPicture(nullptr);
}

QWidget *PreviewWindow::makeTimelineTab(const QStringList &conversionLog)
{
    auto *tab = new QWidget;
    m_sessions = new QListWidget(tab);
    m_sessions->setObjectName(QStringLiteral("SessionList"));
    for (const TimelineSession &session : m_result.timeline.sessions) {
        auto *item = new QListWidgetItem(sessionCaption(session), m_sessions);
        item->setToolTip(item->text());
    }
    m_view = new TimelineView(tab);
    m_view->setObjectName(QStringLiteral("TimelineView"));
    m_view->setPicture(m_picture.get());
    connect(m_sessions, &QListWidget::currentRowChanged, this, &PreviewWindow::showSession);

    auto *splitter = new QSplitter(tab);
    splitter->setObjectName(QStringLiteral("SessionSplitter"));
    splitter->addWidget(m_sessions);
    splitter->addWidget(m_view);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({180, 700});
    splitter->setChildrenCollapsible(false);
    m_sessionSplitter = splitter;

    auto *fit = new QPushButton(tr("&Fit"), tab);
    fit->setObjectName(QStringLiteral("Fit"));
    fit->setAutoDefault(false);
    fit->setToolTip(tr("Show the whole session"));
    connect(fit, &QPushButton::clicked, m_view, [this] { m_view->fit(); });
    auto *zoomIn = new QPushButton(QStringLiteral("+"), tab);
    zoomIn->setObjectName(QStringLiteral("ZoomIn"));
    zoomIn->setToolTip(tr("Zoom in (+, or Ctrl and the mouse wheel)"));
    auto *zoomOut = new QPushButton(QStringLiteral("-"), tab);
    zoomOut->setObjectName(QStringLiteral("ZoomOut"));
    zoomOut->setToolTip(tr("Zoom out (-, or Ctrl and the mouse wheel)"));
    for (QPushButton *button : {zoomIn, zoomOut}) {
        button->setAutoDefault(false);
        button->setFocusPolicy(Qt::NoFocus);
        button->setFixedWidth(button->sizeHint().height() + 8);
    }
    connect(zoomIn, &QPushButton::clicked, m_view, [this] { m_view->zoomBy(1.25, m_view->viewport()->width() / 2.0); });
    connect(zoomOut, &QPushButton::clicked, m_view, [this] { m_view->zoomBy(0.8, m_view->viewport()->width() / 2.0); });
    auto *legend = new QLabel(tr("Bars are states, ticks are points; hatched marks are pairing problems "
                                 "(point at one for its message)."),
                              tab);
    legend->setObjectName(QStringLiteral("Legend"));
    legend->setWordWrap(true);

    auto *tools = new QHBoxLayout;
    tools->addWidget(fit);
    tools->addWidget(zoomIn);
    tools->addWidget(zoomOut);
    tools->addWidget(legend, 1);
    auto *timeline = new QWidget(tab);
    auto *timelineLayout = new QVBoxLayout(timeline);
    timelineLayout->setContentsMargins(0, 0, 0, 0);
    timelineLayout->addWidget(splitter, 1);
    timelineLayout->addLayout(tools);

    // The problems under the timeline, as tall as the user drags them.
    auto *problems = makeProblemList(conversionLog);
    auto *vertical = new QSplitter(Qt::Vertical, tab);
    vertical->setObjectName(QStringLiteral("ProblemSplitter"));
    vertical->addWidget(timeline);
    vertical->addWidget(problems);
    vertical->setStretchFactor(0, 3);
    vertical->setStretchFactor(1, 1);
    vertical->setChildrenCollapsible(false);
    auto *layout = new QVBoxLayout(tab);
    layout->addWidget(vertical, 1);
    return tab;
}

QWidget *PreviewWindow::makeProblemList(const QStringList &conversionLog)
{
    auto *pane = new QWidget;
    pane->setObjectName(QStringLiteral("ProblemPane"));
    auto *model = new ProblemModel(m_result.timeline, conversionLog, {tr("File"), tr("Line"), tr("Message")}, this);
    m_problems = new QTreeView(pane);
    m_problems->setObjectName(QStringLiteral("ProblemList"));
    m_problems->setModel(model);
    m_problems->setRootIsDecorated(false);
    m_problems->setUniformRowHeights(true);
    m_problems->setAlternatingRowColors(true);
    m_problems->setSelectionMode(QAbstractItemView::SingleSelection);
    m_problems->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_problems->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_problems->setAllColumnsShowFocus(true);
    // The file and line columns as wide as their longest text (the files
    // are few, the lines a few digits), the message the rest.
    const QFontMetrics metrics(m_problems->font());
    int fileWidth = metrics.horizontalAdvance(tr("File"));
    for (const TimelineSession &session : m_result.timeline.sessions)
        fileWidth = qMax(fileWidth, metrics.horizontalAdvance(session.file));
    QHeaderView *header = m_problems->header();
    header->setStretchLastSection(true);
    header->resizeSection(0, fileWidth + 24);
    header->resizeSection(
        1, qMax(metrics.horizontalAdvance(tr("Line")), metrics.horizontalAdvance(QStringLiteral("0000000"))) + 24);
    connect(m_problems->selectionModel(), &QItemSelectionModel::currentRowChanged, this, &PreviewWindow::showProblem);

    auto *label = new QLabel(tr("Pro&blems (%1)").arg(QLocale().toString(model->rowCount())), pane);
    label->setObjectName(QStringLiteral("ProblemCount"));
    label->setBuddy(m_problems);
    auto *layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(label);
    layout->addWidget(m_problems, 1);
    pane->setVisible(model->rowCount() > 0);
    return pane;
}

// Shows the problem's session, and its mark when it has one.
void PreviewWindow::showProblem(const QModelIndex &index)
{
    if (!index.isValid())
        return;
    const ProblemModel::Row &row = static_cast<const ProblemModel *>(index.model())->row(index.row());
    if (row.session < 0)
        return;
    if (m_sessions->currentRow() != row.session)
        m_sessions->setCurrentRow(row.session);
    m_view->showMark(row.mark);
}

QWidget *PreviewWindow::makeTextTab()
{
    auto *tab = new QWidget;
    m_text = new QPlainTextEdit(tab);
    m_text->setObjectName(QStringLiteral("ErxText"));
    m_text->setReadOnly(true);
    // Read-only, but with a caret that the arrow keys move.
    m_text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    m_text->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    // The text is made when the tab is first shown: a large output costs
    // nothing to those who only look at the timeline.
    // A text of hundreds of thousands of lines would take the editor
    // seconds and gigabytes; the preview shows its beginning then.
    m_textCut = new QLabel(tab);
    m_textCut->setObjectName(QStringLiteral("TextCut"));
    m_textCut->setWordWrap(true);
    m_textCut->hide();
    connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) {
        // A filled document is left alone, so coming back to the tab keeps the text and the caret.
        // If the text came out empty, it is made again at the next visit.
        if (index != 1 || !m_text->document()->isEmpty())
            return;
        const qsizetype lines = m_result.output.lineCount();
        // -1 asks for everything. An output of exactly ShownLines lines is shown whole and without
        // the notice.
        m_text->setPlainText(erxText(lines > ShownLines ? ShownLines : -1));
        if (lines > ShownLines) {
            m_textCut->setText(tr("The preview shows the first %1 of the %2 lines; Convert writes them all.")
                                   .arg(QLocale().toString(ShownLines), QLocale().toString(lines)));
            m_textCut->show();
        }
    });
    m_cursorPosition = new QLabel(tab);
    m_cursorPosition->setObjectName(QStringLiteral("CursorPosition"));
    connect(m_text, &QPlainTextEdit::cursorPositionChanged, this, &PreviewWindow::showCursorPosition);
    // Fills the label at once, as no cursor signal has come yet.
    showCursorPosition();

    auto *layout = new QVBoxLayout(tab);
    layout->addWidget(m_textCut);
    layout->addWidget(m_text, 1);
    layout->addWidget(m_cursorPosition);
    return tab;
}

QString PreviewWindow::erxText(qsizetype maxLines) const
{
    const ErxOutput &output = m_result.output;
    QByteArray bytes;
    qsizetype lines = 0;
    // Takes whole lines until `maxLines` are in (all with a negative limit).
    const auto take = [&](QByteArrayView piece) {
        if (maxLines < 0) {
            bytes.append(piece);
            return true;
        }
        qsizetype end = 0;
        while (lines < maxLines && end < piece.size()) {
            const qsizetype lineFeed = piece.indexOf('\n', end);
            end = lineFeed < 0 ? piece.size() : lineFeed + 1;
            lines += lineFeed < 0 ? 0 : 1;
        }
        bytes.append(piece.first(end));
        return lines < maxLines;
    };
    bytes.reserve(maxLines < 0 ? output.byteCount() : qMin<qsizetype>(output.byteCount(), maxLines * 64));
    bool whole = take(output.declarationBytes());
    QString readError;
    if (whole && !output.writeBody(take, &readError) && !(readError.isEmpty() && output.errorString().isEmpty()))
        return QString();
    QString text = DecodeAnsi(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

void PreviewWindow::showSession(int row)
{
    // The list reports -1 when no row is current; the view then keeps its session.
    if (row >= 0)
        m_view->setSession(row);
}

void PreviewWindow::showCursorPosition()
{
    const QTextCursor cursor = m_text->textCursor();
    m_cursorPosition->setText(tr("Line %1, column %2").arg(cursor.blockNumber() + 1).arg(cursor.positionInBlock() + 1));
}

void PreviewWindow::savePicture()
{
    QList<int> sessions;
    if (m_allSessions->isChecked()) {
        for (int i = 0; i < m_result.timeline.sessions.size(); ++i)
            sessions.append(i);
    } else if (m_view->session() >= 0) {
        sessions.append(m_view->session());
    }
    if (sessions.isEmpty())
        return;
    // The type saved last, and a name: the session's label, or the first
    // export's for all sessions.
    const qsizetype type =
        qMax<qsizetype>(0, PictureTypes.indexOf(OpenSettingsStore()->value(PictureTypeKey).toString()));
    const TimelineSession &first = m_result.timeline.sessions.at(sessions.first());
    const QString name =
        sessions.size() > 1 && !first.file.isEmpty() ? QFileInfo(first.file).completeBaseName() : first.label;
    FileDialogSpec spec{
        QStringLiteral("SaveDialogPicture"),
        tr("Save picture"),
        {{tr("PNG image (*.png)"), {QStringLiteral("*.png")}}, {tr("SVG drawing (*.svg)"), {QStringLiteral("*.svg")}}},
        PictureTypes.at(type),
        fileNameOf(name) + u'.' + PictureTypes.at(type)};
    spec.selectedFilter = int(type);
    spec.suffixFromFilter = true;
    const QString fileName = m_dialogs.saveFileName(this, spec);
    if (fileName.isEmpty())
        return;
    // Pictures are drawn in the window's font, as the view shows them;
    // sessions one under another line their times up.
    std::optional<TimelinePicture> common;
    if (sessions.size() > 1)
        common.emplace(m_result.timeline, font(), TimelinePicture::Start::Common);
    const TimelineSheet sheet(common ? *common : *m_picture, sessions, PicturePlotWidth);
    QString error;
    if (!SaveTimelinePicture(fileName, sheet, &error)) {
        m_dialogs.error(error);
        return;
    }
    m_log.note(SavedText(fileName));
    OpenSettingsStore()->setValue(PictureTypeKey, QFileInfo(fileName).suffix().toLower());
}
