// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/writer/Timeline.h"

namespace {

// Digits from `p` on, as a number; `p` moves past them. False when there are
// none, or too many to be exact.
template<typename Char>
bool readDigits(const Char *&p, const Char *end, quint64 &value, int &count)
{
    value = 0;
    count = 0;
    for (; p < end && *p >= '0' && *p <= '9'; ++p, ++count)
        value = value * 10 + quint64(*p - '0');
    return count > 0 && count <= 15;
}

} // namespace

qint32 TimelineSession::addTime(QByteArrayView text)
{
    const qint32 at = qint32(times.size());
    const qsizetype length = qMin<qsizetype>(text.size(), 255);
    times.append(char(length));
    times.append(text.first(length));
    return at;
}

qint32 TimelineSession::addTime(QStringView text)
{
    const qint32 at = qint32(times.size());
    const qsizetype length = qMin<qsizetype>(text.size(), 255);
    times.append(char(length));
    for (qsizetype i = 0; i < length; ++i)
        times.append(char(text[i].unicode() < 0x100 ? text[i].unicode() : u'?'));
    return at;
}

QString TimelineSession::timeText(qint32 at) const
{
    if (at < 0 || at >= times.size())
        return QString();
    return QString::fromLatin1(times.constData() + at + 1, quint8(times.at(at)));
}

namespace {

// The writer's own texts, "m:s" and "m:s.f", read digit by digit: a mark
// of the picture costs two of these. Anything else is read by the general
// rules, from the text `general` gives.
// tst_writer timelineMarks reads every mark both ways.
template<typename Char, typename General>
double secondsOf(const Char *p, const Char *end, General general)
{
    quint64 minutes = 0;
    quint64 seconds = 0;
    quint64 fraction = 0;
    int digits = 0;
    int fractionDigits = 0;
    if (readDigits(p, end, minutes, digits) && p < end && *p++ == ':' && readDigits(p, end, seconds, digits) &&
        (p == end || (*p++ == '.' && readDigits(p, end, fraction, fractionDigits) && p == end))) {
        static constexpr double Tens[] = {1,   1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                          1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
        const double value = double(minutes) * 60 + double(seconds) + double(fraction) / Tens[fractionDigits];
        return value;
    }
    return TimelineSecondsOf(general());
}

} // namespace

double TimelineSeconds(QStringView timeText)
{
    return secondsOf(timeText.utf16(), timeText.utf16() + timeText.size(), [timeText] { return timeText; });
}

double TimelineSeconds(QByteArrayView timeText)
{
    return secondsOf(timeText.data(), timeText.data() + timeText.size(),
                     [timeText] { return QString::fromLatin1(timeText); });
}

double TimelineSecondsOf(QStringView timeText)
{
    const qsizetype colon = timeText.indexOf(u':');
    if (colon < 0)
        return 0;
    bool minutesOk = false;
    bool secondsOk = false;
    const double minutes = timeText.left(colon).toDouble(&minutesOk);
    const double seconds = timeText.mid(colon + 1).toDouble(&secondsOk);
    return minutesOk && secondsOk ? minutes * 60 + seconds : 0;
}
