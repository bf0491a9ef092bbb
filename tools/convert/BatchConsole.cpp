// SPDX-License-Identifier: GPL-3.0-or-later
#include "BatchConsole.h"

#include <QCoreApplication>

#include <cstdio>
#ifdef Q_OS_WIN
#include <io.h>
#define isatty _isatty
#define fileno _fileno
#else
#include <unistd.h>
#endif

void StderrLog::append(const QString &line)
{
    if (m_progress)
        m_progress->clearLine();
    const QByteArray bytes = line.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stderr);
    std::fputc('\n', stderr);
}

Prompter::Answer BatchPrompter::confirm(const QString &text)
{
    // The only confirmation on this road: a codes file without its header line.
    m_log.append(text);
    return Answer::Yes;
}

Prompter::Answer BatchPrompter::warn(const QString &text)
{
    // The only warning: duplicate edited codes. Yes = fix them (stop), No =
    // ignore them and go on.
    m_log.append(text);
    return m_allowDuplicates ? Answer::No : Answer::Yes;
}

Prompter::Answer BatchPrompter::askYesAllAbort(const QString &text)
{
    // Not asked on this road (dropped characters are counted instead); were
    // it asked, it would drop them all.
    m_log.append(text);
    return Answer::YesToAll;
}

TerminalProgress::TerminalProgress()
    : m_enabled(isatty(fileno(stderr)) != 0)
{
    m_clock.start();
}

void TerminalProgress::begin(const QString &label, qint64 total, int file, int fileCount)
{
    m_label = QCoreApplication::translate("BatchConsole", "%1 (file %2 of %3)")
                  .arg(label, QString::number(file), QString::number(fileCount));
    m_total = total;
    show(0);
}

void TerminalProgress::advance(qint64 done)
{
    show(done);
}

void TerminalProgress::show(qint64 done)
{
    const qint64 elapsed = m_clock.elapsed();
    if (!m_enabled || elapsed < 1000 || elapsed - m_lastShownMs < 100)
        return;
    m_lastShownMs = elapsed;
    const int percent = m_total > 0 ? int(qMin<qint64>(100, done * 100 / m_total)) : 0;
    const QByteArray text = QStringLiteral("\r\033[K%1: %2%").arg(m_label, QString::number(percent)).toLocal8Bit();
    std::fwrite(text.constData(), 1, size_t(text.size()), stderr);
    std::fflush(stderr);
    m_shown = true;
}

void TerminalProgress::clearLine()
{
    if (m_shown) {
        std::fputs("\r\033[K", stderr);
        std::fflush(stderr);
        m_shown = false;
        // Shown again at the next advance, not a tenth of a second later.
        m_lastShownMs = -1;
    }
}

void TerminalProgress::finish()
{
    clearLine();
}
