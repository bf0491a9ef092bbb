// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QtGlobal>

#include <algorithm>
#include <chrono>

// Every number that says when work is worth sharing among threads and how
// it is cut. None of them changes what a pass finds or writes, only how fast
// and in how much memory: bench/run-speed.sh measures them.

// The most threads a pass over a long file walks its parts with: past
// this, the parts that cannot be split and the memory's speed are what is
// left.
inline constexpr int MaxPassThreads = 8;

// Files of at least this many data lines are cut into parts that several
// threads walk at once, by the check and by the conversion.
inline constexpr qsizetype DefaultSplitLines = 100000;

// How many parts a pass cuts `lines` data lines into, for files of at
// least `splitLines` lines: one for every splitLines / 2 lines, at least 2
// and at most 64 (the many small parts keep every thread busy to the end).
inline qsizetype PartCount(qsizetype lines, qsizetype splitLines)
{
    constexpr qsizetype MaxParts = 64;
    return qBound(qsizetype(2), lines / qMax(qsizetype(1), splitLines / 2), MaxParts);
}

// How many threads the conversion of a file of `lines` lines has work for:
// each holds a session of its own in memory, and past one per two and a
// half times `splitLines` lines one more no longer pays; at least 2.
inline qsizetype ConvertingThreadsWorth(qsizetype lines, qsizetype splitLines)
{
    return std::max<qsizetype>(2, lines / std::max<qsizetype>(1, splitLines * 5 / 2));
}

// A mapped file's line ends are found on two threads from this size on;
// below it, a second thread costs more than it saves.
inline constexpr qsizetype LineEndsWorthSplitting = qsizetype(16) << 20;

// How long a pass waits for a part on another thread before it tells the
// progress again and asks whether the user cancelled.
inline constexpr std::chrono::milliseconds ProgressWait{100};

// A part of a conversion hands its output on in chunks of this size, which
// wait in memory until they are taken in: large enough for huge pages, so
// that the memory costs few faults (smaller chunks on fresh pages made the
// later parts of a long export slower to convert than the earlier). This
// many written-out chunks are kept for the parts still to come.
inline constexpr qsizetype PartChunkBytes = qsizetype(2) << 20;
inline constexpr std::size_t MaxSpareChunks = 4;
