// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/platform/SpareStore.h"

#include <QMutex>

#include <utility>

namespace {

// Keeps one pair of buffers for the whole process, handed over by swaps under the mutex, so no
// contents are copied.
struct Spare
{
    QMutex mutex;
    QByteArray bytes;
    LargeVector<qsizetype> ends;
};

// Never destroyed: a text may be destroyed after static objects are.
Spare &spare()
{
    static Spare *const kept = new Spare;
    return *kept;
}

} // namespace

namespace SpareStore {

void leave(QByteArray &bytes, LargeVector<qsizetype> &ends)
{
    Spare &kept = spare();
    const QMutexLocker lock(&kept.mutex);
    // Shared bytes would be copied whole at the next owner's first write; emptied here, they also
    // fail the next comparison.
    if (bytes.size() > kept.bytes.size() && !bytes.isDetached())
        bytes = QByteArray();
    if (bytes.size() > kept.bytes.size())
        std::swap(bytes, kept.bytes);
    if (ends.capacity() > kept.ends.capacity())
        std::swap(ends, kept.ends);
    // After a swap this frees the former spare, otherwise what the caller brought.
    bytes = QByteArray();
    ends = LargeVector<qsizetype>();
}

bool take(qsizetype size, QByteArray &bytes, LargeVector<qsizetype> &ends)
{
    Spare &kept = spare();
    const QMutexLocker lock(&kept.mutex);
    if (kept.bytes.size() < size)
        return false;
    // The bytes arrive with their old contents and length, which may exceed `size`; the caller's
    // former array becomes the spare.
    std::swap(bytes, kept.bytes);
    if (kept.ends.capacity() > ends.capacity())
        std::swap(ends, kept.ends);
    return true;
}

void drop()
{
    Spare &kept = spare();
    const QMutexLocker lock(&kept.mutex);
    kept.bytes = QByteArray();
    kept.ends = LargeVector<qsizetype>();
}

} // namespace SpareStore
