#include "core/writer/SessionRecords.h"

#include "core/app/ConversionState.h"
#include "core/wizard/WizardTables.h"
#include "core/writer/ConversionRun.h"
#include "core/writer/LineAssembly.h"

namespace {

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
