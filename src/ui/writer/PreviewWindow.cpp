#include "ui/writer/PreviewWindow.h"

#include "core/app/FileMessages.h"
#include "core/app/Log.h"
#include "core/app/Settings.h"
#include "core/reading/AnsiCodePage.h"
#include "picture/TimelinePicture.h"
#include "ui/app/Dialogs.h"
#include "ui/app/ScreenFit.h"
#include "ui/writer/TimelineView.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBlock>
#include <QVBoxLayout>

#include <optional>

namespace {

// The width of a saved picture's plot: every session at one scale, the
// longest over this many pixels.
constexpr int PicturePlotWidth = 1200;

QString sessionCaption(const TimelineSession &session)
{
    return session.levels.isEmpty() ? session.label : session.label + QStringLiteral("  (") + session.levels + u')';
}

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

} // namespace

PreviewWindow::PreviewWindow(ConversionResult result, Dialogs &dialogs, Log &log, QWidget *parent)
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
    m_tabs->addTab(makeTimelineTab(), tr("Timeline"));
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
    ResizeToScreen(this, QSize(900, 560));
}

PreviewWindow::~PreviewWindow()
{
    // The view draws from the picture: it goes first.
    m_view->setPicture(nullptr);
}

QWidget *PreviewWindow::makeTimelineTab()
{
    auto *tab = new QWidget;
    m_sessions = new QListWidget(tab);
    m_sessions->setObjectName(QStringLiteral("SessionList"));
    for (const TimelineSession &session : m_result.timeline.sessions)
        m_sessions->addItem(sessionCaption(session));
    m_view = new TimelineView(tab);
    m_view->setObjectName(QStringLiteral("TimelineView"));
    m_view->setPicture(m_picture.get());
    connect(m_sessions, &QListWidget::currentRowChanged, this, &PreviewWindow::showSession);

    auto *splitter = new QSplitter(tab);
    splitter->addWidget(m_sessions);
    splitter->addWidget(m_view);
    splitter->setStretchFactor(1, 1);
    splitter->setSizes({180, 700});
    splitter->setChildrenCollapsible(false);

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
    auto *layout = new QVBoxLayout(tab);
    layout->addWidget(splitter, 1);
    layout->addLayout(tools);
    return tab;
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
        if (index != 1 || !m_text->document()->isEmpty())
            return;
        const qsizetype lines = m_result.output.lineCount();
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
    if (whole && !output.writeBody(take) && !output.errorString().isEmpty())
        return QString();
    QString text = DecodeAnsi(bytes);
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return text;
}

void PreviewWindow::showSession(int row)
{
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
