// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QtGlobal>

#include <functional>
#include <utility>

// Where the session lines of an output go once they are finished: a chunk
// of whole lines at a time, each line in the output code page and ended by
// CR LF. One implementation for each destination: held in memory (and past
// a limit in a temporary file, HeldBody), written into the file it is meant
// for (TargetFile), or handed on as it comes (HandedOnChunks, for a part of
// a file converted beside the rest).
class OutputSink
{
public:
    virtual ~OutputSink() = default;
    // Takes a chunk of whole lines; it may take the buffer over, leaving
    // `chunk` empty.
    virtual void take(QByteArray &chunk) = 0;
    // A buffer to fill the next chunk in: one written out before, whose
    // memory is not fresh (the system clears every fresh page it gives).
    // Empty when it has none.
    virtual QByteArray spareBuffer() { return QByteArray(); }
    // How many bytes a chunk gathers before it is handed on.
    virtual qsizetype chunkBytes() const;
};

// Hands every chunk on to a function, its buffer with it, and takes the
// buffers for the next chunks from another.
class HandedOnChunks : public OutputSink
{
public:
    HandedOnChunks(std::function<void(QByteArray)> handOn, std::function<QByteArray()> spare)
        : m_handOn(std::move(handOn))
        , m_spare(std::move(spare))
    {
    }
    void take(QByteArray &chunk) override { m_handOn(std::exchange(chunk, QByteArray())); }
    QByteArray spareBuffer() override { return m_spare ? m_spare() : QByteArray(); }
    qsizetype chunkBytes() const override;

private:
    std::function<void(QByteArray)> m_handOn;
    std::function<QByteArray()> m_spare;
};
