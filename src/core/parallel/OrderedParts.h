// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

// Works through the parts of one job on several threads and hands them back
// in order. The caller's thread works part 0 at once while the other
// threads take parts 1, 2, ... in turn, each the next one no thread has
// taken; then the caller takes in part 1, 2, ... in order, each as soon as
// it and every part before it are done, and meanwhile works parts itself
// when it may. So what comes of the job is what one walk over the parts in
// order gives, whatever thread worked which part.
//
// Memory running out in a part, on whichever thread, stops the job and is
// its outcome: no exception leaves run().
class OrderedParts
{
public:
    enum class Outcome {
        Done,        // every part was worked and taken in
        Stopped,     // a part, a take-in or keepGoing said to stop
        OutOfMemory, // an allocation failed on the way
    };

    struct Job
    {
        // Works part `part` as worker `worker` (0: the caller's thread, 1 to
        // threads - 1: the others); the parts a worker is given come to it
        // in ascending order. False stops the job: no part is begun
        // afterwards and none taken in. A part on another thread looks at
        // stopping() now and then, to end early once the job stops.
        std::function<bool(int worker, std::size_t part)> work;
        // Takes in part `part` (1 and on), on the caller's thread, in order;
        // part 0 needs none. False stops the job.
        std::function<bool(std::size_t part)> takeIn;
        // Asked on the caller's thread after each part it works or takes in
        // and about every 100 ms while it waits for one; false stops the job
        // (the user cancelled).
        std::function<bool()> keepGoing;
    };

    struct Shape
    {
        std::size_t parts = 1;
        // Threads wanted, the caller's included; fewer run when the
        // system has no more to give.
        int threads = 1;
        // The caller works parts beside at most this many other threads;
        // beside more it keeps to taking in, which is then work enough.
        int callerWorksBeside = 1 << 30;
        // A thread takes part k only while k is less than the first part
        // not yet taken in plus the threads working parts: a thread that
        // has run ahead does not pile up parts that cannot be taken in
        // yet. Without it, threads take parts as they come.
        bool keepClose = false;
    };

    explicit OrderedParts(const Shape &shape);
    OrderedParts(const OrderedParts &) = delete;
    OrderedParts &operator=(const OrderedParts &) = delete;
    ~OrderedParts();

    [[nodiscard]] Outcome run(const Job &job);

    // Set once the job is to stop; parts on other threads look at it.
    const std::atomic<bool> &stopping() const { return m_stop; }
    // How many threads were started beside the caller's (once run() began).
    int otherThreads() const { return m_started; }

private:
    // Works part k as worker `worker`, turning a failed allocation into the
    // outcome; marks the part done.
    void workPart(const Job &job, int worker, std::size_t k);
    void stopLocked(Outcome outcome);
    bool waitForRoom(std::size_t k);
    void joinThreads();

    Shape m_shape;
    std::vector<unsigned char> m_done;  // by part, under m_lock
    std::atomic<std::size_t> m_next{1}; // the next part no thread has taken
    std::atomic<bool> m_stop{false};
    std::mutex m_lock;
    std::condition_variable m_changed;
    Outcome m_outcome = Outcome::Done; // under m_lock
    std::size_t m_takenIn = 1;         // parts before this one are taken in; under m_lock
    std::size_t m_working = 1;         // threads that work parts
    std::vector<std::thread> m_threads;
    int m_started = 0;
};
