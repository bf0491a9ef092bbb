#pragma once

#include <QString>
#include <QStringList>

// The lines of one export file, as the loader read them: Unicode texts
// without their line breaks. Lines are numbered from 1, as the header search
// and FirstDataLine number them.
class SourceText
{
public:
    SourceText() = default;
    static SourceText fromLines(const QStringList &lines);

    qsizetype count() const { return m_lines.size(); }
    bool isEmpty() const { return m_lines.isEmpty(); }
    // Line `number`, 1 <= number <= count().
    QString line(qsizetype number) const { return m_lines.at(number - 1); }

    void clear() { m_lines.clear(); }
    void append(const QString &line) { m_lines.append(line); }
    QStringList toStringList() const { return m_lines; }

private:
    QStringList m_lines;
};
