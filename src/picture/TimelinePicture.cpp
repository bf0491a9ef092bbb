// SPDX-License-Identifier: GPL-3.0-or-later
#include "picture/TimelinePicture.h"

#include "core/app/FileMessages.h"
#include "core/app/SafeSave.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSvgGenerator>

#include <algorithm>
#include <array>
#include <cmath>

namespace {

// Turns the sessions and marks of a Timeline into drawings: one panel per session, with a title, a
// time axis and a row for each lane that has marks in it. The constructor works out the font
// metrics, time spans and lane rows once, in lists indexed alike by session, and the other methods
// read them. xOf and secondsAt convert between seconds and panel x at a scale the caller passes
// in, so painting and hit testing agree when both get the same scale. TimelineSheet stacks panels
// at one common scale, and SaveTimelinePicture paints such a sheet into a PNG or an SVG.
constexpr int LabelPadding = 8;

// Colours that stay apart for the colour-blind and in grey print (a
// palette made for that); vermilion is kept for problems, and orange, too
// near to it, is left out.
constexpr std::array<QRgb, 6> LaneColors{0x56B4E9, 0x009E73, 0xF0E442, 0x0072B2, 0xCC79A7, 0x999999};
// These colours carry no alpha bits; QColor::fromRgb ignores alpha and makes them opaque.
constexpr QRgb ProblemColor = 0xD55E00;
constexpr QRgb BandColor = 0xF3F3F3;
constexpr QRgb GridColor = 0xDDDDDD;
constexpr QRgb InkColor = 0x202020;

// A font given in points becomes one in pixels at the usual 96 dots an inch,
// so that a picture has the same proportions on a screen, in a PNG and in
// an SVG, whose devices count dots differently.
QFont pixelFont(QFont font)
{
    // A font set in points reports a pixel size of -1. 12 points become 12 * 96 / 72 = 16 pixels;
    // the lower bound of 1 is there because setPixelSize needs a size above zero.
    if (font.pixelSize() <= 0)
        font.setPixelSize(std::max(1, int(std::lround(font.pointSizeF() * 96.0 / 72.0))));
    // The family really used, not a generic name such as "Sans Serif" that
    // an SVG viewer would not know.
    font.setFamily(QFontInfo(font).family());
    return font;
}

// The largest PNG written: libpng refuses taller images, and a larger
// image would take gigabytes to draw.
constexpr int MaxPngSide = 60000;
// 2^28 pixels at 4 bytes each are 1 GiB of image. The side limit alone would let 60000 x 60000
// through, so both limits are checked.
constexpr qint64 MaxPngPixels = qint64(1) << 28;

// Steps of the time axis: tenths to hours, each a "round" time.
constexpr std::array<double, 19> AxisSteps{0.1, 0.2, 0.5, 1,   2,    5,    10,   15,    30,   60,
                                           120, 300, 600, 900, 1800, 3600, 7200, 18000, 36000};

// A mark's pixel columns in its lane, last drawn: a plain mark that lies
// within them adds nothing to the picture.
struct Span
{
    // from > to makes a new Span empty: covers() is false for every a <= b, so the first mark of a
    // lane is drawn.
    int from = 1;
    int to = 0;
    bool covers(int a, int b) const { return from <= a && b <= to; }
};

} // namespace

// Measures the fonts, then gives each session its time span and its rows. Each list gets exactly
// one entry per session, in the order of timeline.sessions, so one session index fits them all.
TimelinePicture::TimelinePicture(const Timeline &timeline, const QFont &font, Start start)
    : m_timeline(timeline)
    , m_font(pixelFont(font))
    , m_titleFont(m_font)
{
    m_titleFont.setBold(true);
    const QFontMetricsF metrics(m_font);
    const QFontMetricsF titleMetrics(m_titleFont);
    m_laneHeight = int(std::ceil(metrics.height())) + 8;
    m_titleHeight = int(std::ceil(titleMetrics.height())) + 10;
    m_axisHeight = int(std::ceil(metrics.height())) + 12;
    double widest = 0;
    for (const QString &lane : timeline.lanes)
        widest = std::max(widest, metrics.horizontalAdvance(lane));
    // The width the longest name needs is kept beside the capped one; names wider than the cap are
    // elided when painted.
    m_neededLabelWidth = std::max(int(std::ceil(widest)) + 2 * LabelPadding, MinLabelWidth);
    m_labelWidth = std::min(m_neededLabelWidth, MaxLabelWidth);

    for (const TimelineSession &session : timeline.sessions) {
        // The span starts from the session's own times and is widened by its marks. Both ends of a
        // mark count on both sides, because a state can end before its onset.
        double first = session.start;
        double last = session.end;
        // -1 means no marks, and 0 at first just notes that the lane has some. The loop below
        // replaces the 0 with the row: with marks in lanes 1 and 3 of four, rowOf becomes {-1, 0,
        // -1, 1} and lanes {1, 3}.
        QList<int> rowOf(timeline.lanes.size(), -1);
        for (const TimelineMark &mark : session.marks) {
            first = std::min({first, mark.onset, mark.end});
            last = std::max({last, mark.onset, mark.end});
            if (mark.lane >= 0 && mark.lane < rowOf.size())
                rowOf[mark.lane] = 0;
        }
        // A session whose times are all equal gets one second, since fitScale divides by the span.
        if (last <= first)
            last = first + 1;
        m_first.append(first);
        m_last.append(last);
        QList<int> lanes;
        for (int lane = 0; lane < rowOf.size(); ++lane) {
            if (rowOf.at(lane) == 0) {
                rowOf[lane] = int(lanes.size());
                lanes.append(lane);
            }
        }
        m_lanesOf.append(lanes);
        m_rowOf.append(rowOf);
    }
    // With a common start each panel begins at the earliest first second of all sessions, so equal
    // times lie at equal x. The ends stay as they are; a span can grow by this but not shrink.
    if (start == Start::Common && !m_first.isEmpty()) {
        const double first = *std::min_element(m_first.cbegin(), m_first.cend());
        std::fill(m_first.begin(), m_first.end(), first);
    }
}

// The lane must have a row in this session: a row of -1 would give a y above the first row. The
// lane of any mark with a valid lane index has one.
double TimelinePicture::laneTop(int session, int lane) const
{
    return lanesTop() + double(m_rowOf.at(session).at(lane)) * m_laneHeight;
}

double TimelinePicture::firstSecond(int session) const
{
    return m_first.value(session);
}

// Past the list this gives 1 where firstSecond gives 0, so an unknown session still has a span
// above zero to divide by.
double TimelinePicture::lastSecond(int session) const
{
    return m_last.value(session, 1);
}

// The plot's width is rounded up so that a last fraction of a pixel still fits; the height counts
// the lanes with marks in this session, not all lanes.
QSize TimelinePicture::panelSize(int session, double pixelsPerSecond) const
{
    const double plot = (lastSecond(session) - firstSecond(session)) * pixelsPerSecond;
    return QSize(m_labelWidth + PlotInset + int(std::ceil(plot)) + RightMargin,
                 int(lanesTop()) + int(m_lanesOf.value(session).size()) * m_laneHeight);
}

// The scale at which the session's span fills plotWidth: 200 seconds in 800 pixels give 4 pixels a
// second. The width is raised to at least 1, so the scale stays above zero and secondsAt can
// divide by it.
double TimelinePicture::fitScale(int session, int plotWidth) const
{
    return std::max(1, plotWidth) / (lastSecond(session) - firstSecond(session));
}

double TimelinePicture::xOf(int session, double seconds, double pixelsPerSecond) const
{
    return m_labelWidth + PlotInset + (seconds - firstSecond(session)) * pixelsPerSecond;
}

// The inverse of xOf; a change to the offset in one has to be made in the other, or hits miss the
// marks that are drawn.
double TimelinePicture::secondsAt(int session, double x, double pixelsPerSecond) const
{
    return firstSecond(session) + (x - m_labelWidth - PlotInset) / pixelsPerSecond;
}

// Takes the lane's index, not its row, so that a lane keeps its colour in every session even where
// its row differs. The colours repeat after six: lane 6 looks like lane 0.
QColor TimelinePicture::laneColor(int lane)
{
    return QColor::fromRgb(LaneColors[size_t(lane) % LaneColors.size()]);
}

QColor TimelinePicture::problemColor()
{
    return QColor::fromRgb(ProblemColor);
}

// Rounds to whole units before splitting off the minutes, so the seconds cannot come out as 60:
// 59.96 with one decimal is 600 tenths, giving "1:00.0". The sign is left out when the value
// rounds to zero.
QString TimelinePicture::timeText(double seconds, int decimals)
{
    const double unit = std::pow(10.0, decimals);
    const long long units = std::llround(std::fabs(seconds) * unit);
    const long long perMinute = 60 * (long long)(unit);
    const QString sign = seconds < 0 && units > 0 ? QStringLiteral("-") : QString();
    return sign + QString::number(units / perMinute) + QLatin1Char(':') +
        QStringLiteral("%1").arg(double(units % perMinute) / unit, decimals > 0 ? 3 + decimals : 2, 'f', decimals,
                                 QLatin1Char('0'));
}

// Pads a single digit of seconds: "1:5.25" becomes "1:05.25". Texts without a colon, or with no
// digit or several right after it, come back unchanged.
QString TimelinePicture::readableTime(const QString &outputTime)
{
    const qsizetype colon = outputTime.indexOf(u':');
    if (colon < 0)
        return outputTime;
    qsizetype digits = colon + 1;
    while (digits < outputTime.size() && outputTime.at(digits).isDigit())
        ++digits;
    if (digits - colon - 1 != 1)
        return outputTime;
    QString readable = outputTime;
    readable.insert(colon + 1, QLatin1Char('0'));
    return readable;
}

// The same padding for times inside running text. The look-behind leaves alone digits that belong
// to a word or a longer number, as in "A1:5".
QString TimelinePicture::withReadableTimes(const QString &text)
{
    // Minutes that no letter, digit or dot goes before, a colon, one digit
    // of seconds that no other digit follows.
    static const QRegularExpression oneDigitSeconds(QStringLiteral("(?<![\\w.])(\\d+):(\\d)(?!\\d)"));
    QString readable = text;
    readable.replace(oneDigitSeconds, QStringLiteral("\\1:0\\2"));
    return readable;
}

// Picks the step and the tick times for the exposed part. With labels 50 pixels wide at 10 pixels
// a second, 2 seconds give 20 pixels and are too tight, while 5 give 50 and are taken. If no step
// is wide enough, the largest is used.
TimelinePicture::AxisTicks TimelinePicture::axisTicks(int session, double pixelsPerSecond, const QRectF &exposed) const
{
    const QFontMetricsF metrics(m_font);
    AxisTicks ticks;
    // The smallest round step whose labels do not touch.
    ticks.labelWidth = metrics.horizontalAdvance(timeText(lastSecond(session), 1)) + 16;
    double step = AxisSteps.back();
    for (const double candidate : AxisSteps) {
        if (candidate * pixelsPerSecond >= ticks.labelWidth) {
            step = candidate;
            break;
        }
    }
    ticks.decimals = step < 1 ? 1 : 0;
    // Ticks up to one label width outside the exposed part are included, because their labels can
    // reach into it.
    const double margin = ticks.labelWidth;
    const double from = std::max(firstSecond(session), secondsAt(session, exposed.left() - margin, pixelsPerSecond));
    const double to = std::min(lastSecond(session), secondsAt(session, exposed.right() + margin, pixelsPerSecond));
    // Starts at the first multiple of the step inside the range: from 7.2 with a step of 5, at 10.
    // The small tolerance keeps a last tick that repeated addition has pushed just past the end.
    for (double tick = std::ceil(from / step) * step; tick <= to + step * 1e-9; tick += step)
        ticks.seconds.append(tick);
    return ticks;
}

// Paints in layers, so the order matters: bands and grid, marks, lane names, then title and axis.
// Names, title and axis are placed by `pinned` and on white, so that they stay readable over marks
// that lie beneath them. Nothing is painted for a session out of range.
void TimelinePicture::paintPanel(QPainter &painter, int session, double pixelsPerSecond, const QRectF &exposed,
                                 QPointF pinned) const
{
    if (session < 0 || session >= m_timeline.sessions.size())
        return;
    painter.save();
    painter.setClipRect(exposed);
    painter.fillRect(exposed, Qt::white);

    // Lane bands and the grid, the marks over them.
    const QList<int> &lanes = m_lanesOf.at(session);
    const double lanesBottom = lanesTop() + double(lanes.size()) * m_laneHeight;
    // The exposed part can be wider than this panel, as on a sheet with a longer session; the
    // bands stop at the panel's own right margin.
    const double plotRight =
        std::min(exposed.right(), xOf(session, lastSecond(session), pixelsPerSecond) + RightMargin);
    for (int row = 1; row < lanes.size(); row += 2)
        painter.fillRect(
            QRectF(exposed.left(), lanesTop() + row * m_laneHeight, plotRight - exposed.left(), m_laneHeight),
            QColor::fromRgb(BandColor));
    const AxisTicks ticks = axisTicks(session, pixelsPerSecond, exposed);
    painter.setPen(QColor::fromRgb(GridColor));
    for (const double tick : ticks.seconds) {
        const double x = xOf(session, tick, pixelsPerSecond);
        painter.drawLine(QPointF(x, lanesTop()), QPointF(x, lanesBottom));
    }
    paintMarks(painter, session, pixelsPerSecond, exposed);

    // The lanes' names, then the title and the axis over everything.
    const QFontMetricsF metrics(m_font);
    painter.setPen(QColor::fromRgb(InkColor));
    painter.setFont(m_font);
    painter.fillRect(QRectF(pinned.x(), lanesTop(), m_labelWidth, lanesBottom - lanesTop()), Qt::white);
    for (int row = 0; row < lanes.size(); ++row) {
        const QRectF box(pinned.x() + LabelPadding, lanesTop() + row * m_laneHeight, m_labelWidth - 2 * LabelPadding,
                         m_laneHeight);
        if (!box.intersects(exposed))
            continue;
        painter.drawText(box, Qt::AlignLeft | Qt::AlignVCenter,
                         metrics.elidedText(m_timeline.lanes.at(lanes.at(row)), Qt::ElideRight, box.width()));
    }

    painter.fillRect(QRectF(exposed.left(), pinned.y(), exposed.width(), m_titleHeight + m_axisHeight), Qt::white);
    // The axis, right of the lanes' names.
    const double axisBottom = pinned.y() + m_titleHeight + m_axisHeight;
    const double axisLeft = pinned.x() + m_labelWidth;
    painter.save();
    // setClipRect replaces the clip in force, hence the intersection with `exposed`. The save and
    // restore around it keep this narrower clip from cutting the title, which starts further left.
    painter.setClipRect(
        QRectF(axisLeft, pinned.y(), std::max(0.0, exposed.right() - axisLeft + 1), m_titleHeight + m_axisHeight + 1)
            .intersected(exposed));
    painter.drawLine(QPointF(std::max(double(plotLeft()), axisLeft), axisBottom),
                     QPointF(xOf(session, lastSecond(session), pixelsPerSecond), axisBottom));
    for (const double tick : ticks.seconds) {
        const double x = xOf(session, tick, pixelsPerSecond);
        painter.drawLine(QPointF(x, axisBottom - 4), QPointF(x, axisBottom));
        // A label half under the lanes' names is left out, not cut.
        const QString label = timeText(tick, ticks.decimals);
        // For example, a 40 pixel label at x = 130 would begin at 110; with the names ending at
        // 120 it is skipped, while its tick is still drawn.
        const double half = metrics.horizontalAdvance(label) / 2;
        if (x - half < axisLeft)
            continue;
        painter.drawText(
            QRectF(x - ticks.labelWidth / 2, pinned.y() + m_titleHeight, ticks.labelWidth, m_axisHeight - 5),
            Qt::AlignHCenter | Qt::AlignBottom, label);
    }
    painter.restore();
    const TimelineSession &shown = m_timeline.sessions.at(session);
    QString title = shown.label;
    if (!shown.levels.isEmpty())
        title += QStringLiteral("  (") + shown.levels + QLatin1Char(')');
    painter.setFont(m_titleFont);
    painter.drawText(
        QRectF(pinned.x() + LabelPadding, pinned.y(), std::max(exposed.right() - pinned.x(), 400.0), m_titleHeight),
        Qt::AlignLeft | Qt::AlignVCenter, title);
    painter.restore();
}

// Draws the marks in file order, leaving out those outside the exposed part and those that would
// add no pixels, so that a session with very many marks stays quick to paint. Marks with a problem
// are collected and drawn last.
void TimelinePicture::paintMarks(QPainter &painter, int session, double pixelsPerSecond, const QRectF &exposed) const
{
    const TimelineSession &shown = m_timeline.sessions.at(session);
    const qsizetype laneCount = m_timeline.lanes.size();
    // Two pixels of slack, because a point's box reaches 2 pixels to either side of its time.
    const double left = exposed.left() - 2;
    const double right = exposed.right() + 2;
    const double barInset = 3;
    QList<Span> lastBar(laneCount);
    QList<Span> lastTick(laneCount);
    QList<qsizetype> problems;

    painter.setPen(Qt::NoPen);
    for (qsizetype i = 0; i < shown.marks.size(); ++i) {
        const TimelineMark &mark = shown.marks.at(i);
        if (mark.lane < 0 || mark.lane >= laneCount)
            continue;
        // A state that ends before its onset has its times swapped here, so that x0 <= x1 holds
        // for the tests and widths below.
        const double x0 = xOf(session, std::min(mark.onset, mark.end), pixelsPerSecond);
        const double x1 = xOf(session, std::max(mark.onset, mark.end), pixelsPerSecond);
        if (x1 < left || x0 > right)
            continue;
        const double top = laneTop(session, mark.lane);
        if (top > exposed.bottom() || top + m_laneHeight < exposed.top())
            continue;
        if (mark.problem != PairingProblem::None) {
            // Collected before the thinning below, so a problem in the exposed part is not dropped
            // because another mark covers its columns.
            problems.append(i);
            continue;
        }
        // The whole pixel columns the mark touches: 100.2 to 100.7 gives 100 to 101. A next bar
        // from 100.4 to 100.9 gives the same columns and is skipped.
        const int from = int(std::floor(x0));
        const int to = int(std::ceil(x1));
        if (mark.isState) {
            // Bars and ticks are remembered apart, so that a point lying on a bar is still drawn.
            // Bars that touch more than one column are drawn without regard to the last one.
            Span &last = lastBar[mark.lane];
            if (to - from <= 1 && last.covers(from, to))
                continue;
            // An edge a shade darker keeps light colours apart from the bands.
            const QRectF bar(x0, top + barInset, std::max(x1 - x0, 1.0), m_laneHeight - 2 * barInset);
            painter.fillRect(bar, laneColor(mark.lane).darker(140));
            // The fill leaves one pixel of the darker edge on each side; a bar of 2 pixels or less
            // has no room for it and stays all edge.
            if (bar.width() > 2)
                painter.fillRect(bar.adjusted(1, 1, -1, -1), laneColor(mark.lane));
            last = Span{from, to};
        } else {
            Span &last = lastTick[mark.lane];
            if (last.covers(from - 1, from + 1))
                continue;
            painter.fillRect(QRectF(x0 - 1, top + 1, 2, m_laneHeight - 2), laneColor(mark.lane).darker(130));
            last = Span{from - 1, from + 1};
        }
    }

    // Problems over everything else, hatched and outlined.
    const QBrush hatch(QColor::fromRgb(InkColor), Qt::BDiagPattern);
    for (const qsizetype i : std::as_const(problems)) {
        const QRectF box = markBox(session, int(i), pixelsPerSecond);
        painter.fillRect(box, problemColor());
        painter.fillRect(box, hatch);
        painter.setPen(QPen(QColor::fromRgb(InkColor), 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(box);
        painter.setPen(Qt::NoPen);
    }
}

// The box of a mark, used for painting problems. It is at least 3 pixels wide for a state and 4
// for a point, wider than the smallest plain bar or tick. Empty when the session is out of range
// or the lane has no row in it.
QRectF TimelinePicture::markBox(int session, int mark, double pixelsPerSecond) const
{
    if (session < 0 || session >= m_timeline.sessions.size())
        return QRectF();
    // value() returns a temporary, which the const reference keeps alive to the end of the method.
    const TimelineMark &shown = m_timeline.sessions.at(session).marks.value(mark);
    if (shown.lane < 0 || shown.lane >= m_timeline.lanes.size() || m_rowOf.at(session).at(shown.lane) < 0)
        return QRectF();
    const double x0 = xOf(session, std::min(shown.onset, shown.end), pixelsPerSecond);
    const double x1 = xOf(session, std::max(shown.onset, shown.end), pixelsPerSecond);
    const double top = laneTop(session, shown.lane);
    return shown.isState ? QRectF(x0, top + 1, std::max(x1 - x0, 3.0), m_laneHeight - 2)
                         : QRectF(x0 - 2, top, 4, m_laneHeight);
}

// Maps a y to a lane index, or -1 above the rows and below the last one. With rows from y = 60 and
// 24 high, y = 110 is in row 2, and m_lanesOf turns that row into its lane.
int TimelinePicture::laneAt(int session, double y) const
{
    if (session < 0 || session >= m_lanesOf.size() || y < lanesTop())
        return -1;
    const int row = int((y - lanesTop()) / m_laneHeight);
    return m_lanesOf.at(session).value(row, -1);
}

// The index of the mark at a position, or -1. A problem mark is returned as soon as it is met,
// since problems are painted over the others; among plain marks the last match wins, being painted
// later.
int TimelinePicture::markAt(int session, QPointF position, double pixelsPerSecond) const
{
    const int lane = laneAt(session, position.y());
    if (lane < 0)
        return -1;
    // Three pixels of tolerance, in seconds: 0.3 at 10 pixels a second. It makes very short marks
    // and points easier to hit.
    const double slack = 3 / pixelsPerSecond;
    const double at = secondsAt(session, position.x(), pixelsPerSecond);
    const QList<TimelineMark> &marks = m_timeline.sessions.at(session).marks;
    int found = -1;
    for (qsizetype i = 0; i < marks.size(); ++i) {
        const TimelineMark &mark = marks.at(i);
        if (mark.lane != lane || std::max(mark.onset, mark.end) < at - slack ||
            std::min(mark.onset, mark.end) > at + slack)
            continue;
        if (mark.problem != PairingProblem::None)
            return int(i);
        found = int(i);
    }
    return found;
}

// The longest span sets the scale: spans of 100 and 400 seconds with a plot width of 800 give 2
// pixels a second and plots of 200 and 800 pixels. Without sessions the scale is 1.
TimelineSheet::TimelineSheet(const TimelinePicture &picture, const QList<int> &sessions, int plotWidth)
    : picture(picture)
    , sessions(sessions)
{
    // One scale for all, so that the panels' lengths compare.
    double longest = 0;
    for (const int session : sessions)
        longest = std::max(longest, picture.lastSecond(session) - picture.firstSecond(session));
    pixelsPerSecond = longest > 0 ? std::max(1, plotWidth) / longest : 1;
}

// As wide as the widest panel and as high as all together, with a gap between panels but none
// after the last. At least 1 x 1, so that an empty sheet still gives a valid image size.
QSize TimelineSheet::size() const
{
    QSize total(0, 0);
    for (const int session : sessions) {
        const QSize panel = picture.panelSize(session, pixelsPerSecond);
        total.setWidth(std::max(total.width(), panel.width()));
        total.setHeight(total.height() + panel.height() + (total.height() > 0 ? Gap : 0));
    }
    return total.expandedTo(QSize(1, 1));
}

// Steps down by panel height and Gap as size() adds them up; the two must stay in step, or the
// last panel would be cut off.
void TimelineSheet::paint(QPainter &painter) const
{
    const QSize whole = size();
    painter.fillRect(QRect(QPoint(0, 0), whole), Qt::white);
    int top = 0;
    for (const int session : sessions) {
        const QSize panel = picture.panelSize(session, pixelsPerSecond);
        painter.save();
        // Moves the origin so that each panel paints in its own coordinates from (0, 0).
        painter.translate(0, top);
        picture.paintPanel(painter, session, pixelsPerSecond, QRectF(0, 0, whole.width(), panel.height()));
        painter.restore();
        top += panel.height() + Gap;
    }
}

// Chooses the format by the file name's suffix, in either case of letters. On failure returns
// false and, if `error` is given, sets it to a message made from the reason and the file name; on
// success `error` is left as it was.
bool SaveTimelinePicture(const QString &fileName, const TimelineSheet &sheet, QString *error)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    QString reason;
    bool saved = false;
    if (suffix == QLatin1String("png")) {
        const QSize size = sheet.size();
        QImage image;
        if (size.width() <= MaxPngSide && size.height() <= MaxPngSide &&
            qint64(size.width()) * size.height() <= MaxPngPixels)
            image = QImage(size, QImage::Format_ARGB32_Premultiplied);
        // Null when the size is over a limit, and also when QImage could not get the memory for
        // it.
        if (image.isNull()) {
            reason = QCoreApplication::translate("TimelinePicture",
                                                 "A picture this large cannot be saved as PNG, only as SVG");
        } else {
            {
                // The painter lives in its own block because it must have finished with the image
                // before the image is saved.
                QPainter painter(&image);
                painter.setRenderHint(QPainter::Antialiasing);
                sheet.paint(painter);
            }
            saved = SaveFileSafely(
                fileName, [&image](QSaveFile &file) { return image.save(&file, "PNG"); }, reason);
        }
    } else if (suffix == QLatin1String("svg")) {
        saved = SaveFileSafely(
            fileName,
            [&sheet](QSaveFile &file) {
                QSvgGenerator generator;
                generator.setOutputDevice(&file);
                generator.setSize(sheet.size());
                generator.setViewBox(QRect(QPoint(0, 0), sheet.size()));
                // Matches the 96 dots an inch that pixelFont reckons with.
                generator.setResolution(96);
                generator.setTitle(QStringLiteral("Timeline"));
                QPainter painter;
                if (!painter.begin(&generator))
                    return false;
                sheet.paint(painter);
                // Ending the painter completes the SVG document, so its result counts as part of
                // the save.
                return painter.end();
            },
            reason);
    } else {
        reason = QCoreApplication::translate("TimelinePicture", "Pictures are saved as .png or .svg");
    }
    if (!saved && error)
        *error = FileProblemText(reason, fileName);
    return saved;
}
