// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/app/Prompter.h"

#include <QString>
#include <QStringList>

// A progress whose user cancels once file `cancelFile` (counted from 1; 0 =
// before anything) has reported `cancelLines` lines done (0 = as it begins).
// Every file begun is recorded as "<label> <file> of <count>".
class CancellingProgress : public Progress
{
public:
    CancellingProgress(int cancelFile, qint64 cancelLines)
        : m_cancelFile(cancelFile)
        , m_cancelLines(cancelLines)
    {
    }

    void begin(const QString &label, qint64, int file, int fileCount) override
    {
        begun.append(QStringLiteral("%1 %2 of %3").arg(label).arg(file).arg(fileCount));
        m_file = file;
        note(0);
    }
    void advance(qint64 done) override { note(done); }
    void finish() override { ++finished; }
    bool cancelled() const override { return m_cancelFile == 0 || m_cancelled; }

    QStringList begun;
    int finished = 0;

private:
    void note(qint64 done)
    {
        if (m_file == m_cancelFile && done >= m_cancelLines)
            m_cancelled = true;
    }

    int m_cancelFile;
    qint64 m_cancelLines;
    int m_file = 0;
    bool m_cancelled = false;
};
