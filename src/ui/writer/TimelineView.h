// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QAbstractScrollArea>

class TimelinePicture;

// One session's timeline, scrolled and zoomed: Ctrl+wheel zooms about the
// time under the mouse, + and - about the middle of the view, Fit shows the
// whole session. The lanes' names stay in sight when the plot scrolls
// sideways. Only the visible part is drawn, so that a session of a hundred
// thousand events scrolls smoothly. A mark's tooltip says what it is, and
// for a pairing problem the problem as the log told it. The edge right of
// the lanes' names can be dragged to give them more room or less.
class TimelineView : public QAbstractScrollArea
{
    Q_OBJECT
public:
    explicit TimelineView(QWidget *parent = nullptr);

    // The picture must outlive the view, or be replaced first. The view
    // sets the width of its lanes' names.
    void setPicture(TimelinePicture *picture);
    const TimelinePicture *picture() const { return m_picture; }
    // The room of the lanes' names, kept within what leaves the plot room.
    void setLabelWidth(int width);
    void setSession(int session);
    int session() const { return m_session; }

    // Pixels a second.
    double scale() const { return m_scale; }
    void setScale(double pixelsPerSecond, double anchorX);
    // Shows the whole session in the view's width; kept as the view resizes
    // until the user zooms.
    void fit();
    bool isFitted() const { return m_fitted; }
    void zoomBy(double factor, double anchorX);

    // Shows a mark of the session, outlined: near enough to tell it from
    // its neighbours, in the middle of the view. -1 outlines none.
    void showMark(int mark);
    int shownMark() const { return m_mark; }

    // The session at the current scale, drawn with the view's scroll offsets
    // as they are: what the viewport shows.
    QPoint scrollOffset() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    bool viewportEvent(QEvent *event) override;

private:
    void updateScrollBars();
    // Near the edge right of the lanes' names, where a drag moves it.
    bool onLabelEdge(QPoint position) const;
    double fitScale() const;
    QString toolTipAt(QPoint position) const;

    TimelinePicture *m_picture = nullptr;
    int m_session = -1;
    int m_mark = -1;
    double m_scale = 1;
    bool m_fitted = true;
    bool m_draggingEdge = false;
};
