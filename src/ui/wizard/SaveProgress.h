// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QElapsedTimer>
#include <QPointer>
#include <QProgressDialog>
#include <QString>

class QWidget;

// Shows how far the save of an .erx file has come: a modal progress dialog
// ("Saving out.erx", then "120 of 548 MB") with a bar and Cancel. It appears
// once the save has run longer than `delayMs`, so that a small file never
// flashes a window; while it is up it keeps the windows painted.
class SaveProgress
{
public:
    static constexpr int DefaultDelayMs = 300;

    explicit SaveProgress(QWidget *parent, int delayMs = DefaultDelayMs);
    ~SaveProgress();
    SaveProgress(const SaveProgress &) = delete;
    SaveProgress &operator=(const SaveProgress &) = delete;

    // The file about to be saved; set before its first bytes.
    void setFileName(const QString &fileName) { m_fileName = fileName; }
    // `written` bytes of `total` are in the file; false once the user
    // pressed Cancel.
    bool advance(qint64 written, qint64 total);

    // The dialog once shown, for tests.
    QProgressDialog *dialog() const { return m_dialog; }

private:
    QWidget *m_parent;
    int m_delayMs;
    QString m_fileName;
    QElapsedTimer m_sinceStart;
    QPointer<QProgressDialog> m_dialog;
};
