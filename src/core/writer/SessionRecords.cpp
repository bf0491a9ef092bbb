// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/writer/SessionRecords.h"

#include "core/app/ConversionState.h"
#include "core/wizard/WizardTables.h"
#include "core/writer/ConversionRun.h"
#include "core/writer/LineAssembly.h"

#include <QCoreApplication>

namespace {

// The texts of this file, translated in the context "WriteSession".
struct SessionTexts
{
    Q_DECLARE_TR_FUNCTIONS(WriteSession)
};

// The line number of event i as an editor shows it.
QString lineOf(const ConversionRun &run, qsizetype i)
{
    return QString::number(run.source().fileLineNumber(run.collector.Events.line(i)));
}

// The pairing problem of event i, whose end is at `endAt` (-1: with the
// session, or none), by the rules the writer pairs by. A Start: the first
// that applies of never stopped, ended before it began, started again by
// its own code; a Stop that no Start consumed.
PairingProblem pairingOf(const ConversionRun &run, qsizetype i, qsizetype endAt, bool consumed)
{
    const EventTable &events = run.collector.Events;
    if (events.isStart(i)) {
        if (endAt < 0)
            return PairingProblem::NeverStopped;
        if (events.value(endAt) < events.value(i))
            return PairingProblem::EndsBefore;
        if (events.isStart(endAt) && !events.isStop(endAt))
            return PairingProblem::StartsAgain;
        return PairingProblem::None;
    }
    return events.isStop(i) && !consumed ? PairingProblem::NotStarted : PairingProblem::None;
}

// The log text of a pairing problem of event i (its end at `endAt`),
// without "*** ".
QString pairingMessage(const ConversionRun &run, PairingProblem kind, qsizetype i, qsizetype endAt)
{
    const EventTable &events = run.collector.Events;
    const QString line = lineOf(run, i);
    const QString code = run.report.Codes.text(events.code(i));
    const QString time = events.time(i);
    switch (kind) {
    case PairingProblem::None:
        break;
    case PairingProblem::NeverStopped:
        return SessionTexts::tr("%1 line %2: %3 starts at %4 and is never stopped; it ends with the session at %5.")
            .arg(run.FileName, line, code, time, events.time(events.count() - 1));
    case PairingProblem::EndsBefore:
        return SessionTexts::tr("%1 line %2: %3 ends at %4, before it starts at %5.")
            .arg(run.FileName, line, code, events.time(endAt), time);
    case PairingProblem::StartsAgain:
        return SessionTexts::tr("%1 line %2: %3 starts at %4 and starts again at %5 (line %6) before it stopped.")
            .arg(run.FileName, line, code, time, events.time(endAt), lineOf(run, endAt));
    case PairingProblem::NotStarted:
        return SessionTexts::tr("%1 line %2: %3 stops at %4 but had not started.").arg(run.FileName, line, code, time);
    }
    return QString();
}

// Notes a pairing problem for the log: its text while the file has had
// fewer than ten, a count only after that, so that a file full of them
// costs no more than a count.
void notePairing(ConversionRun &run, PairingProblem kind, qsizetype i, qsizetype endAt)
{
    if (++run.report.FilePairingProblems <= RunReport::MaxPairingLines)
        run.report.PairingProblems.append(pairingMessage(run, kind, i, endAt));
}

// Adds event i, as written, to the session's picture: a state from its
// onset to its end, or a point (a consumed Stop is part of its state).
void addMark(ConversionRun &run, TimelineSession &session, qsizetype i, bool hasEnd, QByteArrayView endTime,
             PairingProblem problem, qsizetype endAt)
{
    const EventTable &events = run.collector.Events;
    TimelineMark mark;
    mark.lane = events.code(i); // a code number until the lanes are known
    mark.isState = hasEnd;
    const QByteArrayView onset = events.timeBytes(i);
    mark.onset = TimelineSeconds(onset);
    mark.onsetAt = session.addTime(onset);
    mark.end = hasEnd ? TimelineSeconds(endTime) : mark.onset;
    mark.endAt = hasEnd ? session.addTime(endTime) : mark.onsetAt;
    mark.problem = problem;
    if (problem != PairingProblem::None) {
        mark.messageAt = qint32(session.messages.size());
        session.messages.append(pairingMessage(run, problem, i, endAt));
    }
    session.marks.append(mark);
}

void writeHeaderLine(ConversionRun &run)
{
    QString line = QLatin1Char('<') + run.tables.sessionLabel(run.SessionRow) + QLatin1Char('>');
    if (run.tables.FactorCount >= 1) {
        line += QLatin1String(" (");
        for (int k = 1; k <= run.tables.FactorCount; ++k) {
            line += run.tables.factorLevel(k, run.SessionRow);
            line += QLatin1Char(' ');
        }
        line += QLatin1Char(')');
    }
    run.Lines.writeLine(line);
}

// The lines above the header line except the one directly above it.
void writePreamble(ConversionRun &run)
{
    for (int j = 1; j <= run.Layout.FirstDataLine - 3; ++j)
        run.Lines.writeLine(QLatin1String(" % ") + run.source().line(j) + QLatin1String(" %"));
}

// The picture of the session in hand, its marks still to come: its label,
// file, levels and span.
TimelineSession &startPicture(ConversionRun &run)
{
    const EventTable &events = run.collector.Events;
    TimelineSession &picture = run.report.Picture->sessions.emplace_back();
    picture.label = run.tables.sessionLabel(run.SessionRow);
    picture.file = run.FileName;
    QStringList levels;
    for (int k = 1; k <= run.tables.FactorCount; ++k)
        levels.append(run.tables.factorLevel(k, run.SessionRow));
    picture.levels = levels.join(QLatin1Char(' '));
    picture.startText = events.time(0);
    picture.start = TimelineSeconds(picture.startText);
    picture.endText = QString::fromLatin1(events.timeBytes(events.count() - 1));
    picture.end = TimelineSeconds(picture.endText);
    picture.marks.reserve(events.count());
    return picture;
}

} // namespace

void WriteSession(ConversionRun &run)
{
    EventTable &events = run.collector.Events;
    const qsizetype e = events.count();
    if (e == 0)
        return;
    writeHeaderLine(run);
    writePreamble(run);

    const qsizetype last = e - 1;
    const QByteArrayView lastTime = events.timeBytes(last);
    const ZeroedArray<qsizetype> &next = events.linkSameCodes(run.report.Codes.count());

    // A Start's end: the next event of its code, where a Stop is consumed;
    // without one (endAt -1), the session's last event. The last event has
    // no end part. Rows after i are consumed only by Starts before them, so
    // one walk both marks and writes.
    std::vector<bool> consumed(size_t(e), false);
    static const QString close = QStringLiteral(")");
    TimelineSession *picture = run.report.Picture ? &startPicture(run) : nullptr;
    for (qsizetype i = 0; i < e; ++i) {
        const bool hasEnd = i < last && events.isStart(i);
        qsizetype endAt = -1;
        if (hasEnd) {
            endAt = next[size_t(i)];
            if (endAt >= 0 && events.isStop(endAt))
                consumed[size_t(endAt)] = true;
        }
        const PairingProblem problem = pairingOf(run, i, endAt, consumed[size_t(i)]);
        if (problem != PairingProblem::None)
            notePairing(run, problem, i, endAt);
        if (!consumed[size_t(i)]) {
            const int code = events.code(i);
            const QByteArrayView endTime = endAt >= 0 ? events.timeBytes(endAt) : lastTime;
            run.Lines.addEvent(run.report.Codes.units(code), run.report.Codes.bytes(code), events.timeBytes(i), endTime,
                               hasEnd);
            if (picture)
                addMark(run, *picture, i, hasEnd, endTime, problem, endAt);
        }
        const QStringView comment = events.comment(i);
        if (!comment.isEmpty())
            run.Lines.writeLine(QStringLiteral(" % ") + comment.toString());
    }
    run.Lines.addItem({QStringLiteral(" ,"), lastTime, close});
    run.Lines.addItem({QStringLiteral(" /")});
    run.Lines.flushLine();
}
