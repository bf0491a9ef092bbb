// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// What the pairing of a session found wrong with an event, if anything.
enum class PairingProblem {
    None,
    NeverStopped, // a Start without a later event of its code: it ends with the session
    EndsBefore,   // a Start whose end lies before its onset
    StartsAgain,  // a Start ended by a later Start of its code
    NotStarted,   // a Stop that no Start consumed
};

// One mark of a session's picture: a state from its onset to its end, or a
// point. Made by the very walk that writes the session, so that the
// picture and the file cannot disagree. Its texts are kept by its session
// (TimelineSession::onsetTextOf and the others): a mark is a few numbers, so
// that a session of a hundred thousand events takes little memory.
struct TimelineMark
{
    int lane = 0; // index into Timeline::lanes
    bool isState = false;
    PairingProblem problem = PairingProblem::None;
    double onset = 0;    // seconds, as written (rounded to the output's precision)
    double end = 0;      // == onset for a point
    qint32 onsetAt = -1; // where its time texts lie in TimelineSession::times
    qint32 endAt = -1;
    qint32 messageAt = -1; // its problem's text in TimelineSession::messages; -1 without one
};

struct TimelineSession
{
    QString label;    // the session label
    QString levels;   // its factor levels, blank-separated; empty without factors
    QString file;     // the name of its export file, without the folder
    double start = 0; // the first event's time and the last's, in seconds
    double end = 0;
    QString startText;
    QString endText;
    QList<TimelineMark> marks; // in file order
    // The marks' time texts end to end, each after a byte that holds its
    // length, and their problems as the log tells them, without "*** ".
    QByteArray times;
    QStringList messages;

    // The output's time texts of a mark, and its problem's text (empty
    // without one).
    QString onsetTextOf(const TimelineMark &mark) const { return timeText(mark.onsetAt); }
    QString endTextOf(const TimelineMark &mark) const { return timeText(mark.endAt); }
    QString messageOf(const TimelineMark &mark) const
    {
        return mark.messageAt < 0 ? QString() : messages.at(mark.messageAt);
    }
    // Keeps a time text (of digits and separators) and says where.
    qint32 addTime(QStringView text);
    qint32 addTime(QByteArrayView text);

private:
    QString timeText(qint32 at) const;
};

// The picture's data of a whole conversion: one lane per output code in
// the order of the declaration, and every session in the output's order.
struct Timeline
{
    QStringList lanes;
    QList<TimelineSession> sessions;
};

// Seconds of an output time text ("m:s" or "m:s.f"); 0 for anything else.
double TimelineSeconds(QStringView timeText);
double TimelineSeconds(QByteArrayView timeText);
// The same by the general rules of numbers, for any text: the reference of
// the quick reading above.
double TimelineSecondsOf(QStringView timeText);
