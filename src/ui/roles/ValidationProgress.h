// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/app/Prompter.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QProgressDialog>
#include <QString>

class QWidget;

// Shows how far a long pass over the export files has come: a modal
// progress dialog with the file in hand ("file 2 of 5"), a bar of its lines
// and a Cancel button. It appears once the pass has run longer than
// `delayMs`, so that small inputs never flash a window, then stays up until
// the pass ends; while it is up it keeps the windows painted.
class ValidationProgress : public Progress
{
public:
    static constexpr int DefaultDelayMs = 500;

    explicit ValidationProgress(QWidget *parent, int delayMs = DefaultDelayMs);
    ~ValidationProgress() override;

    void begin(const QString &label, qint64 total, int file, int fileCount) override;
    void advance(qint64 done) override;
    void finish() override;
    // True once the user pressed Cancel (or closed the dialog), until finish().
    bool cancelled() const override { return m_cancelled; }

    // What the dialog says it is doing; the pass over the files checks them
    // by default, and the conversion converts them.
    enum class Activity { Checking, Converting };
    void setActivity(Activity activity) { m_activity = activity; }

    // The dialog itself, for tests.
    QProgressDialog *dialog() const { return m_dialog; }

private:
    void update(qint64 done);

    QPointer<QProgressDialog> m_dialog; // may go with its parent window first
    int m_delayMs;
    QElapsedTimer m_sinceStart; // since the pass began; invalid between passes
    QString m_fileName;
    int m_file = 0;
    int m_fileCount = 0;
    qint64 m_total = 0;
    bool m_cancelled = false;
    Activity m_activity = Activity::Checking;
};
