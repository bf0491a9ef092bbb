// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/writer/OutputSink.h"

#include <QString>

#include <memory>

class QSaveFile;
class SyncBehind;

// The session lines of an output written straight into the file they are
// meant for, through a QSaveFile, as they are made: their bytes are written
// once. Only commit() puts the file in place; one dropped before leaves any
// file of that name as it was.
class TargetFile : public OutputSink
{
public:
    TargetFile();
    ~TargetFile() override;

    // Opens `path` to write into; false when that fails.
    [[nodiscard]] bool open(const QString &path);
    const QString &path() const { return m_path; }

    void take(QByteArray &chunk) override;
    // Whether a chunk could not be written (commit() says why).
    bool hasFailed() const { return !m_error.isEmpty(); }

    // Puts the file in place once its last bytes are written. On failure
    // returns false with a message that names the file and gives the
    // system's reason, as SaveErxFile does, and leaves any file of that
    // name as it was.
    [[nodiscard]] bool commit(QString *errorText = nullptr);

private:
    // Has the system make the bytes written durable, a few MB at a time on
    // a second thread, while more are made, so that the commit's wait for
    // the disk covers the last few only.
    void startWriteBack();

    std::unique_ptr<QSaveFile> m_file;
    QString m_path;
    qint64 m_written = 0;     // bytes written so far
    qint64 m_writtenBack = 0; // of them, those handed to the disk
    std::unique_ptr<SyncBehind> m_syncBehind;
    QString m_error;
};
