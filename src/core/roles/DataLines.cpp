#include "core/roles/DataLines.h"

#include "core/app/ConversionState.h"
#include "core/reading/SourceText.h"

DataLineWalker::DataLineWalker(const SourceText &lines, int firstDataLine, int sessionColumn, Log &log)
    : m_lines(lines)
    , m_log(log)
    , m_sessionColumn(sessionColumn)
    , m_number(firstDataLine - 1)
    , m_previousSession(QStringLiteral("\u000B"))
{
}

bool DataLineWalker::next()
{
    while (m_number < m_lines.count()) {
        m_lines.readLine(++m_number, m_line); // reuses the buffer of the last line
        // Empty lines, and lines whose split fails, belong to no session.
        if (m_line.isEmpty())
            continue;
        if (SplitFields(m_line, m_fields, m_log) < 0)
            continue;
        const QStringView session = m_fields[m_sessionColumn];
        // The first data line starts a session even when its value happens
        // to be the U+000B that the previous value starts as.
        m_startsSession = m_firstLine || session != m_previousSession;
        m_firstLine = false;
        if (m_startsSession)
            m_previousSession = session.toString();
        return true;
    }
    return false;
}

QString JoinModifiers(const Fields &fields, const ConversionState &state)
{
    QString joined;
    JoinModifiers(fields, state, joined);
    return joined;
}

void JoinModifiers(const Fields &fields, const ConversionState &state, QString &joined)
{
    joined.truncate(0);
    for (int i = 1; i <= state.ModifierColumnCount; ++i) {
        const QStringView field = fields[state.ModifierColumns[size_t(i)]];
        if (!field.isEmpty()) {
            joined += state.CodeSep;
            joined += field;
        }
    }
    if (state.CodeSep == QLatin1String("_") && !joined.isEmpty())
        joined.remove(0, 1);
}
