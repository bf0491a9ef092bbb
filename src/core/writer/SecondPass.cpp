// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/writer/SecondPass.h"

#include "core/app/ConversionState.h"
#include "core/app/FileChecks.h"
#include "core/app/Log.h"
#include "core/app/Paths.h"
#include "core/app/Prompter.h"
#include "core/app/Text.h"
#include "core/parallel/OrderedParts.h"
#include "core/parallel/Tuning.h"
#include "core/platform/FileIdentity.h"
#include "core/reading/AnsiCodePage.h"
#include "core/reading/TextLoader.h"
#include "core/roles/DataLines.h"
#include "core/roles/FileScan.h"
#include "core/roles/HeaderDetection.h"
#include "core/roles/Inventories.h"
#include "core/roles/ScannedFile.h"
#include "core/roles/TimeValues.h"
#include "core/wizard/WizardTables.h"
#include "core/writer/ConversionRun.h"
#include "core/writer/LineAssembly.h"
#include "core/writer/OutputSink.h"
#include "core/writer/SessionRecords.h"

#include <QCoreApplication>

#include <algorithm>
#include <atomic>
#include <limits>
#include <memory>
#include <mutex>
#include <optional>

namespace {

// Lines between two progress reports.
constexpr qsizetype ProgressStep = 16384;

// The texts of this file, translated in the context "ConvertFile".
struct ConversionTexts
{
    Q_DECLARE_TR_FUNCTIONS(ConvertFile)
};

void reportChangedFile(ConversionRun &run, int f)
{
    run.log.flush();
    run.prompter.error(ChangedFileMessage(FileNameOnly(run.state.DataFiles.at(f - 1))));
}

// Whether file f is no longer the file the check read: the identity it had
// then differs from the one it has now.
bool changedSinceCheck(const ConversionRun &run, int f)
{
    const QList<FileIdentity> &noted = run.checked.FileIdentities;
    return f - 1 < noted.size() && noted.at(f - 1).exists() &&
        IdentityOf(run.state.DataFiles.at(f - 1)) != noted.at(f - 1);
}

// Whether the session that begins now is the one the validation pass
// recorded at this place: the next recorded session, found in file f, with
// this session value.
bool isRecordedSession(const ConversionRun &run, int f, QStringView session)
{
    const qsizetype k = run.SessionRow; // 0-based index of the session that begins
    return run.checked.sessionIsIn(k, f - 1) && run.checked.sessionName(k) == session;
}

// Whether every session that the validation pass recorded in file f has
// been met when the next to meet is session k.
bool allSessionsMet(const Inventories &checked, qsizetype k, int f)
{
    return !checked.sessionIsIn(k, f - 1);
}

quint8 eventKind(const ConversionRun &run, QStringView typeField)
{
    return EventTypeFlags(LowerAscii(typeField), run.state.EventTypeWords);
}

// The number of the output code of the current data line, -1 when it has
// none: the check met every code and combination of the files, so a code
// in none of the tables, or a combination it did not meet, means the file
// has changed since. A declared code is found by the combination.
int codeOfLine(ConversionRun &run, const DataLineReader &line)
{
    QString &joined = run.collector.CodeText;
    joined.resize(0);
    if (run.Layout.ModifierColumnCount >= 1)
        line.joinModifiers(joined);
    const QStringView actor = line.field(RoleActor);
    const QStringView behavior = line.field(RoleBehavior);
    CodeCatalogue &codes = run.report.Codes;
    if (const DeclaredCodes *declared = run.settings.Declared) {
        const int combination = run.checked.combinationOf(actor, behavior, joined);
        if (combination < 0)
            return -1;
        const int code = declared->ofCombination(combination);
        codes.meet(code);
        return code;
    }
    QString code;
    if (!run.settings.Edited->outputCode(actor, behavior, joined, code))
        return -1;
    return codes.intern(code);
}

// The kind of the current data line, decided from its fields, into `kind`,
// and its output time into run.collector.EventTime; false when its time,
// event type or codes are no longer ones the check would accept. For a
// line the check could not record: most lines are known by their tags.
bool decideKind(ConversionRun &run, const DataLineReader &line, EventTable::Facts &facts, LineKinds::Kind &kind)
{
    if (!line.formatValidTime(run.state.RoundIndex, run.collector.EventTime, &facts.value))
        return false;
    const QStringView type = line.field(RoleEventType);
    if (!CheckEventType(LowerAscii(type), run.state.EventTypeWords))
        return false;
    kind.code = codeOfLine(run, line);
    if (kind.code < 0)
        return false;
    kind.flags = eventKind(run, type);
    return true;
}

// Adds the event of line `number`, of kind `kind`, to the session's table:
// its output time is in run.collector.EventTime.
void addEvent(ConversionRun &run, LineKinds::Kind kind, EventTable::Facts &facts, qsizetype number, QStringView comment)
{
    facts.isStart = kind.flags & StartsEvent;
    facts.isStop = kind.flags & StopsEvent;
    facts.line = number;
    run.collector.Events.add(kind.code, run.collector.EventTime.view(), facts, comment);
}

// The kind of lines of tag `tag` (not 0): its output code, made from the
// combination of codes the check noted for the tag, and its start and stop;
// code -1 when the check noted none (or the code is no longer one the
// declaration lists). No line is read for it. Each tag's kind is made once,
// at its first line; a declared code is found by its combination at every
// line instead, as quickly as a table of every tag would find it, and no
// thread holds such a table.
LineKinds::Kind kindOfTag(ConversionRun &run, quint32 tag)
{
    std::vector<LineKinds::Kind> &known = run.collector.KindByTag;
    if (tag < known.size() && known[tag].code >= 0)
        return known[tag];
    const ScannedFile::TagKind noted = run.collector.Records->kindOf(tag);
    if (noted.combination == 0)
        return LineKinds::Kind{-1, 0};
    const qsizetype combination = qsizetype(noted.combination) - 1;
    CodeCatalogue &codes = run.report.Codes;
    LineKinds::Kind kind{-1, noted.flags};
    if (const DeclaredCodes *declared = run.settings.Declared) {
        kind.code = declared->ofCombination(combination);
        codes.meet(kind.code);
        return kind;
    } else {
        QString &code = run.collector.CodeText;
        if (!run.settings.Edited->outputCode(run.checked.Combinations.at(combination), code))
            return LineKinds::Kind{-1, 0};
        kind.code = codes.intern(code);
    }
    if (kind.code < 0)
        return kind;
    if (tag >= known.size())
        known.resize(size_t(tag) + 1, LineKinds::Kind{-1, 0});
    known[tag] = kind;
    return kind;
}

// Stores the event of the current data line; false when its time or event
// type is no longer one the validation pass would accept (the file has
// changed since it was checked).
bool storeEvent(ConversionRun &run, const DataLineReader &line, bool withComments)
{
    EventTable::Facts facts;
    LineKinds::Kind kind;
    // A tagged line is of its tag's kind.
    const quint32 tag = run.collector.Records->at(line.lineNumber()).tag;
    if (const LineKinds::Kind known = tag != 0 ? kindOfTag(run, tag) : LineKinds::Kind{-1, 0}; known.code >= 0) {
        if (!line.formatValidTime(run.state.RoundIndex, run.collector.EventTime, &facts.value))
            return false;
        kind = known;
    } else if (!decideKind(run, line, facts, kind)) {
        return false;
    }
    addEvent(run, kind, facts, line.lineNumber(), withComments ? line.field(RoleComment) : QStringView());
    return true;
}

// The line where the check's next session begins when it lies in file f,
// which ends the session in hand; past every line otherwise.
qsizetype nextCheckedSessionLine(const ConversionRun &run, int f)
{
    const Inventories &checked = run.checked;
    const qsizetype k = run.SessionRow;
    if (checked.sessionIsIn(k, f - 1))
        return checked.sessionFirstLine(k);
    return std::numeric_limits<qsizetype>::max();
}

// Begins the check's next session: the events collected so far are of the
// one before it, written by then.
void beginSession(ConversionRun &run)
{
    run.collector.Events.clear();
    run.collector.Events.reserve(run.settings.LargestSession);
    ++run.SessionRow;
}

// Stores the events of the lines after the current one, as far as the scan
// recorded each with a kind met before, with its time (in milliseconds, or
// where its time field lies) and its comment when it has one to write; at
// most up to line `before` (not included). A line where the check's next
// session begins ends the session in hand and begins that one: the records
// are of a text whose sessions are the check's. Returns how many: none of
// their lines is split, and only the time field of a line whose time was not
// noted is looked at. A line recorded with less, or whose time field no
// longer holds a valid time, is left to be read as ever.
qsizetype storeRecordedEvents(ConversionRun &run, int f, DataLineReader &line, bool withComments, qsizetype before)
{
    const qsizetype first = line.nextLineNumber();
    if (first == 0 || line.atFirstLine())
        return 0;
    const qsizetype end = std::min({before, line.lastLine() + 1, qsizetype(run.collector.Records->records.size())});
    const ScannedFile::LineRecord *tags = run.collector.Records->records.data();
    const LineKinds::Kind *kinds = run.collector.KindByTag.data();
    quint32 kindCount = quint32(run.collector.KindByTag.size());
    const int roundIndex = run.state.RoundIndex;
    qsizetype sessionLine = nextCheckedSessionLine(run, f);
    qsizetype begunAt = 0; // where the last session begun here begins
    qsizetype number = first;
    for (; number < end; ++number) {
        const ScannedFile::LineRecord known = tags[number];
        if (known.tag == 0 || (!known.hasMilliseconds() && known.timeLength == 0))
            break;
        LineKinds::Kind kind = known.tag < kindCount ? kinds[known.tag] : LineKinds::Kind{-1, 0};
        if (kind.code < 0) {
            // The first line of its tag here.
            kind = kindOfTag(run, known.tag);
            if (kind.code < 0)
                break;
            kinds = run.collector.KindByTag.data();
            kindCount = quint32(run.collector.KindByTag.size());
        }
        if (number == sessionLine) {
            WriteSession(run);
            beginSession(run);
            begunAt = number;
            sessionLine = nextCheckedSessionLine(run, f);
        }
        QStringView comment;
        if (withComments && !known.noComment) {
            const QByteArrayView noted = run.collector.Records->comments.of(number);
            if (noted.isNull())
                break;
            run.source().page().decodeInto(noted, run.collector.CommentText);
            comment = run.collector.CommentText;
        }
        if (known.hasMilliseconds()) {
            run.collector.Events.addNoted(kind.code, kind.flags & StartsEvent, kind.flags & StopsEvent,
                                          known.milliseconds(), roundIndex, number, comment);
            continue;
        }
        // The time read from its field alone.
        EventTable::Facts facts;
        const QByteArrayView bytes = run.source().lineBytesOf(number);
        if (qsizetype(known.timeAt) + qsizetype(known.timeLength) > bytes.size() ||
            !FormatValidTime(bytes.sliced(known.timeAt, known.timeLength), roundIndex, run.collector.EventTime,
                             &facts.value))
            break;
        addEvent(run, kind, facts, number, comment);
    }
    line.skipLines(number - first);
    // A line left to be read goes on with the session begun here.
    if (begunAt != 0)
        line.resumeSessionOf(begunAt);
    return number - first;
}

// What came of converting the data lines of (a part of) a file.
enum class LinesOutcome { Done, Changed, Cancelled, OutOfMemory };

// Converts the data lines `line` reads, session by session, into the run's
// output; the error that names a changed file is left to the caller. With
// `stop`, the walk ends early once it is set (a worker converting a part
// of a file).
LinesOutcome convertLines(ConversionRun &run, int f, DataLineReader &line, bool withComments,
                          const std::atomic<bool> *stop = nullptr)
{
    bool sessionBegun = false;
    qsizetype nextReport = ProgressStep;
    qsizetype walkedFrom = 0; // the first line of the walk
    for (;;) {
        // Runs of lines the scan recorded cost no more than a look at what
        // it noted, up to the next progress report.
        const bool known = sessionBegun && storeRecordedEvents(run, f, line, withComments, nextReport + 1) > 0;
        if (!known) {
            if (!line.next())
                break;
            if (walkedFrom == 0)
                walkedFrom = line.lineNumber();
            if (line.startsSession()) {
                if (sessionBegun)
                    WriteSession(run);
                if (!isRecordedSession(run, f, line.session()))
                    return LinesOutcome::Changed;
                sessionBegun = true;
                beginSession(run);
            }
            if (!storeEvent(run, line, withComments))
                return LinesOutcome::Changed;
        }
        if (line.lineNumber() >= nextReport) {
            nextReport = line.lineNumber() + ProgressStep;
            // The pages of a mapped file behind the walk are done with (a
            // line read again maps its page again).
            run.source().releaseMappedLines(walkedFrom, line.lineNumber() - 1);
            if (run.progress) {
                run.progress->advance(line.lineNumber());
                if (run.progress->cancelled())
                    return LinesOutcome::Cancelled;
            }
            if (stop && stop->load(std::memory_order_relaxed))
                return LinesOutcome::Cancelled;
        }
    }
    if (sessionBegun)
        WriteSession(run);
    run.collector.Events.clear();
    return LinesOutcome::Done;
}

// Hands on the progress of a part that the run converts through a worker
// run: the lines of the parts done before it, and how far it has come.
class PartProgress : public Progress
{
public:
    PartProgress(Progress &progress, const std::atomic<qsizetype> &linesDone)
        : m_progress(progress)
        , m_linesDone(linesDone)
    {
    }
    // The part in hand begins at line `from`.
    void startPart(qsizetype from) { m_from = from; }
    void begin(const QString &, qint64, int, int) override {}
    void advance(qint64 done) override { m_progress.advance(m_linesDone.load() + done - m_from); }
    void finish() override {}
    bool cancelled() const override { return m_progress.cancelled(); }

private:
    Progress &m_progress;
    const std::atomic<qsizetype> &m_linesDone;
    qsizetype m_from = 0;
};

// A long file cut at sessions into parts that several threads convert at
// once (OrderedParts). The run converts the first part straight into its
// output; the parts after it are converted by a worker run of the thread
// that takes them (kept from part to part, with its line kinds and codes),
// whose output waits in chunks, and whose codes, log lines, pairing problems
// and picture marks the run appends to its own in file order, as soon as
// the part and every part before it are done: the output goes to its target
// all along. Each part checks its sessions against the check's and must end
// where the next begins, so the output is the one a single walk over the
// file writes.
class FileParts
{
public:
    FileParts(ConversionRun &run, int f, bool withComments)
        : m_run(run)
        , m_f(f)
        , m_withComments(withComments)
    {
    }

    // Cuts the file into parts when it is long enough and has sessions to
    // cut it between, and limits `first` to the lines of the first part.
    // False when the file is converted whole by the run.
    bool cut(DataLineReader &first)
    {
        const ConversionRun &run = m_run;
        const qsizetype lines = run.SourceLines.count();
        if (run.settings.SplitLines <= 0 || lines < run.settings.SplitLines || run.settings.EchoLines ||
            run.settings.Threads < 2)
            return false;
        const std::vector<int> cuts = cutSessions();
        if (cuts.empty())
            return false;
        const Inventories &checked = run.checked;
        m_parts = std::vector<Part>(cuts.size() + 1);
        m_parts[0].to = checked.sessionFirstLine(cuts.front()) - 1;
        for (size_t i = 1; i < m_parts.size(); ++i) {
            Part &part = m_parts[i];
            part.firstSession = cuts[i - 1];
            part.from = checked.sessionFirstLine(part.firstSession);
            const bool last = i == cuts.size();
            part.to = last ? lines : checked.sessionFirstLine(cuts[i]) - 1;
            part.endSession = last ? -1 : cuts[i];
        }
        first.limitTo(run.Layout.FirstDataLine, m_parts[0].to);
        m_linesDone = m_parts[0].to;
        return true;
    }

    // Converts the parts, the first with `first`, and returns what came of
    // the whole file.
    LinesOutcome convert(DataLineReader &first)
    {
        ConversionRun &run = m_run;
        // No more threads than parts, nor than the file has work for.
        const qsizetype worth = ConvertingThreadsWorth(run.SourceLines.count(), run.settings.SplitLines);
        const int threads = int(std::min({qsizetype(run.settings.Threads), qsizetype(m_parts.size()), worth}));
        m_workers = std::vector<PartWorker>(size_t(threads));
        m_codeInRun = std::vector<std::vector<int>>(size_t(threads));
        // Beside more than one other thread, the run's own only takes the
        // parts in; and no thread runs further ahead of that than there are
        // threads converting.
        OrderedParts runner({m_parts.size(), threads, 1, true});
        OrderedParts::Job job;
        job.work = [&](int worker, size_t k) {
            LinesOutcome result = LinesOutcome::Done;
            if (k == 0) {
                result = convertLines(run, m_f, first, m_withComments);
                // It must have met every session before the second part's.
                if (result == LinesOutcome::Done && run.SessionRow != m_parts[1].firstSession)
                    result = LinesOutcome::Changed;
            } else {
                result = convertPart(worker, k, runner.stopping());
            }
            if (result != LinesOutcome::Done)
                fail(result);
            return result == LinesOutcome::Done;
        };
        job.takeIn = [&](size_t k) {
            takeIn(run, m_parts[k]);
            return true;
        };
        job.keepGoing = [&] {
            if (!cancelledMeanwhile(run))
                return true;
            fail(LinesOutcome::Cancelled);
            return false;
        };
        const OrderedParts::Outcome outcome = runner.run(job);
        // A part that found the file changed says so, whatever befell the others.
        if (outcome == OrderedParts::Outcome::OutOfMemory && m_verdict != LinesOutcome::Changed)
            return LinesOutcome::OutOfMemory;
        return outcome == OrderedParts::Outcome::Done ? LinesOutcome::Done : m_verdict;
    }

private:
    struct Part
    {
        qsizetype from = 0; // its lines
        qsizetype to = 0;
        int firstSession = 0; // the check's index of its first session
        int endSession = -1;  // and of the next part's, or -1 for the last part
        // What came of it, set by the thread that converted it.
        int worker = 0;          // the index of the worker that converted it
        int sessionRowAfter = 0; // the check's index of the session after its last
        std::vector<QByteArray> chunks;
        qsizetype lines = 0;
        // The worker's codes first met in this part: their texts, in its
        // numbering, or the declared codes' numbers, which are the run's.
        QStringList newCodes;
        std::vector<int> newDeclared;
        QStringList logLines;
        Timeline picture;
        QStringList pairingProblems;
        int filePairingProblems = 0;
    };

    // What a thread converts the parts it takes with.
    struct PartWorker
    {
        RecordingLog log;
        std::unique_ptr<ConversionRun> run;
        std::unique_ptr<DataLineReader> reader;
        std::unique_ptr<PartProgress> progress;
        Part *part = nullptr; // the part in hand
        int codesTold = 0;    // of the worker's codes, those handed on with a part
    };

    // Tells the progress the lines of the parts done; whether the user
    // cancelled.
    bool cancelledMeanwhile(ConversionRun &run) const
    {
        if (!run.progress)
            return false;
        run.progress->advance(m_linesDone.load());
        return run.progress->cancelled();
    }

    // Of the check's sessions in this file after the run's next one, those
    // that begin the parts after the first: the nearest to evenly spaced
    // lines, into PartCount parts. Empty when the file has a single session.
    std::vector<int> cutSessions() const
    {
        const ConversionRun &run = m_run;
        const Inventories &checked = run.checked;
        const auto inFile = [&checked, this](qsizetype k) { return checked.sessionIsIn(k, m_f - 1); };
        const qsizetype firstLine = run.Layout.FirstDataLine;
        const qsizetype span = run.SourceLines.count() - firstLine + 1;
        const qsizetype parts = PartCount(span, run.settings.SplitLines);
        std::vector<int> cuts;
        qsizetype k = run.SessionRow + 1;
        for (qsizetype i = 1; i < parts && inFile(k); ++i) {
            const qsizetype target = firstLine + span * i / parts;
            while (inFile(k + 1) && checked.sessionFirstLine(k + 1) <= target)
                ++k;
            // k begins at or before the target, or is the first one left;
            // the one after it may be nearer.
            if (inFile(k + 1) && checked.sessionFirstLine(k) < target &&
                checked.sessionFirstLine(k + 1) - target < target - checked.sessionFirstLine(k))
                ++k;
            cuts.push_back(int(k));
            ++k;
        }
        return cuts;
    }

    // Converts part k (after the first) with worker h, made at its first
    // part; the worker of the run's own thread is 0.
    LinesOutcome convertPart(int h, size_t k, const std::atomic<bool> &stop)
    {
        Part &part = m_parts[k];
        PartWorker &worker = m_workers[size_t(h)];
        if (!worker.run)
            makeWorker(worker, h == 0);
        ConversionRun &partRun = *worker.run;
        worker.part = &part;
        partRun.SessionRow = part.firstSession;
        partRun.report.PairingProblems.clear();
        partRun.report.FilePairingProblems = 0;
        if (m_run.report.Picture)
            partRun.report.Picture = &part.picture;
        if (worker.progress)
            worker.progress->startPart(part.from);
        const qsizetype linesBefore = partRun.OutputLines.lineCount();
        worker.reader->limitTo(part.from, part.to);
        LinesOutcome result = convertLines(partRun, m_f, *worker.reader, m_withComments, &stop);
        // It must have met every session before the next part's.
        if (result == LinesOutcome::Done && part.endSession >= 0 && partRun.SessionRow != part.endSession)
            result = LinesOutcome::Changed;
        partRun.OutputLines.finish();
        partRun.log.flush();
        part.logLines = std::exchange(worker.log.lines, QStringList());
        part.lines = partRun.OutputLines.lineCount() - linesBefore;
        CodeCatalogue &codes = partRun.report.Codes;
        if (codes.isDeclared()) {
            part.newDeclared = codes.takeNewlyMet();
        } else {
            const std::vector<int> &met = codes.firstMet();
            for (; worker.codesTold < int(met.size()); ++worker.codesTold)
                part.newCodes.append(codes.text(met[size_t(worker.codesTold)]));
        }
        part.pairingProblems = partRun.report.PairingProblems;
        part.filePairingProblems = partRun.report.FilePairingProblems;
        part.sessionRowAfter = partRun.SessionRow;
        part.worker = h;
        m_linesDone += part.to - part.from + 1;
        return result;
    }

    void makeWorker(PartWorker &worker, bool onRunThread)
    {
        ConversionRun &run = m_run;
        // A run of its own over the same settings, for the same file.
        worker.run = std::make_unique<ConversionRun>(run.settings, worker.log, run.prompter);
        ConversionRun &partRun = *worker.run;
        // The run's own table has done its part of the file: its memory,
        // grown for a session, serves the worker instead of fresh pages.
        if (onRunThread)
            partRun.collector.Events = std::move(run.collector.Events);
        partRun.report.Codes.listNewlyMet();
        partRun.SharedSource = &run.SourceLines;
        partRun.collector.Records = run.collector.Records;
        partRun.Layout = run.Layout;
        partRun.FileName = run.FileName;
        if (onRunThread && run.progress) {
            worker.progress = std::make_unique<PartProgress>(*run.progress, m_linesDone);
            partRun.progress = worker.progress.get();
        }
        // The part's bytes wait in chunks for the run to take them in; the
        // next chunk fills a buffer the run has written out, where one waits.
        partRun.OutputLines.handOnTo(std::make_unique<HandedOnChunks>(
            [&worker](QByteArray chunk) { worker.part->chunks.push_back(std::move(chunk)); },
            [this] {
                const std::lock_guard<std::mutex> lock(m_spareLock);
                if (m_spareChunks.empty())
                    return QByteArray();
                QByteArray spare = std::move(m_spareChunks.back());
                m_spareChunks.pop_back();
                return spare;
            }));
        worker.reader = std::make_unique<DataLineReader>(run.SourceLines, run.Layout, run.state.CodeSep, partRun.log,
                                                         run.state.CsvSeparator);
    }

    // Appends a part done to the run: its output, log lines, picture,
    // codes and pairing problems.
    void takeIn(ConversionRun &run, Part &part)
    {
        // The parts are taken in in order: every line up to this one's last
        // is done with, the pages that straddle parts too.
        run.source().releaseMappedLines(1, part.to);
        std::vector<int> &codeInRun = m_codeInRun[size_t(part.worker)];
        for (QByteArray &chunk : part.chunks) {
            run.OutputLines.appendBodyBytes(chunk);
            chunk.resize(0);
            const std::lock_guard<std::mutex> lock(m_spareLock);
            if (m_spareChunks.size() < MaxSpareChunks)
                m_spareChunks.push_back(std::move(chunk));
        }
        part.chunks.clear();
        run.OutputLines.countBodyLines(part.lines);
        run.log.appendLines(part.logLines);
        // The worker's code numbers, as the run numbers them: the picture's
        // marks hold them until the run ends. (Declared codes have the same
        // numbers everywhere.)
        for (const QString &code : std::as_const(part.newCodes))
            codeInRun.push_back(run.report.Codes.internShared(code));
        for (const int code : part.newDeclared)
            run.report.Codes.meet(code);
        const bool renumber = !run.report.Codes.isDeclared();
        if (run.report.Picture) {
            for (TimelineSession &session : part.picture.sessions) {
                for (TimelineMark &mark : session.marks)
                    if (renumber)
                        mark.lane = codeInRun[size_t(mark.lane)];
                run.report.Picture->sessions.append(std::move(session));
            }
        }
        for (const QString &problem : std::as_const(part.pairingProblems))
            if (++run.report.FilePairingProblems <= RunReport::MaxPairingLines)
                run.report.PairingProblems.append(problem);
        run.report.FilePairingProblems += qMax(0, part.filePairingProblems - int(part.pairingProblems.size()));
        run.SessionRow = part.sessionRowAfter;
    }

    // What came of the file when a part came to `result`: a changed file
    // outweighs a stop, which the other parts then make.
    void fail(LinesOutcome result)
    {
        const std::lock_guard<std::mutex> lock(m_verdictLock);
        if (m_verdict != LinesOutcome::Changed)
            m_verdict = result;
    }

    ConversionRun &m_run;
    const int m_f;
    const bool m_withComments;
    std::vector<Part> m_parts;
    std::atomic<qsizetype> m_linesDone{0}; // for the progress: lines of the parts done
    // One worker for each thread, by the thread's number; each thread's
    // parts come in file order, and so do the codes they hand on.
    std::vector<PartWorker> m_workers;
    std::vector<std::vector<int>> m_codeInRun; // the run's number of each code a worker handed on
    std::mutex m_verdictLock;
    LinesOutcome m_verdict = LinesOutcome::Done;
    std::mutex m_spareLock;
    std::vector<QByteArray> m_spareChunks;
};

// Hands on the progress of one of the two walks over a file read again:
// the scan over its lines counts as the first half of the work, the
// conversion as the second.
class HalfProgress : public Progress
{
public:
    HalfProgress(Progress &progress, qint64 from)
        : m_progress(progress)
        , m_from(from)
    {
    }
    void begin(const QString &, qint64, int, int) override {}
    void advance(qint64 done) override { m_progress.advance(m_from + done / 2); }
    void finish() override {}
    bool cancelled() const override { return m_progress.cancelled(); }

private:
    Progress &m_progress;
    const qint64 m_from;
};

// Runs the check's scanner again over file f, read anew, so that the
// conversion sees its lines as the check saw them: records them in
// `rescanned`, where each tag's kind names the check's own combination of
// its codes. Changed when the scan finds what the check did not: a bad
// time or event type, or sessions other than the check's. (A tag of codes
// the check never met together has no combination: its lines are decided
// afresh, and refused.)
LinesOutcome scanAgain(ConversionRun &run, int f, Progress &progress, ScannedFile &rescanned)
{
    FileReport report;
    report.layout = run.Layout;
    Inventories found;
    // What splitting a line meets is logged by the conversion, at its place.
    NullLog quiet;
    switch (ScanFile(run.SourceLines, f - 1, run.state, quiet, progress, run.settings.SplitLines, run.settings.Threads,
                     report, found, &rescanned, &run.checked)) {
    case ScanOutcome::Done:
        break;
    case ScanOutcome::Stopped:
        return LinesOutcome::Cancelled;
    case ScanOutcome::OutOfMemory:
        return LinesOutcome::OutOfMemory;
    }
    if (report.invalidTimes > 0 || report.invalidEventTypes > 0)
        return LinesOutcome::Changed;
    // The sessions must be the check's of this file, line for line: the walk
    // over the records begins the check's sessions where they begin.
    const Inventories &checked = run.checked;
    for (qsizetype k = 0; k < found.sessionCount(); ++k) {
        const qsizetype there = run.SessionRow + k;
        if (!checked.sessionIsIn(there, f - 1) || checked.sessionFirstLine(there) != found.sessionFirstLine(k) ||
            checked.sessionLines(there) != found.sessionLines(k) || checked.sessionName(there) != found.sessionName(k))
            return LinesOutcome::Changed;
    }
    if (!allSessionsMet(run.checked, run.SessionRow + found.sessionCount(), f))
        return LinesOutcome::Changed;
    return LinesOutcome::Done;
}

// Converts the data lines of file f, its text and header in hand, by walking
// the records of its lines: the check's, when it handed on this very text
// (`kept`) and read it by the same header and separator; else those of a
// scan as the check's over the text read again, which counts as the first
// half of the file's progress and the walk as the second.
LinesOutcome convertRecordedLines(ConversionRun &run, int f, bool kept)
{
    ScannedFile rescanned;
    Progress *const fileProgress = run.progress;
    std::optional<HalfProgress> walkHalf;
    if (kept && run.Scanned->recordsHold(f - 1, run.Layout, run.state.CsvSeparator, run.SourceLines)) {
        run.collector.Records = run.Scanned;
    } else {
        NullProgress noProgress;
        HalfProgress scanHalf(fileProgress ? *fileProgress : noProgress, 0);
        if (const LinesOutcome scanned = scanAgain(run, f, scanHalf, rescanned); scanned != LinesOutcome::Done)
            return scanned;
        run.collector.Records = &rescanned;
        if (fileProgress) {
            walkHalf.emplace(*fileProgress, run.SourceLines.count() / 2);
            run.progress = &*walkHalf;
        }
    }
    // Most lines are known from their records: few are read again.
    run.SourceLines.releaseMappedPages();
    const bool withComments = run.Layout.has(RoleComment) && !run.tables.IgnoreComments;
    run.collector.Events.clear();
    DataLineReader line(run.SourceLines, run.Layout, run.state.CodeSep, run.log, run.state.CsvSeparator);
    FileParts parts(run, f, withComments);
    const LinesOutcome done = parts.cut(line) ? parts.convert(line) : convertLines(run, f, line, withComments);
    run.progress = fileProgress;
    run.collector.Records = nullptr;
    return done;
}

} // namespace

int FileWithUnmetCode(const ConversionRun &run)
{
    // Every code an event got is one of the declaration's: when as many
    // were met as it lists, none is missing.
    const CodeCatalogue &codes = run.report.Codes;
    if (codes.isDeclared() && codes.metCount() == qsizetype(codes.count()))
        return -1;
    const CodeCombinations &combinations = run.checked.Combinations;
    if (const DeclaredCodes *declared = run.settings.Declared) {
        for (qsizetype c = 0; c < combinations.size(); ++c)
            if (!codes.isMet(declared->ofCombination(c)))
                return combinations.at(c).sourceFile;
        return -1;
    }
    QString code;
    for (const CodeCombinations::Parts &parts : combinations)
        if (run.settings.Edited->outputCode(parts, code) && !codes.contains(code))
            return parts.sourceFile;
    return -1;
}

bool StopAsTooLarge(ConversionRun &run, int f)
{
    run.SourceLines.clear();
    run.OutputLines.clear();
    run.collector.Events.clear();
    run.Lines.clear();
    run.log.flush();
    run.log.problem(TooLargeText(run.state.DataFiles.at(f - 1)));
    run.log.flush();
    return false;
}

QString ChangedFileMessage(const QString &fileName)
{
    return ConversionTexts::tr("%1 has changed since it was checked. The conversion stopped; nothing was written.")
        .arg(fileName);
}

bool ConvertFile(ConversionRun &run, int f)
{
    const ConversionState &state = run.state;
    const QString &path = state.DataFiles.at(f - 1);
    // A file replaced by a pipe since the check would hang the read; one
    // changed in any other way would give sessions of another text.
    if (IsExistingNonRegular(path) || changedSinceCheck(run, f)) {
        reportChangedFile(run, f);
        return false;
    }
    run.FileName = FileNameOnly(path);
    run.report.FilePairingProblems = 0;
    run.log.flush(); // the loader may show a message box
    const bool kept = run.Scanned && run.Scanned->takeText(path, run.SourceLines);
    run.collector.KindByTag.clear();
    if (!kept && !LoadTextFile(run.SourceLines, path, false, run.prompter)) {
        run.SourceLines.clear(); // what it holds now must not be used
        run.prompter.error(
            ConversionTexts::tr("%1 could not be read again. The conversion stopped; nothing was written.")
                .arg(FileNameOnly(path)));
        return false;
    }
    const HeaderSearch header = FindHeader(run.SourceLines, state, run.log);
    if (!header.found() || !header.layout.hasRequiredColumns()) {
        reportChangedFile(run, f);
        return false;
    }
    run.Layout = header.layout;
    if (run.progress)
        run.progress->begin(FileNameOnly(path), run.SourceLines.count(), f, int(state.DataFiles.size()));
    LinesOutcome done = convertRecordedLines(run, f, kept);
    if (run.progress && done == LinesOutcome::Done)
        run.progress->advance(run.SourceLines.count());
    if (done == LinesOutcome::OutOfMemory)
        return StopAsTooLarge(run, f);
    // Another program changed the file, or cut it short, while it was
    // converted: what was read of it may be part old and part new. (A file
    // cut short has another size: its identity tells.)
    if (done == LinesOutcome::Done && changedSinceCheck(run, f))
        done = LinesOutcome::Changed;
    if (done == LinesOutcome::Changed)
        reportChangedFile(run, f);
    if (done != LinesOutcome::Done)
        return false;
    if (const int more = run.report.FilePairingProblems - RunReport::MaxPairingLines; more > 0)
        run.report.PairingProblems.append(
            more == 1 ? ConversionTexts::tr("%1: 1 more pairing problem.").arg(run.FileName)
                      : ConversionTexts::tr("%1: %2 more pairing problems.").arg(run.FileName, QString::number(more)));
    if (!allSessionsMet(run.checked, run.SessionRow, f)) {
        reportChangedFile(run, f);
        return false;
    }
    // For the next conversion of the same check (a preview, then the save).
    if (kept)
        run.Scanned->giveBackText(path, std::move(run.SourceLines));
    return true;
}
