// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/writer/Timeline.h"

#include <QColor>
#include <QFont>
#include <QList>
#include <QRectF>
#include <QSize>

#include <algorithm>

class QPainter;

// Draws the timeline of a conversion: for each session a panel with its
// label and factor levels on top, a time axis in minutes and seconds of two
// digits (m:ss), and one lane per output code that the session uses (in the
// order of the declaration, each code in the same colour in every session),
// a bar from onset to end for a state, a tick for a point. A pairing
// problem is drawn hatched in a colour no lane has, so that it stands out
// in colour and in grey print alike.
//
// The window and the command-line tool draw with the same class; both
// give the scale (pixels a second) and the part to draw.
class TimelinePicture
{
public:
    // Where a panel's time axis begins: at its session's first time, or at
    // the first time of all sessions, so that panels drawn one under another
    // at one scale line their times up.
    enum class Start { PerSession, Common };

    explicit TimelinePicture(const Timeline &timeline, const QFont &font = QFont(), Start start = Start::PerSession);

    const Timeline &timeline() const { return m_timeline; }
    const QFont &font() const { return m_font; }

    // The panel's parts, top to bottom (title, time axis, lanes), in logical
    // pixels.
    int titleHeight() const { return m_titleHeight; }
    int laneHeight() const { return m_laneHeight; }
    int axisHeight() const { return m_axisHeight; }
    // Left of the plot: the lanes' names, as wide as the longest needs up
    // to MaxLabelWidth, or as set.
    int labelWidth() const { return m_labelWidth; }
    int neededLabelWidth() const { return m_neededLabelWidth; }
    void setLabelWidth(int width) { m_labelWidth = std::max(width, MinLabelWidth); }
    static constexpr int MinLabelWidth = 60;
    static constexpr int MaxLabelWidth = 260;
    // Where the plot begins: the first time of a session is drawn here.
    int plotLeft() const { return m_labelWidth + PlotInset; }
    static constexpr int PlotInset = 8;
    // Room kept right of the session's last time.
    static constexpr int RightMargin = 24;

    // The times a session's panel shows: from the earliest to the latest
    // time of the session and its marks.
    double firstSecond(int session) const;
    double lastSecond(int session) const;
    // Its size at this scale.
    QSize panelSize(int session, double pixelsPerSecond) const;
    // The scale at which the session's times fill `plotWidth` pixels.
    double fitScale(int session, int plotWidth) const;

    // Paints the session's panel with its top left corner at the painter's
    // origin. Only what meets `exposed` (in the panel's coordinates) is
    // drawn; marks narrower than a pixel that fall on pixels already
    // painted in their lane are skipped, so that a session of a hundred
    // thousand events costs about one rectangle a pixel column and lane.
    // The lanes' names are drawn from `pinned.x()` on and the title with the
    // time axis from `pinned.y()` down, so that a scrolled view can keep them
    // in sight.
    void paintPanel(QPainter &painter, int session, double pixelsPerSecond, const QRectF &exposed,
                    QPointF pinned = QPointF()) const;

    // The x of a time in the panel, and the time at an x.
    double xOf(int session, double seconds, double pixelsPerSecond) const;
    double secondsAt(int session, double x, double pixelsPerSecond) const;
    // The lanes a session's panel shows, top to bottom: indexes into
    // Timeline::lanes.
    const QList<int> &lanesOf(int session) const { return m_lanesOf.at(session); }
    // Where a mark is drawn in the session's panel (a point as a few
    // pixels); empty for a mark of no lane.
    QRectF markBox(int session, int mark, double pixelsPerSecond) const;
    // The lane at a height of the session's panel, or -1.
    int laneAt(int session, double y) const;
    // The mark under a point of the panel, or -1: a problem wins over a
    // mark without one, and a point of a few pixels counts as hit.
    int markAt(int session, QPointF position, double pixelsPerSecond) const;

    // The lane's colour; problems have their own.
    static QColor laneColor(int lane);
    static QColor problemColor();
    // A time as the picture writes it: minutes, a colon, the seconds in two
    // digits with `decimals` decimals ("5:00", "0:05", "21:07.9").
    static QString timeText(double seconds, int decimals);
    // An output's time text ("21:7.9") as the picture writes it ("21:07.9"),
    // and every such time in a text (a problem's message) likewise.
    static QString readableTime(const QString &outputTime);
    static QString withReadableTimes(const QString &text);

private:
    // The round times labelled on the axis within (or near) `exposed`.
    struct AxisTicks
    {
        QList<double> seconds;
        int decimals = 0;
        double labelWidth = 0;
    };
    AxisTicks axisTicks(int session, double pixelsPerSecond, const QRectF &exposed) const;
    void paintMarks(QPainter &painter, int session, double pixelsPerSecond, const QRectF &exposed) const;
    // The top of a lane in the session's panel.
    double laneTop(int session, int lane) const;

public:
    double lanesTop() const { return m_titleHeight + m_axisHeight; }

private:
    const Timeline &m_timeline;
    QFont m_font;
    QFont m_titleFont;
    int m_titleHeight = 0;
    int m_laneHeight = 0;
    int m_axisHeight = 0;
    int m_labelWidth = 0;
    int m_neededLabelWidth = 0;
    QList<double> m_first; // per session
    QList<double> m_last;
    QList<QList<int>> m_lanesOf; // per session: its lanes, top to bottom
    QList<QList<int>> m_rowOf;   // per session and lane: its row, or -1
};

// The picture of the listed sessions, one panel under another, every
// session at one scale that fits the longest into `plotWidth` pixels.
struct TimelineSheet
{
    TimelineSheet(const TimelinePicture &picture, const QList<int> &sessions, int plotWidth);
    QSize size() const;
    void paint(QPainter &painter) const;

    const TimelinePicture &picture;
    QList<int> sessions;
    double pixelsPerSecond = 1;
    static constexpr int Gap = 12; // between panels
};

// Writes the sheet as PNG or SVG, by the file name's extension (any case). A
// sheet too large for a PNG image is refused with a word to save it as SVG.
// False with a message that names the file and the reason in `error` for
// another extension or a failed write;
// a file of that name is replaced only by a complete picture.
[[nodiscard]] bool SaveTimelinePicture(const QString &fileName, const TimelineSheet &sheet, QString *error);
