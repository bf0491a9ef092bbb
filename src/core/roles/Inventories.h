// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/app/CodeSet.h"
#include "core/platform/FileIdentity.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <vector>

// The combinations of codes that data lines have, each once: by the ids of
// its codes in the inventories' code sets (-1 for a field the line lacks)
// and the index in DataFiles of the file it was first met in. A few bytes a
// combination, so that an export whose every line has codes of its own
// costs little more than its codes.
class CodeCombinations
{
public:
    struct Parts
    {
        int actor = -1;
        int behavior = -1;
        int modifiers = -1;
        int sourceFile = 0;
    };
    // Adds the combination unless it is there already (its first file
    // stays); its index either way.
    int add(const Parts &parts);
    // The index of the combination of these codes; -1 when there is none.
    int find(const Parts &parts) const;
    qsizetype size() const { return qsizetype(m_parts.size()); }
    const Parts &at(qsizetype i) const { return m_parts[size_t(i)]; }
    std::vector<Parts>::const_iterator begin() const { return m_parts.cbegin(); }
    std::vector<Parts>::const_iterator end() const { return m_parts.cend(); }

private:
    static quint32 hashOf(const Parts &parts);
    // The slot of m_slots that holds `parts`, or the empty one where it
    // would go (the index is never full).
    size_t slotOf(const Parts &parts) const;
    void growIndex();

    std::vector<Parts> m_parts;
    // Index + 1 of each combination by its hash, 0 for an empty slot; a
    // power of two long, at most three quarters full.
    std::vector<quint32> m_slots;
};

// One session the check met: the index in DataFiles of the file it was
// found in, the id of its value in the inventories' session values, the
// line of the loaded file on which it begins and its count of data lines.
// Sixteen bytes a session, so that an export of interleaved sessions, which
// begins one on nearly every line, costs little more than its lines.
struct CheckedSession
{
    qint64 firstLine : 40 = 0;
    qint64 sourceFile : 24 = 0;
    qint32 value = 0;
    quint32 lines = 0;

    // Notes its count of data lines. Past what 32 bits hold (a session that
    // could not be held in memory to be converted anyway), and for a first
    // line or file past what their bits hold, throws std::bad_alloc, which
    // ends in the message that the file is too large.
    void setLines(qint64 count);
    static CheckedSession of(int sourceFile, int value, qsizetype firstLine, qint64 lines);
};
static_assert(sizeof(CheckedSession) == 16);

// What the check of the export files met: their sessions in order and every
// code. The wizard's tables are filled from it, and the conversion checks
// that it meets the same sessions.
struct Inventories
{
    std::vector<CheckedSession> Sessions; // in the order met
    CodeSet SessionValues;                // each session value once, by its id
    // By index in DataFiles: the file's name without folder and extension,
    // as the session table shows it.
    QStringList FileNames;

    qsizetype sessionCount() const { return qsizetype(Sessions.size()); }
    const CheckedSession &session(qsizetype k) const { return Sessions[size_t(k)]; }
    // The index in DataFiles of the file session k was found in.
    int sessionSourceFile(qsizetype k) const { return session(k).sourceFile; }
    // Whether there is a session k and it was found in file `file` of DataFiles.
    bool sessionIsIn(qsizetype k, int file) const
    {
        return k >= 0 && k < sessionCount() && session(k).sourceFile == file;
    }
    // The name of that file (empty when it has none).
    QString sessionFile(qsizetype k) const { return FileNames.value(session(k).sourceFile); }
    // The session value.
    QString sessionName(qsizetype k) const { return SessionValues.text(session(k).value); }
    qint64 sessionLines(qsizetype k) const { return session(k).lines; }
    qsizetype sessionFirstLine(qsizetype k) const { return session(k).firstLine; }
    // Appends a session of value `value`, found in file `sourceFile` from
    // line `firstLine` on, of `lines` data lines.
    void addSession(int sourceFile, QStringView value, qsizetype firstLine, qint64 lines)
    {
        Sessions.push_back(CheckedSession::of(sourceFile, SessionValues.intern(value), firstLine, lines));
    }

    CodeSet ActorCodes;
    CodeSet BehaviorCodes;
    CodeSet ModifierCodes;
    // The codes of each kind of data line, as found (the modifiers joined),
    // and the index in DataFiles of the file they were first met in: what
    // the conversion makes its output codes of, known before it starts.
    CodeCombinations Combinations;
    // The codes of a combination (empty for a field the line lacks).
    QString actorOf(const CodeCombinations::Parts &parts) const { return textOf(ActorCodes, parts.actor); }
    QString behaviorOf(const CodeCombinations::Parts &parts) const { return textOf(BehaviorCodes, parts.behavior); }
    QString modifiersOf(const CodeCombinations::Parts &parts) const { return textOf(ModifierCodes, parts.modifiers); }
    // The index of the combination of these codes (empty for a field the
    // line lacks, the modifiers joined); -1 when it is not one of them.
    int combinationOf(QStringView actor, QStringView behavior, QStringView modifiers) const;
    // What each file of DataFiles was, by its index, just before the check
    // read it (one that does not exist for a file not read): the conversion
    // refuses a file whose identity has changed since.
    QList<FileIdentity> FileIdentities;

private:
    static QString textOf(const CodeSet &codes, int id) { return id >= 0 ? codes.text(id) : QString(); }
};
