// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>

#include <atomic>
#include <thread>

// Makes room for `capacity` bytes in `bytes`, keeping its contents. A large
// buffer, filled from end to end, then asks for huge pages: they spare it
// the thousands of page faults (each a trip into the kernel) that small
// pages would cost.
void ReserveLargeBuffer(QByteArray &bytes, qsizetype capacity);

// Has the pages of a large buffer given by the system on a second thread,
// from the buffer's end towards the start, while the owner fills it from the
// start: the system clears every page it gives, and two cores clear twice as
// fast as one. The buffer's contents are never touched. It stops where the
// owner has got to (tell it with filledTo()), and must be stopped before the
// buffer moves or goes. Does nothing where the system cannot do it.
class PageFiller
{
public:
    PageFiller() = default;
    PageFiller(const PageFiller &) = delete;
    PageFiller &operator=(const PageFiller &) = delete;
    ~PageFiller() { stop(); }

    // Starts on `size` bytes at `data`, when they are worth it.
    void start(char *data, qsizetype size);
    // The owner has filled the first `bytes` bytes.
    void filledTo(qsizetype bytes) { m_filled.store(bytes, std::memory_order_relaxed); }
    // Waits for the second thread to end its step and stops it.
    void stop();

private:
    std::thread m_thread;
    std::atomic<qsizetype> m_filled{0};
    std::atomic<bool> m_stop{false};
};
