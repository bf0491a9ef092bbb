#pragma once

#include "core/app/Prompter.h"

#include <QElapsedTimer>
#include <QPointer>
#include <QProgressDialog>
#include <QString>

class QWidget;

// Shows how far a long pass over the export files has come: a modal
// progress dialog with the name of the file in hand and a bar of its lines,
// without a cancel button. It appears only when the pass has run longer
// than `delayMs` (QProgressDialog's minimumDuration), so that small inputs
// never flash a window, and it keeps the windows painted while it is up.
class ValidationProgress : public Progress
{
public:
    static constexpr int DefaultDelayMs = 500;

    explicit ValidationProgress(QWidget *parent, int delayMs = DefaultDelayMs);
    ~ValidationProgress() override;

    void begin(const QString &label, qint64 total) override;
    void advance(qint64 done) override;
    void finish() override;

    // What the dialog says it is doing; the pass over the files checks them
    // by default, and the conversion converts them.
    enum class Activity { Checking, Converting };
    void setActivity(Activity activity) { m_activity = activity; }

    // The dialog itself, for tests.
    QProgressDialog *dialog() const { return m_dialog; }

private:
    void update(qint64 done);

    QPointer<QProgressDialog> m_dialog; // may go with its parent window first
    QElapsedTimer m_sinceStart;
    QString m_fileName;
    qint64 m_total = 0;
    Activity m_activity = Activity::Checking;
};
