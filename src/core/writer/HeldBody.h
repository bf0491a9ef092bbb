// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/writer/OutputSink.h"

#include <QByteArrayView>
#include <QList>
#include <QString>

#include <functional>
#include <memory>

class QTemporaryFile;

// The session lines of an output held until they are saved: in memory
// while they are small, in a few blocks; once they pass memoryLimit(), in
// a temporary file (in spillFolder(), or the system's temporary folder),
// where every later chunk goes too, so that no output is ever held whole,
// however large. The temporary file is removed with the body.
class HeldBody : public OutputSink
{
public:
    // Session bytes held in memory before they go to a temporary file.
    static constexpr qsizetype DefaultMemoryLimit = 8 << 20;

    HeldBody();
    ~HeldBody() override;

    // Set before the first chunk.
    void setSpillFolder(const QString &folder) { m_spillFolder = folder; }
    QString spillFolder() const { return m_spillFolder; }
    void setMemoryLimit(qsizetype bytes) { m_memoryLimit = bytes; }
    qsizetype memoryLimit() const { return m_memoryLimit; }

    void take(QByteArray &chunk) override;

    qsizetype size() const { return m_size; }
    bool isSpilled() const { return m_spill != nullptr; }
    // The temporary file; empty while the bytes are held in memory.
    QString spillFileName() const;
    // Why the temporary file failed; empty while it has not.
    QString errorString() const { return m_error; }
    // Hands the bytes in order to `write`, in pieces of up to a few MB,
    // until it returns false. False when `write` did, or when the
    // temporary file could not be written or read (errorString() says why
    // then, or `error` when it is given for a failure found here).
    [[nodiscard]] bool writeTo(const std::function<bool(QByteArrayView)> &write, QString *error = nullptr) const;

private:
    // Moves the blocks held so far to a new temporary file.
    void spill();
    void fail(const QString &reason);

    QString m_spillFolder;
    qsizetype m_memoryLimit = DefaultMemoryLimit;
    QList<QByteArray> m_blocks; // never copied into one
    qsizetype m_size = 0;
    std::unique_ptr<QTemporaryFile> m_spill;
    QString m_error;
};
