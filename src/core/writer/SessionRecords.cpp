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

// The kinds of pairing problem, in the order in which a Start is tested
// for them.
enum class Pairing { NeverStopped, EndsBefore, StartsAgain, NotStarted };

// The line number of event i as an editor shows it.
QString lineOf(const ConversionRun &run, qsizetype i)
{
    return QString::number(run.SourceLines.fileLineNumber(run.Events.line(i)));
}

// Notes a pairing problem of event i (its end at `endAt`): its text while
// the file has had fewer than ten, a count only after that, so that a file
// full of them costs no more than a count.
void notePairing(ConversionRun &run, Pairing kind, qsizetype i, qsizetype endAt = -1)
{
    if (++run.FilePairingProblems > ConversionRun::MaxPairingLines)
        return;
    const EventTable &events = run.Events;
    const QString line = lineOf(run, i);
    const QString &code = run.Codes.text(events.code(i));
    const QString time = events.time(i).toString();
    QString text;
    switch (kind) {
    case Pairing::NeverStopped:
        text = SessionTexts::tr("%1 line %2: %3 starts at %4 and is never stopped; it ends with the session at %5.")
                   .arg(run.FileName, line, code, time, events.time(events.count() - 1).toString());
        break;
    case Pairing::EndsBefore:
        text = SessionTexts::tr("%1 line %2: %3 ends at %4, before it starts at %5.")
                   .arg(run.FileName, line, code, events.time(endAt).toString(), time);
        break;
    case Pairing::StartsAgain:
        text = SessionTexts::tr("%1 line %2: %3 starts at %4 and starts again at %5 (line %6) before it stopped.")
                   .arg(run.FileName, line, code, time, events.time(endAt).toString(), lineOf(run, endAt));
        break;
    case Pairing::NotStarted:
        text = SessionTexts::tr("%1 line %2: %3 stops at %4 but had not started.").arg(run.FileName, line, code, time);
        break;
    }
    run.PairingProblems.append(text);
}

// The pairing problem of event i, a Start that ends at event `endAt` (-1:
// with the session), if it has one: the first that applies of never
// stopped, ended before it began, started again by its own code.
void checkStart(ConversionRun &run, qsizetype i, qsizetype endAt)
{
    const EventTable &events = run.Events;
    if (endAt < 0)
        notePairing(run, Pairing::NeverStopped, i);
    else if (events.value(endAt) < events.value(i))
        notePairing(run, Pairing::EndsBefore, i, endAt);
    else if (events.isStart(endAt) && !events.isStop(endAt))
        notePairing(run, Pairing::StartsAgain, i, endAt);
}

void writeHeaderLine(ConversionRun &run)
{
    QString &line = run.LineBuffer;
    line = QLatin1Char('<') + run.tables.sessionLabel(run.SessionRow) + QLatin1Char('>');
    if (run.tables.FactorCount >= 1) {
        line += QLatin1String(" (");
        for (int k = 1; k <= run.tables.FactorCount; ++k) {
            line += run.tables.factorLevel(k, run.SessionRow);
            line += QLatin1Char(' ');
        }
        line += QLatin1Char(')');
    }
    FlushLine(run, run.OutputLines);
}

// The lines above the header line except the one directly above it.
void writePreamble(ConversionRun &run)
{
    for (int j = 1; j <= run.Layout.FirstDataLine - 3; ++j) {
        run.LineBuffer = QLatin1String(" % ") + run.SourceLines.line(j) + QLatin1String(" %");
        FlushLine(run, run.OutputLines);
    }
}

} // namespace

void WriteSession(ConversionRun &run)
{
    EventTable &events = run.Events;
    const qsizetype e = events.count();
    if (e == 0)
        return;
    writeHeaderLine(run);
    writePreamble(run);

    const qsizetype last = e - 1;
    const QStringView lastTime = events.time(last);
    const std::vector<qsizetype> &next = events.linkSameCodes(run.Codes.count());

    // A Start's end: the next event of its code, where a Stop is consumed;
    // without one (endAt -1), the session's last event. The last event has
    // no end part. Rows after i are consumed only by Starts before them, so
    // one walk both marks and writes.
    std::vector<bool> consumed(size_t(e), false);
    static const QString comma = QStringLiteral(",");
    static const QString dash = QStringLiteral("-");
    static const QString close = QStringLiteral(")");
    static const QString blank = QStringLiteral(" ");
    for (qsizetype i = 0; i < e; ++i) {
        const bool hasEnd = i < last && events.isStart(i);
        qsizetype endAt = -1;
        if (hasEnd) {
            endAt = next[size_t(i)];
            if (endAt >= 0 && events.isStop(endAt))
                consumed[size_t(endAt)] = true;
        }
        if (events.isStart(i))
            checkStart(run, i, endAt);
        else if (events.isStop(i) && !consumed[size_t(i)])
            notePairing(run, Pairing::NotStarted, i);
        if (!consumed[size_t(i)]) {
            const QString &code = run.Codes.text(events.code(i));
            if (hasEnd)
                AddItem(run, {code, comma, events.time(i), dash, endAt >= 0 ? events.time(endAt) : lastTime, close,
                              blank},
                        run.OutputLines);
            else
                AddItem(run, {code, comma, events.time(i), blank}, run.OutputLines);
        }
        const QStringView comment = events.comment(i);
        if (!comment.isEmpty()) {
            FlushLine(run, run.OutputLines);
            run.LineBuffer = QStringLiteral(" % ");
            run.LineBuffer += comment;
            FlushLine(run, run.OutputLines);
        }
    }
    AddItem(run, {QStringLiteral(" ,"), lastTime, close}, run.OutputLines);
    AddItem(run, QStringLiteral(" /"), run.OutputLines);
    FlushLine(run, run.OutputLines);
}
