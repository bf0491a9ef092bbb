// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/app/Log.h"

#include <new>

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
    // Also on the way out of a run that ran out of memory: the lines that
    // find no room then are lost, rather than the program.
    try {
        flush();
    } catch (const std::bad_alloc &) {
    }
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
