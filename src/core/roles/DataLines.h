// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/reading/FieldSplitter.h"
#include "core/roles/ColumnLayout.h"
#include "core/roles/LineKinds.h"
#include "core/roles/TimeValues.h"

#include <QString>
#include <QStringView>

#include <array>

class Log;
class SourceText;

// Reads the data lines of one export file exactly as both passes must see
// them: from FirstDataLine to the last line, passing over empty lines and
// lines whose split fails, starting a new session whenever the session field
// differs from the previous data line's (the previous value starts as U+000B
// in every file, so a file's first data line always starts one), and joining
// the modifier fields into one code.
//
// Lines kept as bytes of an ASCII-compatible page (every loaded export) are
// split as bytes, and a field is decoded only when it is asked for: a line
// whose kind is known costs no decoding but of its time.
// tst_fieldsplitter compares the byte split with the Unicode one, and every
// test reads loaded files through it.
class DataLineReader
{
public:
    // `codeSep` joins the modifier fields; `csvSeparator` splits the lines
    // without a tab (see SplitFields); `layout` must outlive the reader.
    DataLineReader(const SourceText &lines, const ColumnLayout &layout, const QString &codeSep, Log &log,
                   char16_t csvSeparator = u',');

    // Moves to the next data line; false when there is none.
    bool next();
    // Reads lines `first` to `last` only, as if the file began and ended
    // there (the first line read starts a session).
    void limitTo(qsizetype first, qsizetype last);

    // Line number (1-based) of the current data line.
    qsizetype lineNumber() const { return m_number; }
    // For a walk that knows lines from an earlier walk over the same text:
    // the number of the line next() looks at first (0 past the last), and
    // whether that line begins the lines read (and so a session).
    qsizetype nextLineNumber() const { return m_number < m_last ? m_number + 1 : 0; }
    bool atFirstLine() const { return m_firstLine; }
    // Moves to that line as a data line of the session in hand, without
    // splitting it: the fields and lineBytes() must not be read until the
    // next next().
    void skipLine() { ++m_number; }
    // The same for `count` lines in a row, up to lastLine() at most.
    void skipLines(qsizetype count) { m_number += count; }
    // After skipLines(): the session in hand is the one that line `number`
    // (among those skipped) began; the next line read starts a new one when
    // its session field differs from that line's.
    void resumeSessionOf(qsizetype number) { m_sessionOf = number; }
    qsizetype lastLine() const { return m_last; }
    // Whether the lines are split as bytes; and then, a field of the current
    // line as bytes (empty for a role without a column).
    bool splitsBytes() const { return m_bytes; }
    QByteArrayView fieldBytes(Role role) const { return m_byteFields[m_layout.column(role)]; }
    // The bytes of the current line, when the lines are split as bytes.
    QByteArrayView lineBytes() const { return m_lineBytes; }
    // A field of the current data line; a role without a column (column 0)
    // reads as an empty field. Valid until the next line.
    QStringView field(Role role) const { return fieldAt(m_layout.column(role)); }
    // Whether the time field is a well-formed time (CheckTime); and, in the
    // same look, the output time of one that is (FormatValidTime), its value
    // to `value`, false for one that is not: read from the field's bytes when
    // the line was split as bytes, with no decoding.
    bool hasValidTime() const;
    [[nodiscard]] bool formatValidTime(int roundIndex, TimeText &into, TimeValue *value) const;
    // For a line split as bytes: whether its time is well-formed, and then
    // its time in milliseconds (CheckTimeMilliseconds) to `milliseconds`.
    [[nodiscard]] bool timeMilliseconds(qint64 &milliseconds) const;
    // Whether splitting the current data line logged a problem (more than
    // 50 fields): a walk that passes the line by without splitting it again
    // would not log it.
    bool splitLogged() const { return m_splitLogged; }
    // True when the current data line starts a new session.
    bool startsSession() const { return m_startsSession; }
    // The session value of the current data line.
    const QString &session() const { return m_previousSession; }
    // The one modifier code of the current data line, into `joined`, whose
    // storage is reused from line to line: the non-empty modifier fields in
    // column order, each preceded by `codeSep`, less the leading separator
    // when `codeSep` is "_". Empty when every modifier field is empty.
    void joinModifiers(QString &joined) const;
    // The fields that decide the current line's code and event kind.
    LineKinds::Parts decidingParts() const
    {
        return m_bytes ? LineKinds::decidingParts(m_byteFields, m_layout, m_span)
                       : LineKinds::decidingParts(m_fields, m_layout, m_span);
    }
    const ColumnLayout &layout() const { return m_layout; }

private:
    // Reads the previous session's value from line m_sessionOf.
    void recallSession();
    QStringView fieldAt(int column) const;
    bool splitNext();

    const SourceText &m_lines;
    const ColumnLayout &m_layout;
    const LineKinds::Span m_span;
    const QString m_codeSep;
    Log &m_log;
    const char16_t m_csvSeparator;
    const bool m_bytes; // lines split as bytes, fields decoded when asked for
    const bool m_cells; // a workbook's rows: split at tabs alone
    qsizetype m_number;
    qsizetype m_last;
    QString m_line;
    QByteArrayView m_lineBytes;
    Fields m_fields;
    ByteFields m_byteFields;
    QByteArray m_previousSessionBytes;
    // Fields decoded for the current line: column c holds line
    // m_decodedAt[c]'s field.
    mutable std::array<QString, MaxFields + 1> m_decoded;
    mutable std::array<qsizetype, MaxFields + 1> m_decodedAt{};
    QString m_previousSession;
    // A line skipped over whose session field the previous session's value
    // is to be read from, before the next line is split; 0: none.
    qsizetype m_sessionOf = 0;
    bool m_startsSession = false;
    bool m_firstLine = true;
    bool m_splitLogged = false;
};
