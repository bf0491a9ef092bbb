// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/writer/TimelineView.h"

#include "picture/TimelinePicture.h"

#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <QScrollBar>
#include <QToolTip>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>

namespace {

// A panel wider than this would overflow the scroll bars' range.
constexpr double MaxPanelWidth = 1.0e9;
// The closest zoom: a hundredth of a second over 20 pixels.
constexpr double MaxScale = 2000;
// One wheel notch or one press of + multiplies the scale by this, and - divides by it. Three
// notches in make the plot 1.25 * 1.25 * 1.25, or about 1.95, times as wide.
constexpr double ZoomStep = 1.25;
// A mark shown on its own fills no less than this part of the view, and a
// point has at least this many seconds around it.
constexpr double ShownMarkShare = 0.25;
constexpr double ShownPointSeconds = 20;
// What a drag of the lanes' names' edge leaves the plot, and how near the
// edge it takes hold.
constexpr int LeastPlotWidth = 120;
constexpr int EdgeReach = 3;

} // namespace

TimelineView::TimelineView(QWidget *parent)
    : QAbstractScrollArea(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    viewport()->setBackgroundRole(QPalette::Base);
    // paintEvent fills the whole viewport itself, so Qt need not paint a background first.
    viewport()->setAutoFillBackground(false);
    horizontalScrollBar()->setSingleStep(20);
    verticalScrollBar()->setSingleStep(20);
    // Without tracking, move events come only while a button is held, and the cursor could not
    // change as the mouse passes over the names' edge.
    viewport()->setMouseTracking(true);
}

void TimelineView::setLabelWidth(int width)
{
    if (!m_picture)
        return;
    m_picture->setLabelWidth(std::min(width, viewport()->width() - LeastPlotWidth));
    // Only after the picture has its new width, since fitScale measures the plot from it. A view
    // the user has zoomed keeps its scale.
    if (m_fitted)
        m_scale = fitScale();
    updateScrollBars();
    viewport()->update();
}

// Takes viewport coordinates. No scroll offset is added, because the names' column does not move
// with the plot.
bool TimelineView::onLabelEdge(QPoint position) const
{
    return m_picture && m_session >= 0 && std::abs(position.x() - m_picture->labelWidth()) <= EdgeReach &&
        position.y() >= m_picture->lanesTop();
}

// The session and the mark are indexes into the old picture's timeline, so both are dropped. Until
// setSession picks a session, paintEvent draws only the white background.
void TimelineView::setPicture(TimelinePicture *picture)
{
    m_picture = picture;
    m_session = -1;
    m_mark = -1;
    viewport()->update();
}

// A mark's index counts within its session, so it cannot outlive a change of session. The session
// is set before fit(), which reads it to find the scale.
void TimelineView::setSession(int session)
{
    m_session = session;
    m_mark = -1;
    horizontalScrollBar()->setValue(0);
    verticalScrollBar()->setValue(0);
    fit();
}

QSize TimelineView::sizeHint() const
{
    return QSize(640, 360);
}

double TimelineView::fitScale() const
{
    if (!m_picture || m_session < 0)
        return 1;
    const int plotWidth = viewport()->width() - m_picture->plotLeft() - TimelinePicture::RightMargin;
    return m_picture->fitScale(m_session, plotWidth);
}

// Setting m_fitted is what makes resizeEvent and setLabelWidth work out the scale anew; setScale
// clears it.
void TimelineView::fit()
{
    m_scale = fitScale();
    m_fitted = true;
    updateScrollBars();
    horizontalScrollBar()->setValue(0);
    viewport()->update();
}

// anchorX is a viewport coordinate. The time under it is read at the old scale, before m_scale
// changes, and then scrolled back under the anchor at the new one.
void TimelineView::setScale(double pixelsPerSecond, double anchorX)
{
    if (!m_picture || m_session < 0)
        return;
    const double duration = m_picture->lastSecond(m_session) - m_picture->firstSecond(m_session);
    // From half the fitted scale to the closest zoom the scroll bars allow.
    const double closest = std::min(MaxScale, MaxPanelWidth / duration);
    // The lower limit must not pass the upper one, or std::clamp is undefined. A very short
    // session that fits at 5000 pixels a second would give 2500 here, above the 2000 of MaxScale.
    const double widest = std::min(fitScale() / 2, closest);
    const double scale = std::clamp(pixelsPerSecond, widest, closest);
    // The time under the anchor stays under it.
    const double x = horizontalScrollBar()->value() + anchorX;
    const double at = m_picture->secondsAt(m_session, x, m_scale);
    m_scale = scale;
    m_fitted = false;
    // The new range has to be set before the new value, as a scroll bar cuts a value to the range
    // it has at that moment.
    updateScrollBars();
    const double newX = m_picture->xOf(m_session, at, m_scale);
    horizontalScrollBar()->setValue(int(std::lround(newX - anchorX)));
    viewport()->update();
}

void TimelineView::zoomBy(double factor, double anchorX)
{
    setScale(m_scale * factor, anchorX);
}

// Outlines the mark, zooms only if the current scale suits it badly, then scrolls it to the
// middle. A mark with an empty box, or a view without a picture, clears the outline and leaves
// scale and scroll alone.
void TimelineView::showMark(int mark)
{
    m_mark = mark;
    const QRectF box = m_picture ? m_picture->markBox(m_session, mark, m_scale) : QRectF();
    if (box.isEmpty()) {
        m_mark = -1;
        viewport()->update();
        return;
    }
    // The seconds to show: the mark a part of them, at most the session;
    // the view zooms when it shows far more, or not the whole mark.
    const TimelineMark &shown = m_picture->timeline().sessions.at(m_session).marks.at(mark);
    const double duration = std::fabs(shown.end - shown.onset);
    const double session = m_picture->lastSecond(m_session) - m_picture->firstSecond(m_session);
    // A mark of 10 seconds asks for 10 / 0.25 = 40 seconds, one of 2 seconds for 20 rather than 8,
    // and neither for more than the session has.
    const double span = std::min(std::max(duration / ShownMarkShare, ShownPointSeconds), session);
    const double plotWidth = viewport()->width() - m_picture->plotLeft() - TimelinePicture::RightMargin;
    const double showing = plotWidth / m_scale;
    // With 600 pixels of plot at 10 pixels a second, 60 seconds show; a span of 40 then zooms to
    // 600 / 40 = 15. Anything between the mark's duration and the span leaves the scale as it is.
    // A plot without width is skipped, since it would give no usable scale.
    if (plotWidth > 0 && (showing > span || showing < duration)) {
        // When the span is the whole session, fit() is used so that the view goes on fitting as it
        // is resized.
        if (span >= session)
            fit();
        else
            setScale(plotWidth / span, viewport()->width() / 2.0);
    }
    // In the middle of what the lanes' names leave free.
    const QRectF at = m_picture->markBox(m_session, mark, m_scale);
    const double free = viewport()->width() - m_picture->labelWidth();
    // With names 100 wide in a viewport of 700 and a mark centred at 1000, this scrolls to 1000 -
    // 100 - 300 = 600, which puts the mark at 400, midway between 100 and 700. Near the session's
    // ends the scroll bar's range holds it off the middle.
    horizontalScrollBar()->setValue(int(std::lround(at.center().x() - m_picture->labelWidth() - free / 2)));
    const double lanesShown = viewport()->height() - m_picture->lanesTop();
    verticalScrollBar()->setValue(int(std::lround(at.center().y() - m_picture->lanesTop() - lanesShown / 2)));
    viewport()->update();
}

QPoint TimelineView::scrollOffset() const
{
    return QPoint(horizontalScrollBar()->value(), verticalScrollBar()->value());
}

// Must run after each change of scale, session or viewport size. A panel of 1000 pixels in a
// viewport of 640 gives a range of 0 to 360; one that fits gives 0 to 0.
void TimelineView::updateScrollBars()
{
    if (!m_picture || m_session < 0) {
        horizontalScrollBar()->setRange(0, 0);
        verticalScrollBar()->setRange(0, 0);
        return;
    }
    const QSize panel = m_picture->panelSize(m_session, m_scale);
    const QSize shown = viewport()->size();
    horizontalScrollBar()->setPageStep(shown.width());
    horizontalScrollBar()->setRange(0, std::max(0, panel.width() - shown.width()));
    verticalScrollBar()->setPageStep(shown.height());
    verticalScrollBar()->setRange(0, std::max(0, panel.height() - shown.height()));
}

void TimelineView::paintEvent(QPaintEvent *)
{
    QPainter painter(viewport());
    const QRect shown = viewport()->rect();
    painter.fillRect(shown, Qt::white);
    if (!m_picture || m_session < 0)
        return;
    const QPoint offset = scrollOffset();
    // From here on the painter works in panel coordinates. What has to stay in place on the screen
    // adds the offset back.
    painter.translate(-offset);
    m_picture->paintPanel(painter, m_session, m_scale, QRectF(shown.translated(offset)), QPointF(offset));
    const QRectF box = m_mark >= 0 ? m_picture->markBox(m_session, m_mark, m_scale) : QRectF();
    // The edge of the lanes' names, which a drag moves.
    painter.setPen(palette().color(QPalette::Mid));
    // Half a pixel to the left, the line runs through the middle of the names' last pixel column.
    const double edge = offset.x() + m_picture->labelWidth() - 0.5;
    painter.drawLine(QPointF(edge, offset.y() + m_picture->lanesTop()), QPointF(edge, offset.y() + shown.height()));
    if (!box.isEmpty()) {
        // Right of the lanes' names and under the axis, which stay on top.
        painter.setClipRect(QRectF(offset.x() + m_picture->labelWidth(), offset.y() + m_picture->lanesTop(),
                                   shown.width(), shown.height()));
        painter.setPen(QPen(palette().color(QPalette::Highlight), 2));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(box.adjusted(-3, -2, 3, 2));
    }
}

void TimelineView::resizeEvent(QResizeEvent *event)
{
    QAbstractScrollArea::resizeEvent(event);
    if (m_fitted)
        m_scale = fitScale();
    updateScrollBars();
}

void TimelineView::wheelEvent(QWheelEvent *event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QAbstractScrollArea::wheelEvent(event);
        return;
    }
    const int steps = event->angleDelta().y();
    // A notch is 120, so a finer wheel that reports 60 zooms by the square root of 1.25, about
    // 1.12, and a negative delta zooms out by the inverse.
    if (steps != 0)
        zoomBy(std::pow(ZoomStep, steps / 120.0), event->position().x());
    event->accept();
}

void TimelineView::keyPressEvent(QKeyEvent *event)
{
    const double middle = viewport()->width() / 2.0;
    switch (event->key()) {
    case Qt::Key_Plus:
    // On many keyboards + is the shifted =, so the key works without Shift too.
    case Qt::Key_Equal:
        zoomBy(ZoomStep, middle);
        return;
    case Qt::Key_Minus:
        zoomBy(1 / ZoomStep, middle);
        return;
    case Qt::Key_Left:
        horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepSub);
        return;
    case Qt::Key_Right:
        horizontalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        return;
    case Qt::Key_Home:
        horizontalScrollBar()->setValue(0);
        return;
    case Qt::Key_End:
        horizontalScrollBar()->setValue(horizontalScrollBar()->maximum());
        return;
    default:
        QAbstractScrollArea::keyPressEvent(event);
    }
}

// Sees the viewport's events before the base class hands them to its handlers. A press on the edge
// starts a drag, moves set the width and a release ends it; returning true keeps these events from
// the base class.
bool TimelineView::viewportEvent(QEvent *event)
{
    switch (event->type()) {
    case QEvent::MouseButtonPress: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (mouse->button() == Qt::LeftButton && onLabelEdge(mouse->position().toPoint())) {
            m_draggingEdge = true;
            return true;
        }
        break;
    }
    case QEvent::MouseMove: {
        auto *mouse = static_cast<QMouseEvent *>(event);
        if (m_draggingEdge)
            setLabelWidth(mouse->position().toPoint().x());
        // During a drag the cursor stays split even where the width limit has left the edge behind
        // the mouse.
        if (m_draggingEdge || onLabelEdge(mouse->position().toPoint()))
            viewport()->setCursor(Qt::SplitHCursor);
        else
            viewport()->unsetCursor();
        if (m_draggingEdge)
            return true;
        break;
    }
    case QEvent::MouseButtonRelease:
        if (m_draggingEdge) {
            m_draggingEdge = false;
            return true;
        }
        break;
    default:
        break;
    }
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const QString text = toolTipAt(help->pos());
        if (text.isEmpty()) {
            // Takes away a tip still open from the place the mouse was at before.
            QToolTip::hideText();
            event->ignore();
        } else {
            QToolTip::showText(help->globalPos(), text, viewport());
        }
        return true;
    }
    return QAbstractScrollArea::viewportEvent(event);
}

QString TimelineView::toolTipAt(QPoint position) const
{
    if (!m_picture || m_session < 0)
        return QString();
    // Title and axis stay on top, the lanes' names at the left.
    if (position.y() < m_picture->lanesTop())
        return QString();
    const QPointF inPanel = QPointF(position + scrollOffset());
    const Timeline &timeline = m_picture->timeline();
    // The names' column is told by the viewport's x, as it does not scroll sideways, but the lane
    // by the panel's y, as lanes do scroll up and down.
    if (position.x() < m_picture->plotLeft()) {
        const int lane = m_picture->laneAt(m_session, inPanel.y());
        return lane >= 0 ? timeline.lanes.at(lane) : QString();
    }
    const int index = m_picture->markAt(m_session, inPanel, m_scale);
    if (index < 0)
        return QString();
    const TimelineSession &session = timeline.sessions.at(m_session);
    const TimelineMark &mark = session.marks.at(index);
    // Times as the axis writes them, seconds in two digits.
    if (mark.messageAt >= 0)
        return TimelinePicture::withReadableTimes(session.messageOf(mark));
    const QString lane = timeline.lanes.value(mark.lane);
    const QString onset = TimelinePicture::readableTime(session.onsetTextOf(mark));
    // One arg() call fills all places at once, so a lane name that contains "%2" is not itself
    // filled in.
    return mark.isState
        ? tr("%1 from %2 to %3").arg(lane, onset, TimelinePicture::readableTime(session.endTextOf(mark)))
        : tr("%1 at %2").arg(lane, onset);
}
