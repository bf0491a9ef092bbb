// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/app/CodeSet.h"
#include "core/platform/HugePageAllocator.h"
#include "core/roles/TimeValues.h"
#include "core/writer/DeclaredCodes.h"
#include "core/writer/TextKeys.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <string>
#include <utility>
#include <vector>

// The output codes met in one conversion, each stored once and known by a
// number, so that events hold a number and pairing compares numbers. With
// declared codes, a code's number is its id there and nothing is stored
// but which were met.
class CodeCatalogue
{
public:
    // Numbers codes as `declared` does, from now on.
    void useDeclared(const DeclaredCodes *declared);
    bool isDeclared() const { return m_declared != nullptr; }
    // Without declared codes: the number of `code`; a code met for the
    // first time is stored.
    int intern(QStringView code);
    // The same, sharing `code` when it is stored.
    int internShared(const QString &code);
    // Whether an event got `code`.
    bool contains(QStringView code) const;
    // With declared codes: notes that declared code `id` was met.
    void meet(int id);
    // From now on, lists each declared code met for the first time, until
    // takeNewlyMet() hands the list over (a thread that converts parts hands
    // them on with each part). Only a count is kept otherwise.
    void listNewlyMet() { m_listsNewlyMet = true; }
    std::vector<int> takeNewlyMet() { return std::exchange(m_newlyMet, {}); }
    // Every code met, in the order of the code sets.
    CodeSet codeSet() const;
    QString text(int id) const { return m_declared ? m_declared->text(id) : m_texts[size_t(id)]; }
    // Its length in UTF-16 units, and the code in the output's code page,
    // encoded once.
    qsizetype units(int id) const { return m_declared ? m_declared->units(id) : m_texts[size_t(id)].size(); }
    QByteArrayView bytes(int id) const
    {
        return m_declared ? m_declared->bytes(id) : QByteArrayView(m_bytes[size_t(id)]);
    }
    // The numbers in use: every declared code's, or those of the codes met.
    int count() const { return m_declared ? m_declared->count() : int(m_texts.size()); }
    // Whether declared code `id` was met.
    bool isMet(int id) const { return m_isMet[size_t(id)]; }
    // How many codes were met, and their numbers: in the order they were
    // first met, or with declared codes in the declaration's.
    qsizetype metCount() const { return m_declared ? m_metCount : qsizetype(m_met.size()); }
    std::vector<int> met() const;
    // Without declared codes: the codes met, in the order they were first met.
    const std::vector<int> &firstMet() const { return m_met; }

private:
    TextMap<int> m_ids;
    std::vector<QString> m_texts;
    std::vector<QByteArray> m_bytes;
    const DeclaredCodes *m_declared = nullptr;
    std::vector<bool> m_isMet; // by declared id
    qsizetype m_metCount = 0;  // of the declared codes
    bool m_listsNewlyMet = false;
    std::vector<int> m_newlyMet;
    std::vector<int> m_met; // without declared codes
};

// The events of the session being collected, in file order (row i of the
// table is index i - 1 here). Times are kept already converted to output
// time text, in bytes (it is ASCII); texts live in two buffers that are
// reused from session to session, so a session costs a few bytes per event
// beyond its texts.
class EventTable
{
public:
    void clear();
    // Makes room for a session of `events` events, so that the table does
    // not grow (and copy itself) as they come.
    void reserve(qsizetype events);
    // What an event is besides its code and texts: its kind, where it stands
    // in the export file and its time's value before rounding.
    struct Facts
    {
        bool isStart = false;
        bool isStop = false;
        qsizetype line = 0; // in the loaded file
        TimeValue value;
    };
    // Stores the next event. `time` is the output time text; `comment` is
    // empty unless a comment line is to be written after the event.
    void add(int code, QByteArrayView time, const Facts &facts, QStringView comment);
    // Stores the next event from its time in milliseconds
    // (FormatTimeMilliseconds gives its text and value).
    void addNoted(int code, bool isStart, bool isStop, quint32 milliseconds, int roundIndex, qsizetype line,
                  QStringView comment);

    qsizetype count() const { return qsizetype(m_rows.size()); }
    int code(qsizetype i) const { return m_rows[size_t(i)].code; }
    bool isStart(qsizetype i) const { return m_rows[size_t(i)].flags & IsStart; }
    bool isStop(qsizetype i) const { return m_rows[size_t(i)].flags & IsStop; }
    QByteArrayView timeBytes(qsizetype i) const;
    QString time(qsizetype i) const { return QString::fromLatin1(timeBytes(i)); }
    qsizetype line(qsizetype i) const { return m_rows[size_t(i)].line; }
    const TimeValue &value(qsizetype i) const { return m_rows[size_t(i)].value; }
    QStringView comment(qsizetype i) const
    {
        return m_rows[size_t(i)].flags & HasComment ? commentOf(i) : QStringView();
    }

    // For every event, the index of the next event of the same code, or -1.
    // One walk from the last event back, remembering the last index seen per
    // code; `codeCount` bounds the code numbers.
    const ZeroedArray<qsizetype> &linkSameCodes(int codeCount);
    // Up to this many code numbers, the last index seen is kept by number.
    static constexpr int DirectCodes = 1 << 16;

private:
    enum Flag : quint8 { IsStart = 1, IsStop = 2, HasComment = 4 };
    // Forty bytes an event: the few comments are kept apart.
    struct Row
    {
        qint32 code;
        quint8 flags;
        quint8 timeLength;
        qint64 timeAt;
        qint64 line;
        TimeValue value;
    };
    struct Comment
    {
        qsizetype row;
        qsizetype at; // in m_comments
        qsizetype length;
    };
    // Notes the comment of the row being added, when it has one.
    void addComment(Row &row, QStringView comment);
    QStringView commentOf(qsizetype i) const;

    LargeVector<Row> m_rows;
    // Makes room for `bytes` more bytes of times.
    void growTimes(qsizetype bytes);

    // Plain arrays: appending to them costs a copy and no more. The times
    // are the first m_timesUsed bytes of m_times, which is grown ahead (and
    // never cleared: its pages are first touched by the times written).
    ZeroedArray<char> m_times;
    qsizetype m_timesUsed = 0;
    // The last time addNoted() wrote, in units of its rounding (-1: none).
    qint64 m_lastUnits = -1;
    int m_lastRoundIndex = 0;
    qint64 m_lastTimeAt = 0;
    quint8 m_lastTimeLength = 0;
    std::u16string m_comments;
    std::vector<Comment> m_commentRows; // by row, ascending
    ZeroedArray<qsizetype> m_next;      // its first count() entries, once linked
    std::vector<qsizetype> m_lastSeen;  // per code number; -1 between walks
    struct LastOfCode
    {
        qint32 code; // -1: an empty slot
        qsizetype last;
    };
    std::vector<LastOfCode> m_lastOfCode; // open-addressed by code, for the session in hand
};
