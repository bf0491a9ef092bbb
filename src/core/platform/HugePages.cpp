// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/platform/HugePages.h"
#include "core/platform/HugePageAllocator.h"

#include <cstdlib>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

namespace {

// From this size on a buffer asks for huge pages.
constexpr qsizetype LargeBufferSize = 4 << 20;

void AdviseHugePages(char *data, qsizetype size)
{
#ifdef Q_OS_LINUX
    constexpr quintptr HugePage = 2 << 20;
    const quintptr address = quintptr(data);
    const quintptr begin = (address + HugePage - 1) & ~(HugePage - 1);
    const quintptr end = (address + quintptr(size)) & ~(HugePage - 1);
    // Stepping from data keeps the pointer's origin, which a cast from a
    // number would lose.
    if (end > begin)
        madvise(data + (begin - address), end - begin, MADV_HUGEPAGE);
#else
    Q_UNUSED(data);
    Q_UNUSED(size);
#endif
}

#ifdef Q_OS_LINUX
constexpr std::size_t HugePageSize = std::size_t(2) << 20;

// Rounded up to whole huge pages.
std::size_t mappedSize(std::size_t bytes)
{
    return (bytes + HugePageSize - 1) & ~(HugePageSize - 1);
}
#endif

} // namespace

void *AllocateLargeBlock(std::size_t bytes)
{
#ifdef Q_OS_LINUX
    if (bytes >= std::size_t(LargeBufferSize)) {
        // One huge page more than the block, so that an aligned stretch of
        // it can be kept and the rest given back.
        const std::size_t size = mappedSize(bytes);
        void *mapped = mmap(nullptr, size + HugePageSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (mapped == MAP_FAILED)
            throw std::bad_alloc();
        char *const start = static_cast<char *>(mapped);
        const std::size_t head = (HugePageSize - quintptr(start) % HugePageSize) % HugePageSize;
        if (head > 0)
            munmap(start, head);
        munmap(start + head + size, HugePageSize - head);
        madvise(start + head, size, MADV_HUGEPAGE);
        return start + head;
    }
#endif
    if (void *block = std::malloc(bytes > 0 ? bytes : 1))
        return block;
    throw std::bad_alloc();
}

void *AllocateZeroedBlock(std::size_t bytes)
{
#ifdef Q_OS_LINUX
    // Fresh mapped memory reads as zero.
    if (bytes >= std::size_t(LargeBufferSize))
        return AllocateLargeBlock(bytes);
#endif
    if (void *block = std::calloc(bytes > 0 ? bytes : 1, 1))
        return block;
    throw std::bad_alloc();
}

void FreeLargeBlock(void *block, std::size_t bytes) noexcept
{
    if (!block)
        return;
#ifdef Q_OS_LINUX
    if (bytes >= std::size_t(LargeBufferSize)) {
        munmap(block, mappedSize(bytes));
        return;
    }
#else
    Q_UNUSED(bytes);
#endif
    std::free(block);
}

void ReserveLargeBuffer(QByteArray &bytes, qsizetype capacity)
{
    bytes.reserve(capacity);
    if (capacity >= LargeBufferSize)
        AdviseHugePages(bytes.data(), bytes.capacity());
}

void PageFiller::start(char *data, qsizetype size)
{
#if defined(Q_OS_LINUX) && defined(MADV_POPULATE_WRITE)
    // Below this, the thread costs more than it saves.
    constexpr qsizetype WorthFilling = 32 << 20;
    constexpr qsizetype Step = 2 << 20;
    if (size < WorthFilling || m_thread.joinable())
        return;
    m_stop = false;
    m_filled = 0;
    // Whole huge pages of the buffer, as the system aligns them.
    const quintptr address = quintptr(data);
    const qsizetype first = qsizetype(((address + Step - 1) & ~quintptr(Step - 1)) - address);
    const qsizetype last = qsizetype(((address + quintptr(size)) & ~quintptr(Step - 1)) - address);
    m_thread = std::thread([this, data, first, last] {
        // From the last step down, ending a few steps short of the owner,
        // who has them by then.
        for (qsizetype at = last - Step; at >= first && !m_stop.load(std::memory_order_relaxed) &&
             at > m_filled.load(std::memory_order_relaxed) + 4 * Step;
             at -= Step)
            if (madvise(data + at, size_t(Step), MADV_POPULATE_WRITE) != 0)
                break; // a system without it
    });
#else
    Q_UNUSED(data);
    Q_UNUSED(size);
#endif
}

void PageFiller::stop()
{
    m_stop = true;
    if (m_thread.joinable())
        m_thread.join();
}
