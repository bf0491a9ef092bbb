// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/roles/FileScan.h"

#include "core/app/ConversionState.h"
#include "core/app/Log.h"
#include "core/app/Prompter.h"
#include "core/parallel/OrderedParts.h"
#include "core/parallel/Tuning.h"
#include "core/platform/Memory.h"
#include "core/reading/SourceText.h"
#include "core/roles/DataLines.h"
#include "core/roles/Inventories.h"
#include "core/roles/LineKinds.h"
#include "core/roles/ScannedFile.h"
#include "core/roles/TimeValues.h"

#include <algorithm>
#include <atomic>
#include <vector>

namespace {

// How many lines pass between two progress reports.
constexpr qsizetype ProgressStep = 4096;

// Lower-cases `text` into `buffer` (A to Z only), reusing the buffer's storage.
void LowerAsciiInto(QString &buffer, QStringView text)
{
    buffer.resize(text.size());
    QChar *out = buffer.data();
    for (QChar c : text) {
        const char16_t u = c.unicode();
        *out++ = (u >= u'A' && u <= u'Z') ? QChar(char16_t(u + (u'a' - u'A'))) : c;
    }
}

// What a new kind of data line comes to: the index of its combination of
// codes among the combinations, whether its event type is recognised, and
// whether it starts or stops an event (EventTypeFlags).
struct NewKind
{
    int combination = -1;
    bool typeValid = false;
    quint8 flags = 0;
};

// Adds the codes of the current data line to the code sets of `found` and
// their combination to its combinations; with `known`, looks them up there
// instead, adding nothing (combination -1 when `known` lacks them).
NewKind takeInCodes(const DataLineReader &reader, int fileIndex, const ConversionState &state, QString &lowerType,
                    QString &modifiers, Inventories &found, const Inventories *known)
{
    modifiers.resize(0);
    if (reader.layout().ModifierColumnCount > 0)
        reader.joinModifiers(modifiers);
    const QStringView actor = reader.field(RoleActor);
    const QStringView behavior = reader.field(RoleBehavior);
    NewKind kind;
    if (known) {
        kind.combination = known->combinationOf(actor, behavior, modifiers);
    } else {
        const auto taken = [](CodeSet &codes, QStringView code) { return code.isEmpty() ? -1 : codes.intern(code); };
        kind.combination = found.Combinations.add({taken(found.ActorCodes, actor), taken(found.BehaviorCodes, behavior),
                                                   taken(found.ModifierCodes, modifiers), fileIndex});
    }
    LowerAsciiInto(lowerType, reader.field(RoleEventType));
    kind.typeValid = CheckEventType(lowerType, state.EventTypeWords);
    kind.flags = EventTypeFlags(lowerType, state.EventTypeWords);
    return kind;
}

// Notes in `scanned` the kind of the lines of tag `tag` (not recorded when
// 0, a tag that does not fit); with `laterTags`, lists the tag, whose
// combination is numbered among its part's.
void noteTagKind(quint32 tag, const NewKind &kind, ScannedFile &scanned, std::vector<quint32> *laterTags)
{
    if (tag == 0)
        return;
    scanned.tagKinds[tag] = {quint32(kind.combination + 1), kind.flags};
    if (laterTags)
        laterTags->push_back(tag);
}

// Records in `scanned` what the conversion may take from the current data
// line without reading it again: its tag, its time (`milliseconds`, -1:
// none) and where its time field lies, whether it has a comment, and the
// comment in `comments`. A line whose split logged a problem is left
// untagged: the conversion splits it again and logs the problem again, at
// its place.
void recordLine(const DataLineReader &reader, quint32 tag, qint64 milliseconds, ScannedFile &scanned,
                ScannedFile::CommentNotes &comments)
{
    if (reader.splitLogged())
        return;
    ScannedFile::LineRecord &known = scanned.records[size_t(reader.lineNumber())];
    known.tag = tag;
    if (!reader.splitsBytes())
        return;
    if (milliseconds >= 0)
        known.noteMilliseconds(quint32(milliseconds));
    const QByteArrayView line = reader.lineBytes();
    const QByteArrayView time = reader.fieldBytes(RoleTime);
    // A field within the line's bytes (not a copy, as a quoted field with
    // doubled quotes is).
    const quintptr begin = quintptr(line.data());
    const quintptr at = quintptr(time.data());
    if (!time.isEmpty() && at >= begin && at - begin + quintptr(time.size()) <= quintptr(line.size()) &&
        at - begin <= quintptr(ScannedFile::MaxTimeAt) && time.size() <= ScannedFile::MaxTimeLength) {
        known.timeAt = quint32(at - begin);
        known.timeLength = quint32(time.size());
    }
    const QByteArrayView comment = reader.fieldBytes(RoleComment);
    known.noComment = comment.isEmpty() ? 1 : 0;
    if (!comment.isEmpty())
        comments.add(reader.lineNumber(), comment);
}

// Scans the data lines `reader` reads: appends their sessions and their
// codes to `found`, and counts in `report` the malformed times and
// unrecognised event types. Tells `progress` and asks it whether the user
// cancelled when it is given; without it, stops once `stop` is set (a part
// scanned beside another). `seen` holds the combinations of
// codes and event type taken in before, by this thread: a line that repeats
// one adds nothing to the code sets, only its verdict counts. With
// `scanned`, each line remembered in `seen` is recorded with the tag of its
// entry there, `thread` telling the threads' tables apart, and its comment
// goes to `comments`; the kind of each new tag is noted there too, its
// combination numbered in `found`, and, with `laterTags` (a later part,
// whose combinations take their file's numbers once it is taken in), the
// tag is listed there. With `known`, the codes are looked up there instead
// of added to `found` (see takeInCodes).
// False when it stopped on the way (the sessions are whole all the same).
bool ScanLines(DataLineReader &reader, const SourceText &lines, int fileIndex, const ConversionState &state,
               Progress *progress, const std::atomic<bool> *stop, LineKinds &seen, FileReport &report,
               Inventories &found, const Inventories *known, ScannedFile *scanned = nullptr,
               ScannedFile::CommentNotes *comments = nullptr, int thread = 0, int threads = 1,
               std::vector<quint32> *laterTags = nullptr)
{
    bool sessionStarted = false;
    qint64 sessionLines = 0;
    qsizetype nextReport = ProgressStep;
    QString lowerType;
    QString modifiers;
    bool stopped = false;
    while (!stopped && reader.next()) {
        // The session and the time are looked at while the kind's slot is fetched.
        const LineKinds::Parts parts = reader.decidingParts();
        seen.prefetch(parts);
        if (reader.startsSession()) {
            if (sessionStarted)
                found.Sessions.back().setLines(sessionLines);
            found.addSession(fileIndex, reader.session(), reader.lineNumber(), 0);
            sessionStarted = true;
            sessionLines = 1;
        } else {
            ++sessionLines;
        }

        // The time of a line to record is noted in the same look as it is checked.
        qint64 milliseconds = -1;
        const bool timeValid =
            scanned && reader.splitsBytes() ? reader.timeMilliseconds(milliseconds) : reader.hasValidTime();
        if (!timeValid && ++report.invalidTimes <= FileReport::ShownBadValues)
            report.badTimes.append({lines.fileLineNumber(reader.lineNumber()), reader.field(RoleTime).toString()});
        int entry = seen.findEntry(parts);
        bool typeValid = false;
        if (entry >= 0) {
            typeValid = seen.kindAt(entry).flags != 0;
        } else {
            const NewKind kind = takeInCodes(reader, fileIndex, state, lowerType, modifiers, found, known);
            typeValid = kind.typeValid;
            entry = seen.insert(parts, {0, quint8(typeValid)});
            if (scanned && entry >= 0 && typeValid)
                noteTagKind(ScannedFile::tagOf(entry, thread, threads), kind, *scanned, laterTags);
        }
        if (scanned && entry >= 0)
            recordLine(reader, ScannedFile::tagOf(entry, thread, threads), milliseconds, *scanned, *comments);
        if (!typeValid && ++report.invalidEventTypes <= FileReport::ShownBadValues)
            report.badEventTypes.append(
                {lines.fileLineNumber(reader.lineNumber()), reader.field(RoleEventType).toString()});

        if (reader.lineNumber() >= nextReport) {
            nextReport = reader.lineNumber() + ProgressStep;
            if (progress) {
                progress->advance(reader.lineNumber());
                stopped = progress->cancelled();
            } else {
                stopped = stop->load(std::memory_order_relaxed);
            }
        }
    }
    if (sessionStarted)
        found.Sessions.back().setLines(sessionLines);
    return !stopped;
}

// Appends what the scan of a later part of a file found to what the scans
// of the parts before it did: the later part's first session is the earlier
// parts' last one when it goes on with its value (`fileSessions`: where the
// file's sessions begin in `found`).
// Returns the index here of each of the later part's combinations.
std::vector<int> appendLaterPart(const Inventories &later, const FileReport &laterReport, qsizetype fileSessions,
                                 FileReport &report, Inventories &found)
{
    qsizetype k = 0;
    if (found.sessionCount() > fileSessions && later.sessionCount() > 0 &&
        later.sessionName(0) == found.sessionName(found.sessionCount() - 1)) {
        found.Sessions.back().setLines(found.Sessions.back().lines + later.sessionLines(0));
        k = 1;
    }
    // The later part's session values take the ids they have here, each
    // looked up once.
    std::vector<int> valueHere(size_t(later.SessionValues.size()), -1);
    for (; k < later.sessionCount(); ++k) {
        CheckedSession session = later.session(k);
        int &value = valueHere[size_t(session.value)];
        if (value < 0)
            value = found.SessionValues.intern(later.SessionValues.text(session.value));
        session.value = value;
        found.Sessions.push_back(session);
    }
    // The later part's codes take the ids they have here.
    const auto idHere = [](CodeSet &codes, const CodeSet &laterCodes, int id) {
        return id < 0 ? -1 : codes.intern(laterCodes.text(id));
    };
    std::vector<int> combinationHere;
    combinationHere.reserve(size_t(later.Combinations.size()));
    for (const CodeCombinations::Parts &parts : later.Combinations)
        combinationHere.push_back(found.Combinations.add(
            {idHere(found.ActorCodes, later.ActorCodes, parts.actor),
             idHere(found.BehaviorCodes, later.BehaviorCodes, parts.behavior),
             idHere(found.ModifierCodes, later.ModifierCodes, parts.modifiers), parts.sourceFile}));

    const auto appendBad = [](QList<FileReport::BadValue> &shown, const QList<FileReport::BadValue> &more) {
        for (const FileReport::BadValue &bad : more)
            if (shown.size() < FileReport::ShownBadValues)
                shown.append(bad);
    };
    report.invalidTimes += laterReport.invalidTimes;
    appendBad(report.badTimes, laterReport.badTimes);
    report.invalidEventTypes += laterReport.invalidEventTypes;
    appendBad(report.badEventTypes, laterReport.badEventTypes);
    return combinationHere;
}

// Hands on the progress of a walk over a text's lines in order, and lets
// the text give back the memory of the lines walked: the pages of a mapped
// file, which the system's cache keeps, and which a conversion after the
// scan reads few of again.
class LettingGoBehind : public Progress
{
public:
    LettingGoBehind(Progress &progress, const SourceText &lines)
        : m_progress(progress)
        , m_lines(lines)
    {
    }
    void begin(const QString &, qint64, int, int) override {}
    void advance(qint64 done) override
    {
        m_progress.advance(done);
        // Line `done` is in hand; those before it are done with.
        m_lines.releaseMappedLines(1, qsizetype(done) - 1);
    }
    void finish() override {}
    bool cancelled() const override { return m_progress.cancelled(); }

private:
    Progress &m_progress;
    const SourceText &m_lines;
};

} // namespace

ScanOutcome ScanFile(const SourceText &lines, int fileIndex, const ConversionState &state, Log &log, Progress &progress,
                     qsizetype splitLines, int threads, FileReport &report, Inventories &found, ScannedFile *scanned,
                     const Inventories *known)
{
    if (scanned)
        scanned->startRecords(report.layout, state.CsvSeparator, lines.count());
    const qsizetype first = report.layout.FirstDataLine;
    const qsizetype span = lines.count() - first + 1;
    const bool inParts = splitLines > 0 && span >= splitLines && threads >= 2;
    if (!inParts)
        threads = 1;

    // Part 0 is scanned straight into `report` and `found`; the later
    // parts each into their own, appended in order.
    struct Part
    {
        qsizetype from = 0;
        qsizetype to = 0;
        RecordingLog log;
        FileReport report;
        Inventories found;
        ScannedFile::CommentNotes comments;
        std::vector<quint32> newTags; // whose combinations are numbered among the part's
    };
    const qsizetype partCount = inParts ? PartCount(span, splitLines) : 1;
    std::vector<Part> parts(static_cast<size_t>(partCount));
    for (qsizetype k = 0; k < partCount; ++k) {
        parts[size_t(k)].from = first + span * k / partCount;
        parts[size_t(k)].to = first + span * (k + 1) / partCount - 1;
    }
    OrderedParts runner({size_t(partCount), threads});
    // The kinds each thread met: the caller's thread's in `seen`, the
    // others' by their number (from 1).
    // The threads share one table's room, each remembering its share of
    // the kinds: a file of ever new kinds costs no more on many threads than
    // on one (most exports have far fewer kinds than a share).
    const size_t kindsEach = std::max(LineKinds::MaxEntries / size_t(threads), size_t(4096));
    LineKinds seen(kindsEach);
    std::vector<LineKinds> othersSeen(static_cast<size_t>(threads), LineKinds(kindsEach));
    std::atomic<qsizetype> linesDone{parts[0].to}; // for the progress
    const qsizetype fileSessions = found.sessionCount();

    OrderedParts::Job job;
    job.work = [&](int worker, size_t k) {
        if (k == 0) {
            DataLineReader reader(lines, report.layout, state.CodeSep, log, state.CsvSeparator);
            if (inParts)
                reader.limitTo(first, parts[0].to);
            LettingGoBehind walked(progress, lines);
            const bool whole = ScanLines(reader, lines, fileIndex, state, &walked, nullptr, seen, report, found, known,
                                         scanned, scanned ? &scanned->comments : nullptr, 0, threads);
            lines.releaseMappedLines(1, parts[0].to);
            return whole;
        }
        Part &part = parts[k];
        DataLineReader reader(lines, report.layout, state.CodeSep, part.log, state.CsvSeparator);
        reader.limitTo(part.from, part.to);
        ScanLines(reader, lines, fileIndex, state, nullptr, &runner.stopping(),
                  worker == 0 ? seen : othersSeen[size_t(worker)], part.report, part.found, known, scanned,
                  &part.comments, worker, threads, known ? nullptr : &part.newTags);
        lines.releaseMappedLines(part.from, part.to);
        linesDone += part.to - part.from + 1;
        return true;
    };
    job.takeIn = [&](size_t k) {
        Part &part = parts[k];
        // The parts are taken in in order: every line up to this one's last
        // is done with, the pages that straddle parts too.
        lines.releaseMappedLines(1, part.to);
        log.appendLines(part.log.lines);
        const std::vector<int> combinationHere = appendLaterPart(part.found, part.report, fileSessions, report, found);
        if (scanned) {
            scanned->comments.append(part.comments);
            // The part's new tags name their combinations as the file does.
            for (const quint32 tag : part.newTags) {
                quint32 &combination = scanned->tagKinds[tag].combination;
                combination = quint32(combinationHere[combination - 1] + 1);
            }
        }
        // What the part found is in `found` now: its own lists go at once,
        // so that a file of very many sessions or codes is not held twice.
        part = Part();
        return true;
    };
    job.keepGoing = [&] {
        progress.advance(linesDone);
        return !progress.cancelled();
    };
    switch (runner.run(job)) {
    case OrderedParts::Outcome::Done:
        break;
    case OrderedParts::Outcome::Stopped:
        return ScanOutcome::Stopped;
    case OrderedParts::Outcome::OutOfMemory:
        return ScanOutcome::OutOfMemory;
    }
    // What the other threads found is in `found` now, and their own lists
    // are gone.
    if (inParts) {
        othersSeen.clear();
        ReturnFreedMemory();
    }
    progress.advance(lines.count());
    return progress.cancelled() ? ScanOutcome::Stopped : ScanOutcome::Done;
}
