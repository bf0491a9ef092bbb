// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/app/CodeSet.h"
#include "core/platform/HugePageAllocator.h"
#include "core/roles/TimeValues.h"
#include "core/writer/TextKeys.h"

#include <QByteArray>
#include <QString>
#include <QStringView>

#include <string>
#include <vector>

// The output codes met in one conversion, each stored once and known by a
// number, so that events hold a number and pairing compares numbers.
class CodeCatalogue
{
public:
    // The number of `code`; a code met for the first time is stored.
    int intern(QStringView code);
    // The same, sharing `code` when it is stored (a code the declaration
    // written first holds already).
    int internShared(const QString &code);
    bool contains(QStringView code) const { return m_ids.find(code) != m_ids.end(); }
    // Every code stored, in the order of the code sets.
    CodeSet codeSet() const;
    const QString &text(int id) const { return m_texts[size_t(id)]; }
    // The code in the output's code page, encoded once when it was met.
    const QByteArray &bytes(int id) const { return m_bytes[size_t(id)]; }
    int count() const { return int(m_texts.size()); }

private:
    TextMap<int> m_ids;
    std::vector<QString> m_texts;
    std::vector<QByteArray> m_bytes;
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
};
