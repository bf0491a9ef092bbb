/*
 * Passes lines on in order, singly or gathered into blocks.
 */
#include "core/app/Log.h"

void Log::appendLines(const QStringList &lines)
{
    for (const QString &line : lines)
        append(line);
}

BlockLog::BlockLog(Log &target, qsizetype blockLines)
    : m_target(target)
    , m_blockLines(qMax<qsizetype>(1, blockLines))
{
}

BlockLog::~BlockLog()
{
    // The target must outlive this log, since destruction still hands it the held lines.
    flush();
}

void BlockLog::append(const QString &line)
{
    m_held.append(line);
    if (m_held.size() >= m_blockLines)
        flush();
}

void BlockLog::flush()
{
    if (m_held.isEmpty())
        return;
    m_target.appendLines(m_held);
    m_held.clear();
}
