#include "core/roles/DataLines.h"

#include "core/reading/SourceText.h"

DataLineReader::DataLineReader(const SourceText &lines, const ColumnLayout &layout, const QString &codeSep, Log &log,
                               char16_t csvSeparator)
    : m_lines(lines)
    , m_layout(layout)
    , m_span(LineKinds::decidingSpan(layout))
    , m_codeSep(codeSep)
    , m_log(log)
    , m_csvSeparator(csvSeparator)
    , m_number(layout.FirstDataLine - 1)
    , m_previousSession(QStringLiteral("\u000B"))
{
}

bool DataLineReader::next()
{
    const int sessionColumn = m_layout.column(RoleSession);
    while (m_number < m_lines.count()) {
        m_lines.readLine(++m_number, m_line); // reuses the buffer of the last line
        // Empty lines, and lines whose split fails, belong to no session.
        if (m_line.isEmpty())
            continue;
        if (SplitFields(m_line, m_fields, m_log, m_csvSeparator) < 0)
            continue;
        const QStringView session = m_fields[sessionColumn];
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

void DataLineReader::joinModifiers(QString &joined) const
{
    JoinModifiers(m_fields, m_layout, m_codeSep, joined);
}

QString JoinModifiers(const Fields &fields, const ColumnLayout &layout, const QString &codeSep)
{
    QString joined;
    JoinModifiers(fields, layout, codeSep, joined);
    return joined;
}

void JoinModifiers(const Fields &fields, const ColumnLayout &layout, const QString &codeSep, QString &joined)
{
    joined.truncate(0);
    for (int i = 1; i <= layout.ModifierColumnCount; ++i) {
        const QStringView field = fields[layout.ModifierColumns[size_t(i)]];
        if (!field.isEmpty()) {
            joined += codeSep;
            joined += field;
        }
    }
    if (codeSep == QLatin1String("_") && !joined.isEmpty())
        joined.remove(0, 1);
}
