#pragma once

#include "core/reading/FieldSplitter.h"

#include <QString>
#include <QStringView>

class Log;
class SourceText;
struct ConversionState;

// Walks the data lines of one export file exactly as both passes must see
// them: from FirstDataLine to the last line, passing over empty lines and
// lines whose split fails, and starting a new session whenever the session
// field differs from the previous data line's (the previous value starts as
// U+000B in every file, so a file's first data line always starts one).
class DataLineWalker
{
public:
    DataLineWalker(const SourceText &lines, int firstDataLine, int sessionColumn, Log &log);

    // Moves to the next data line; false when there is none.
    bool next();

    // Line number (1-based) of the current data line.
    qsizetype lineNumber() const { return m_number; }
    // The fields of the current data line; field 0 is always empty, so a
    // role without a column (column 0) reads as an empty field.
    const Fields &fields() const { return m_fields; }
    QStringView field(int column) const { return m_fields[column]; }
    // True when the current data line starts a new session.
    bool startsSession() const { return m_startsSession; }
    // The session value of the current data line.
    const QString &session() const { return m_previousSession; }

private:
    const SourceText &m_lines;
    Log &m_log;
    int m_sessionColumn;
    qsizetype m_number;
    QString m_line;
    Fields m_fields;
    QString m_previousSession;
    bool m_startsSession = false;
    bool m_firstLine = true;
};

// The one modifier code of a data line: the non-empty modifier fields in
// column order, each preceded by CodeSep, less the leading separator when
// CodeSep is "_". Empty when every modifier field is empty.
QString JoinModifiers(const Fields &fields, const ConversionState &state);
// The same into `joined`, whose storage is reused from line to line.
void JoinModifiers(const Fields &fields, const ConversionState &state, QString &joined);
