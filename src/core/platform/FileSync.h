// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QString>

#include <condition_variable>
#include <mutex>
#include <thread>

// Holds on to the file a save is about to replace, for the time of the
// commit, so that the system frees the old file's blocks when the hold lets
// go of it (on a thread of its own) rather than inside the rename that
// replaces it: a wait at the very end of a save, now spent while the
// program goes on (or ends). POSIX systems;
// elsewhere, or for anything but a regular file, it holds nothing.
class ReplacedFileHold
{
public:
    explicit ReplacedFileHold(const QString &path);
    ~ReplacedFileHold();
    ReplacedFileHold(const ReplacedFileHold &) = delete;
    ReplacedFileHold &operator=(const ReplacedFileHold &) = delete;

private:
    int m_handle = -1;
};

// Has the system make the bytes written to a file durable on a second
// thread while more are being written, so that the sync of the save's
// commit waits for the last few only. Where a disk keeps a cache that only
// a sync empties (as the disks of virtual machines do), that sync waits for
// every byte not synced before, however long ago it was written.
// Works on its own handle of the file (POSIX systems; elsewhere, or when
// no thread can be had, it does nothing), so that the file may be committed
// or closed at any time; stop it first, all the same, so that no sync of its
// own competes with the commit's, and ask it whether a sync failed: the
// system tells a failed write to the disk once, to the first sync after it.
class SyncBehind
{
public:
    explicit SyncBehind(int fileHandle);
    ~SyncBehind();
    SyncBehind(const SyncBehind &) = delete;
    SyncBehind &operator=(const SyncBehind &) = delete;

    // More bytes have been written and flushed to the system.
    void written();
    // Waits until the bytes written so far are synced, and ends the thread.
    void stop();
    // The system's error of the first sync that failed, once stopped; 0
    // when none did.
    int error() const { return m_error; }

private:
    void run();

    int m_handle = -1;
    std::thread m_thread;
    std::mutex m_lock;
    std::condition_variable m_wake;
    bool m_pending = false; // bytes written since the last sync began
    bool m_stop = false;
    int m_error = 0; // set by the thread, read once it has ended
};
