#include "core/writer/SecondPass.h"

#include "core/app/ConversionState.h"
#include "core/app/FileChecks.h"
#include "core/app/Log.h"
#include "core/app/Paths.h"
#include "core/app/Prompter.h"
#include "core/app/Text.h"
#include "core/reading/KeptText.h"
#include "core/reading/TextLoader.h"
#include "core/roles/DataLines.h"
#include "core/roles/HeaderDetection.h"
#include "core/roles/Inventories.h"
#include "core/roles/TimeValues.h"
#include "core/wizard/WizardTables.h"
#include "core/writer/ConversionRun.h"
#include "core/writer/LineAssembly.h"
#include "core/writer/SessionRecords.h"

#include <QCoreApplication>

#include <atomic>
#include <condition_variable>
#include <deque>
#include <memory>
#include <mutex>
#include <new>
#include <thread>

namespace {

enum EventKind : quint8 { StartEvent = 1, StopEvent = 2 };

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

// Whether the session that begins now is the one the validation pass
// recorded at this place: the next recorded session, found in file f, with
// this session value.
bool isRecordedSession(const ConversionRun &run, int f, QStringView session)
{
    const qsizetype k = run.SessionRow; // 0-based index of the session that begins
    return k < run.checked.SessionNames.size() && k < run.checked.SessionSourceFiles.size() &&
        run.checked.SessionSourceFiles.at(k) == f - 1 && run.checked.SessionNames.at(k) == session;
}

// Whether every session that the validation pass recorded in file f has been met.
bool allSessionsMet(const ConversionRun &run, int f)
{
    const qsizetype k = run.SessionRow;
    return k >= run.checked.SessionSourceFiles.size() || run.checked.SessionSourceFiles.at(k) != f - 1;
}

quint8 eventKind(const ConversionRun &run, QStringView typeField)
{
    const QString lower = LowerAscii(typeField);
    return quint8((ContainsWord(lower, run.state.EventTypeWords[EventStart]) ? StartEvent : 0) |
                  (ContainsWord(lower, run.state.EventTypeWords[EventStop]) ? StopEvent : 0));
}

// The output code of a line with these codes, in `code`: edited actor code
// and CodeSep, edited behavior code, CodeSep and the edited code of the joined
// modifiers, each part only when its field is there. False when a code is in
// none of the tables.
bool makeOutputCode(const ConversionRun &run, QStringView actor, QStringView behavior, QStringView modifiers,
                    QString &code)
{
    code.resize(0);
    // Appends the edited code of `found`; false when no table row holds it.
    const auto appendEdited = [&code](const EditedCodeIndex &index, QStringView found) {
        const QString *edited = index.find(found);
        if (edited)
            code += *edited;
        return edited != nullptr;
    };
    const QString &codeSep = run.state.CodeSep;
    if (!actor.isEmpty()) {
        if (!appendEdited(run.ActorIndex, actor))
            return false;
        code += codeSep;
    }
    if (!behavior.isEmpty() && !appendEdited(run.BehaviorIndex, behavior))
        return false;
    if (!modifiers.isEmpty()) {
        code += codeSep;
        if (!appendEdited(run.ModifierIndex, modifiers))
            return false;
    }
    return true;
}

// The output code of the current data line, in run.CodeText. False when a
// code is in none of the tables: the check met every code of the files, so
// the file has changed since.
bool buildCode(ConversionRun &run, const DataLineReader &line)
{
    QString joined;
    if (run.Layout.ModifierColumnCount >= 1)
        line.joinModifiers(joined);
    return makeOutputCode(run, line.field(RoleActor), line.field(RoleBehavior), joined, run.CodeText);
}

// Stores the event of the current data line; false when its time or event
// type is no longer one the validation pass would accept (the file has
// changed since it was checked).
bool storeEvent(ConversionRun &run, const DataLineReader &line, bool withComments)
{
    const LineKinds::Parts parts = line.decidingParts();
    LineKinds::Kind kind;
    if (const LineKinds::Kind *known = run.Kinds.find(parts)) {
        kind = *known;
    } else {
        const QStringView type = line.field(RoleEventType);
        if (!CheckEventType(LowerAscii(type), run.state.EventTypeWords) || !buildCode(run, line))
            return false;
        // An output code the declaration, written first, does not list.
        if (run.ExpectedCodes && !run.ExpectedCodes->contains(run.CodeText))
            return false;
        kind.code = run.Codes.intern(run.CodeText, run.UsedCodes);
        kind.flags = eventKind(run, type);
        run.Kinds.insert(parts, kind);
    }
    EventTable::Facts facts;
    if (!line.formatValidTime(run.state.RoundIndex, run.TimeText, &facts.value))
        return false;
    facts.isStart = kind.flags & StartEvent;
    facts.isStop = kind.flags & StopEvent;
    facts.line = line.lineNumber();
    const QStringView comment = withComments ? line.field(RoleComment) : QStringView();
    run.Events.add(kind.code, run.TimeText, facts, comment);
    return true;
}

// What came of converting the data lines of (a part of) a file.
enum class Stretch { Done, Changed, Cancelled };

// Converts the data lines `line` reads, session by session, into the run's
// output; the error that names a changed file is left to the caller. With
// `stop`, the walk ends early once it is set (the run of the later part of a
// file, which has no progress of its own).
Stretch convertStretch(ConversionRun &run, int f, DataLineReader &line, bool withComments,
                       std::atomic<bool> *stop = nullptr)
{
    bool sessionBegun = false;
    qsizetype nextReport = ProgressStep;
    while (line.next()) {
        if (line.startsSession()) {
            if (sessionBegun)
                WriteSession(run);
            if (!isRecordedSession(run, f, line.session()))
                return Stretch::Changed;
            sessionBegun = true;
            run.Events.clear();
            run.Events.reserve(run.checked.SessionLineCounts.value(run.SessionRow).toLongLong());
            ++run.SessionRow;
        }
        if (!storeEvent(run, line, withComments))
            return Stretch::Changed;
        if (line.lineNumber() >= nextReport) {
            nextReport = line.lineNumber() + ProgressStep;
            if (run.progress) {
                run.progress->advance(line.lineNumber());
                if (run.progress->cancelled())
                    return Stretch::Cancelled;
            }
            if (stop && stop->load(std::memory_order_relaxed))
                return Stretch::Cancelled;
        }
    }
    if (sessionBegun)
        WriteSession(run);
    run.Events.clear();
    return Stretch::Done;
}

// The later sessions of a long file, converted on a thread of their own
// while the run converts the earlier ones: from the session that the check
// found beginning nearest the middle of the file, into a run of their own
// (codes and log lines of their own, appended to the run's in order once
// both parts are done; its output, in chunks that the run takes in as soon
// as its own part is done). Each part checks its sessions against
// the check's, the earlier part ending exactly where the later begins, so
// the output is the one a single walk over the file writes.
class LaterPart
{
public:
    LaterPart(ConversionRun &run, int f, bool withComments)
        : m_run(run)
        , m_f(f)
        , m_withComments(withComments)
    {
    }
    LaterPart(const LaterPart &) = delete;
    LaterPart &operator=(const LaterPart &) = delete;
    ~LaterPart()
    {
        stop = true;
        if (m_thread.joinable())
            m_thread.join();
    }

    // Starts the later part when the file is long enough and has a session
    // to begin it with, and limits `earlier` to the lines before it; false
    // when the file is converted whole by the run.
    bool begin(DataLineReader &earlier)
    {
        const ConversionRun &run = m_run;
        const qsizetype lines = run.SourceLines.count();
        if (run.SplitLines <= 0 || lines < run.SplitLines || run.EchoLines || run.OutputLines.keepsText() ||
            std::thread::hardware_concurrency() < 2)
            return false;
        const Inventories &checked = run.checked;
        // Of the sessions the check found in this file after the run's next
        // one, the one that begins nearest the middle.
        const auto inFile = [&checked, this](qsizetype k) {
            return k < checked.SessionFirstLines.size() && k < checked.SessionSourceFiles.size() &&
                checked.SessionSourceFiles.at(k) == m_f - 1;
        };
        const auto offMiddle = [&checked, lines](qsizetype k) {
            return qAbs(checked.SessionFirstLines.at(k) - lines / 2);
        };
        qsizetype best = -1;
        for (qsizetype k = run.SessionRow + 1; inFile(k); ++k)
            if (best < 0 || offMiddle(k) < offMiddle(best))
                best = k;
        if (best < 0)
            return false;
        m_firstSession = int(best);
        const qsizetype from = checked.SessionFirstLines.at(best);

        m_later = std::make_unique<ConversionRun>(run.state, run.checked, run.tables, m_log, run.prompter);
        ConversionRun &later = *m_later;
        later.SharedSource = &run.SourceLines;
        later.Layout = run.Layout;
        later.MaxLineLength = run.MaxLineLength;
        later.SessionRow = m_firstSession;
        later.FileName = run.FileName;
        later.ExpectedCodes = run.ExpectedCodes;
        if (run.Picture)
            later.Picture = &m_picture;
        // The later part's bytes wait in chunks for the run to take them in,
        // which it begins as soon as its own part is done.
        later.OutputLines.setBodySink([this](QByteArray chunk) {
            const std::lock_guard<std::mutex> lock(m_chunksLock);
            m_chunks.push_back(std::move(chunk));
            m_chunkCame.notify_one();
        });
        m_reader = std::make_unique<DataLineReader>(run.SourceLines, run.Layout, run.state.CodeSep, later.log,
                                                    run.state.CsvSeparator);
        m_reader->limitTo(from, lines);
        earlier.limitTo(run.Layout.FirstDataLine, from - 1);
        m_thread = std::thread([this] {
            try {
                m_result = convertStretch(*m_later, m_f, *m_reader, m_withComments, &stop);
                m_later->OutputLines.flushBody();
            } catch (const std::bad_alloc &) {
                m_outOfMemory = true;
                m_result = Stretch::Cancelled;
            }
            const std::lock_guard<std::mutex> lock(m_chunksLock);
            m_ended = true;
            m_chunkCame.notify_one();
        });
        return true;
    }

    // Waits for the later part and appends it to the run, once the earlier
    // part came to `earlier`: what came of the whole file, the earlier
    // part's verdict first. Throws std::bad_alloc when memory ran out in the
    // later part.
    Stretch finish(ConversionRun &run, Stretch earlier)
    {
        // The earlier part must have met every session before the later part's.
        if (earlier == Stretch::Done && run.SessionRow != m_firstSession)
            earlier = Stretch::Changed;
        if (earlier != Stretch::Done)
            stop = true;
        else
            takeInChunks(run);
        m_thread.join();
        if (m_outOfMemory)
            throw std::bad_alloc();
        if (earlier != Stretch::Done || m_result != Stretch::Done)
            return earlier != Stretch::Done ? earlier : m_result;

        ConversionRun &later = *m_later;
        later.log.flush();
        run.log.appendLines(m_log.lines);
        run.OutputLines.countBodyLines(later.OutputLines.lineCount());
        // The later part's code numbers, as the run numbers them: the
        // picture's marks hold them until the run ends.
        std::vector<int> codeInRun(size_t(later.Codes.count()));
        for (int code = 0; code < later.Codes.count(); ++code)
            codeInRun[size_t(code)] = run.Codes.intern(later.Codes.text(code), run.UsedCodes);
        if (run.Picture) {
            for (TimelineSession &session : m_picture.sessions) {
                for (TimelineMark &mark : session.marks)
                    mark.lane = codeInRun[size_t(mark.lane)];
                run.Picture->sessions.append(std::move(session));
            }
        }
        for (const QString &problem : std::as_const(later.PairingProblems))
            if (++run.FilePairingProblems <= ConversionRun::MaxPairingLines)
                run.PairingProblems.append(problem);
        run.FilePairingProblems += qMax(0, later.FilePairingProblems - int(later.PairingProblems.size()));
        run.SessionRow = later.SessionRow;
        return Stretch::Done;
    }

    // Set when the later part is to stop early.
    std::atomic<bool> stop{false};

private:
    // Appends the later part's chunks to the run's output as they come,
    // until the later part has ended and every chunk is in. (Should the
    // later part fail, the run's output is dropped with them.)
    void takeInChunks(ConversionRun &run)
    {
        for (;;) {
            std::unique_lock<std::mutex> lock(m_chunksLock);
            m_chunkCame.wait(lock, [this] { return !m_chunks.empty() || m_ended; });
            if (m_chunks.empty())
                return;
            const QByteArray chunk = std::move(m_chunks.front());
            m_chunks.pop_front();
            lock.unlock();
            run.OutputLines.appendBodyBytes(chunk);
        }
    }

    ConversionRun &m_run;
    const int m_f;
    const bool m_withComments;
    int m_firstSession = 0;
    RecordingLog m_log;
    Timeline m_picture; // the later part's sessions, when the run collects them
    std::unique_ptr<ConversionRun> m_later;
    std::unique_ptr<DataLineReader> m_reader;
    std::thread m_thread;
    Stretch m_result = Stretch::Cancelled;
    bool m_outOfMemory = false;
    // The later part's output, chunk by chunk, until the run takes it in.
    std::mutex m_chunksLock;
    std::condition_variable m_chunkCame;
    std::deque<QByteArray> m_chunks;
    bool m_ended = false; // the later part's thread has ended
};

} // namespace

bool PredictUsedCodes(const ConversionRun &run, CodeSet &codes)
{
    QString code;
    for (const Inventories::CodeParts &parts : run.checked.CodeCombinations) {
        if (!makeOutputCode(run, parts.actor, parts.behavior, parts.modifiers, code))
            return false;
        codes.add(code);
    }
    return true;
}

int FileWithUnmetCode(const ConversionRun &run)
{
    QString code;
    for (const Inventories::CodeParts &parts : run.checked.CodeCombinations)
        if (makeOutputCode(run, parts.actor, parts.behavior, parts.modifiers, code) && !run.UsedCodes.contains(code))
            return parts.sourceFile;
    return -1;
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
    // A file replaced by a pipe since the check would hang the read.
    if (IsExistingNonRegular(path)) {
        reportChangedFile(run, f);
        return false;
    }
    run.FileName = FileNameOnly(path);
    run.FilePairingProblems = 0;
    run.log.flush(); // the loader may show a message box
    const bool kept = run.Kept && run.Kept->take(path, run.SourceLines);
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
    const bool withComments = run.Layout.has(RoleComment) && !run.tables.IgnoreComments;
    run.Events.clear();
    DataLineReader line(run.SourceLines, run.Layout, state.CodeSep, run.log, state.CsvSeparator);
    LaterPart later(run, f, withComments);
    const Stretch done = later.begin(line) ? later.finish(run, convertStretch(run, f, line, withComments))
                                           : convertStretch(run, f, line, withComments);
    if (done == Stretch::Changed)
        reportChangedFile(run, f);
    if (done != Stretch::Done)
        return false;
    if (const int more = run.FilePairingProblems - ConversionRun::MaxPairingLines; more > 0)
        run.PairingProblems.append(
            more == 1 ? ConversionTexts::tr("%1: 1 more pairing problem.").arg(run.FileName)
                      : ConversionTexts::tr("%1: %2 more pairing problems.").arg(run.FileName, QString::number(more)));
    if (!allSessionsMet(run, f)) {
        reportChangedFile(run, f);
        return false;
    }
    return true;
}
