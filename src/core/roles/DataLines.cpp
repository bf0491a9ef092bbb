// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/roles/DataLines.h"

#include "core/app/Log.h"
#include "core/reading/AnsiCodePage.h"
#include "core/reading/CellFields.h"
#include "core/reading/SourceText.h"

#include <cstring>
#include <utility>

DataLineReader::DataLineReader(const SourceText &lines, const ColumnLayout &layout, const QString &codeSep, Log &log,
                               char16_t csvSeparator)
    : m_lines(lines)
    , m_layout(layout)
    , m_span(LineKinds::decidingSpan(layout))
    , m_codeSep(codeSep)
    , m_log(log)
    , m_csvSeparator(csvSeparator)
    // A session is told from the next by its bytes: a page in which two
    // bytes decode alike keeps to the text.
    , m_bytes(lines.keepsBytes() && lines.page().isAsciiCompatible() && lines.page().isOneToOne() &&
              csvSeparator < 0x80)
    , m_cells(lines.cellsJoinedByTabs())
    , m_number(layout.FirstDataLine - 1)
    , m_last(lines.count())
    , m_previousSession(QStringLiteral("\u000B"))
{
    m_decodedAt.fill(-1);
}

// Splits line m_number; false when it is empty or its split fails.
bool DataLineReader::splitNext()
{
    int count = 0;
    if (m_bytes) {
        m_lineBytes = m_lines.lineBytesOf(m_number);
        if (m_lineBytes.isEmpty())
            return false;
        count = m_cells ? SplitCellFields(m_lineBytes, m_byteFields, m_log, m_lines.page())
                        : SplitFields(m_lineBytes, m_byteFields, m_log, m_lines.page(), char(m_csvSeparator));
    } else {
        m_lines.readLine(m_number, m_line); // reuses the buffer of the last line
        if (m_line.isEmpty())
            return false;
        count =
            m_cells ? SplitCellFields(m_line, m_fields, m_log) : SplitFields(m_line, m_fields, m_log, m_csvSeparator);
    }
    m_splitLogged = count > MaxFields;
    return count >= 0;
}

void DataLineReader::limitTo(qsizetype first, qsizetype last)
{
    m_number = first - 1;
    m_last = qMin(last, m_lines.count());
    m_firstLine = true;
    m_sessionOf = 0;
}

void DataLineReader::recallSession()
{
    const int sessionColumn = m_layout.column(RoleSession);
    const qsizetype number = std::exchange(m_sessionOf, 0);
    // The line was read before, and its problems logged then.
    NullLog quiet;
    if (m_bytes) {
        const QByteArrayView line = m_lines.lineBytesOf(number);
        if (m_cells)
            SplitCellFields(line, m_byteFields, quiet, m_lines.page());
        else
            SplitFields(line, m_byteFields, quiet, m_lines.page(), char(m_csvSeparator));
        m_previousSessionBytes = m_byteFields[sessionColumn].toByteArray();
        m_previousSession = m_lines.page().decode(m_previousSessionBytes);
    } else {
        m_lines.readLine(number, m_line);
        if (m_cells)
            SplitCellFields(m_line, m_fields, quiet);
        else
            SplitFields(m_line, m_fields, quiet, m_csvSeparator);
        m_previousSession = m_fields[sessionColumn].toString();
    }
    m_firstLine = false;
}

bool DataLineReader::next()
{
    if (m_sessionOf != 0)
        recallSession();
    const int sessionColumn = m_layout.column(RoleSession);
    while (m_number < m_last) {
        ++m_number;
        // Empty lines, and lines whose split fails, belong to no session.
        if (!splitNext())
            continue;
        // The first data line starts a session even when its value happens
        // to be the U+000B that the previous value starts as.
        if (m_bytes) {
            const QByteArrayView session = m_byteFields[sessionColumn];
            // Equal or not, told by the length and the bytes alone (every
            // line asks, and nearly every answer is "equal").
            m_startsSession = m_firstLine || session.size() != m_previousSessionBytes.size() ||
                (!session.isEmpty() &&
                 std::memcmp(session.data(), m_previousSessionBytes.constData(), size_t(session.size())) != 0);
            if (m_startsSession) {
                m_previousSessionBytes = session.toByteArray();
                m_previousSession = m_lines.page().decode(session);
            }
        } else {
            const QStringView session = m_fields[sessionColumn];
            m_startsSession = m_firstLine || session != m_previousSession;
            if (m_startsSession)
                m_previousSession = session.toString();
        }
        m_firstLine = false;
        return true;
    }
    return false;
}

QStringView DataLineReader::fieldAt(int column) const
{
    if (!m_bytes)
        return m_fields[column];
    // Most fields asked for are empty (a comment on few lines).
    if (column <= 0 || m_byteFields[column].isEmpty())
        return QStringView();
    QString &decoded = m_decoded[size_t(column)];
    if (m_decodedAt[size_t(column)] != m_number) {
        m_lines.page().decodeInto(m_byteFields[column], decoded);
        m_decodedAt[size_t(column)] = m_number;
    }
    return decoded;
}

bool DataLineReader::hasValidTime() const
{
    const int column = m_layout.column(RoleTime);
    if (m_bytes)
        return column > 0 && CheckTime(m_byteFields[column]);
    return CheckTime(fieldAt(column));
}

bool DataLineReader::formatValidTime(int roundIndex, TimeText &into, TimeValue *value) const
{
    const int column = m_layout.column(RoleTime);
    if (m_bytes && column > 0)
        return FormatValidTime(m_byteFields[column], roundIndex, into, value);
    return FormatValidTime(fieldAt(column), roundIndex, into, value);
}

bool DataLineReader::timeMilliseconds(qint64 &milliseconds) const
{
    const int column = m_layout.column(RoleTime);
    return m_bytes && column > 0 && CheckTimeMilliseconds(m_byteFields[column], milliseconds);
}

void DataLineReader::joinModifiers(QString &joined) const
{
    joined.truncate(0);
    for (int i = 1; i <= m_layout.ModifierColumnCount; ++i) {
        const QStringView field = fieldAt(m_layout.ModifierColumns[size_t(i)]);
        if (!field.isEmpty()) {
            joined += m_codeSep;
            joined += field;
        }
    }
    if (m_codeSep == QLatin1String("_") && !joined.isEmpty())
        joined.remove(0, 1);
}
