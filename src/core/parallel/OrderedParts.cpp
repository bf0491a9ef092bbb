// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/parallel/OrderedParts.h"

#include "core/parallel/Tuning.h"

#include <algorithm>
#include <new>
#include <system_error>

// Shares the numbered parts of a job among the caller's thread and started ones, and takes them in
// by order on the caller's thread. Threads claim indexes from the atomic m_next, workPart() flags
// each part in m_done, and run() waits for those flags and advances m_takenIn, which lets
// waitForRoom() release threads that ran ahead. An object serves one run(), because m_next,
// m_takenIn and m_stop are not set back.
OrderedParts::OrderedParts(const Shape &shape)
    : m_shape(shape)
{
    m_shape.parts = std::max<std::size_t>(1, m_shape.parts);
    m_shape.threads = std::max(1, m_shape.threads);
}

OrderedParts::~OrderedParts()
{
    joinThreads();
}

// Call with m_lock held; the first reason stands unless memory runs out later.
void OrderedParts::stopLocked(Outcome outcome)
{
    // Memory that ran out outweighs a stop, which may be its echo.
    if (m_outcome == Outcome::Done || outcome == Outcome::OutOfMemory)
        m_outcome = outcome;
    m_stop = true;
    m_changed.notify_all();
}

void OrderedParts::workPart(const Job &job, int worker, std::size_t k)
{
    bool goOn = false;
    bool outOfMemory = false;
    try {
        goOn = job.work(worker, k);
    } catch (const std::bad_alloc &) {
        outOfMemory = true;
    }
    const std::lock_guard<std::mutex> lock(m_lock);
    // Set under the same lock as a stop, so the caller never finds a failed part done without
    // seeing m_stop too.
    m_done[k] = 1;
    if (outOfMemory)
        stopLocked(Outcome::OutOfMemory);
    else if (!goOn)
        stopLocked(Outcome::Stopped);
    m_changed.notify_all();
}

bool OrderedParts::waitForRoom(std::size_t k)
{
    std::unique_lock<std::mutex> lock(m_lock);
    // With three other threads and a working caller m_working is 4: while m_takenIn is 1, parts 1
    // to 4 may start, and part 5 waits until part 1 is taken in.
    if (m_shape.keepClose)
        m_changed.wait(lock, [k, this] { return m_stop || k < m_takenIn + m_working; });
    return !m_stop;
}

void OrderedParts::joinThreads()
{
    if (m_threads.empty())
        return;
    {
        // Under the lock, so that a thread waiting for room hears it.
        const std::lock_guard<std::mutex> lock(m_lock);
        m_stop = true;
    }
    m_changed.notify_all();
    for (std::thread &thread : m_threads)
        thread.join();
    m_threads.clear();
}

OrderedParts::Outcome OrderedParts::run(const Job &job)
{
    const std::size_t parts = m_shape.parts;
    m_done.assign(parts, 0);
    const int others = int(std::min<std::size_t>(std::size_t(m_shape.threads - 1), parts - 1));
    const auto working = [this](int started) {
        return std::size_t(started) + (started <= m_shape.callerWorksBeside ? 1 : 0);
    };
    // Set before any thread can read it in waitForRoom(), as if all will start; it is counted
    // again below from those that did.
    m_working = working(others);
    try {
        for (int worker = 1; worker <= others; ++worker)
            m_threads.emplace_back([this, &job, worker, parts] {
                for (std::size_t k = m_next++; k < parts && !m_stop; k = m_next++)
                    if (waitForRoom(k))
                        workPart(job, worker, k);
            });
    } catch (const std::system_error &) {
        // No more threads to be had: those there work every part.
    }
    m_started = int(m_threads.size());
    const bool callerWorks = otherThreads() <= m_shape.callerWorksBeside;
    {
        const std::lock_guard<std::mutex> lock(m_lock);
        m_working = working(otherThreads());
    }
    m_changed.notify_all();

    workPart(job, 0, 0);
    // Takes m_lock itself to stop the job, so the caller must have released it first.
    const auto keepGoing = [&job, this] {
        if (job.keepGoing && !job.keepGoing()) {
            const std::lock_guard<std::mutex> lock(m_lock);
            stopLocked(Outcome::Stopped);
        }
    };
    for (std::size_t next = 1; next < parts && !m_stop; ++next) {
        std::unique_lock<std::mutex> lock(m_lock);
        while (!m_done[next] && !m_stop) {
            // A part no one has taken is worked here meanwhile, when the
            // caller works parts at all.
            if (const std::size_t k = callerWorks ? m_next++ : parts; k < parts) {
                lock.unlock();
                workPart(job, 0, k);
                if (!m_stop)
                    keepGoing();
                lock.lock();
            } else if (!m_changed.wait_for(lock, ProgressWait, [next, this] { return m_done[next] || m_stop; })) {
                // A long part on another thread: the caller is asked on.
                lock.unlock();
                keepGoing();
                lock.lock();
            }
        }
        if (m_stop)
            break;
        // Released so that other threads can mark their parts done during a long take-in.
        lock.unlock();
        bool taken = false;
        bool outOfMemory = false;
        try {
            taken = !job.takeIn || job.takeIn(next);
        } catch (const std::bad_alloc &) {
            outOfMemory = true;
        }
        lock.lock();
        m_takenIn = next + 1;
        if (outOfMemory)
            stopLocked(Outcome::OutOfMemory);
        else if (!taken)
            stopLocked(Outcome::Stopped);
        m_changed.notify_all();
        lock.unlock();
        if (!m_stop)
            keepGoing();
    }
    // Read before joinThreads(), which raises m_stop on a normal end too. m_outcome is read after
    // the join, since a part still running may yet turn Stopped into OutOfMemory.
    const bool stopped = m_stop;
    joinThreads();
    const std::lock_guard<std::mutex> lock(m_lock);
    return stopped ? m_outcome : Outcome::Done;
}
