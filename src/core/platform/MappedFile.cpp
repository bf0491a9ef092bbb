// SPDX-License-Identifier: GPL-3.0-or-later
#include "core/platform/MappedFile.h"

#include <QFile>

#include <atomic>
#include <limits>
#include <mutex>
#include <system_error>

#ifdef Q_OS_LINUX
#include <csignal>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {

#ifdef Q_OS_LINUX

// The mappings alive, for the bus-error handler: a fixed table of atomics,
// which a signal handler may read. A slot is free while its `begin` is null.
struct Region
{
    std::atomic<char *> begin{nullptr}; // where the system mapped the file, on a page boundary
    std::atomic<quintptr> size{0};      // rounded up to whole pages
    std::atomic<bool> cut{false};
};
constexpr int MaxRegions = 256;
Region regions[MaxRegions];
std::mutex regionsLock; // taking and freeing slots; the handler never waits on it
struct sigaction earlierHandler;
quintptr pageSize = 4096; // the system's, known before the handler is

// A read past the end of a mapped file that another program cut short:
// from the page read to the end of the mapping, the bytes become zero bytes
// (an anonymous mapping in place of the file's), the region is marked cut,
// and the read is made again. Any other bus error goes where it went before.
void onBusError(int signal, siginfo_t *info, void *context)
{
    const quintptr address = quintptr(info->si_addr);
    for (Region &region : regions) {
        char *const begin = region.begin.load(std::memory_order_acquire);
        const quintptr size = region.size.load(std::memory_order_acquire);
        if (!begin || address < quintptr(begin) || address - quintptr(begin) >= size)
            continue;
        const quintptr page = (address - quintptr(begin)) & ~(pageSize - 1);
        void *zeros =
            mmap(begin + page, size_t(size - page), PROT_READ, MAP_PRIVATE | MAP_ANONYMOUS | MAP_FIXED, -1, 0);
        if (zeros != MAP_FAILED) {
            region.cut.store(true, std::memory_order_release);
            return;
        }
    }
    if (earlierHandler.sa_flags & SA_SIGINFO) {
        earlierHandler.sa_sigaction(signal, info, context);
    } else if (earlierHandler.sa_handler != SIG_DFL && earlierHandler.sa_handler != SIG_IGN) {
        earlierHandler.sa_handler(signal);
    } else {
        // The default: the read is made again and ends the process as ever.
        sigaction(SIGBUS, &earlierHandler, nullptr);
    }
}

bool installHandler()
{
    static const bool installed = [] {
        pageSize = quintptr(sysconf(_SC_PAGESIZE));
        struct sigaction action = {};
        action.sa_sigaction = onBusError;
        action.sa_flags = SA_SIGINFO | SA_NODEFER;
        sigemptyset(&action.sa_mask);
        return sigaction(SIGBUS, &action, &earlierHandler) == 0;
    }();
    return installed;
}

// A free slot for the mapping of `size` bytes (whole pages) at `begin`, or -1.
int takeSlot(char *begin, quintptr size)
{
    const std::lock_guard<std::mutex> lock(regionsLock);
    for (int slot = 0; slot < MaxRegions; ++slot) {
        Region &region = regions[slot];
        if (region.begin.load(std::memory_order_relaxed))
            continue;
        region.cut.store(false, std::memory_order_relaxed);
        region.size.store(size, std::memory_order_relaxed);
        region.begin.store(begin, std::memory_order_release);
        return slot;
    }
    return -1;
}

void freeSlot(int slot)
{
    const std::lock_guard<std::mutex> lock(regionsLock);
    regions[slot].begin.store(nullptr, std::memory_order_release);
    regions[slot].size.store(0, std::memory_order_release);
}

quintptr pageRounded(quintptr bytes)
{
    return (bytes + pageSize - 1) & ~(pageSize - 1);
}

#endif

} // namespace

std::shared_ptr<const MappedFile> MappedFile::map(QFile &file)
{
#ifdef Q_OS_LINUX
    struct stat status;
    const int descriptor = file.handle();
    if (descriptor < 0 || fstat(descriptor, &status) != 0 || !S_ISREG(status.st_mode) || status.st_size <= 0 ||
        quint64(status.st_size) > quint64(std::numeric_limits<qsizetype>::max() / 2) || !installHandler())
        return nullptr;
    const size_t size = size_t(status.st_size);
    // Mapped as the passes reach them, some pages a fault, by the threads
    // that read them (all at once in the call takes longer on a 1 GB file).
    void *mapped = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, descriptor, 0);
    if (mapped == MAP_FAILED)
        return nullptr;
    const int slot = takeSlot(static_cast<char *>(mapped), pageRounded(size));
    if (slot < 0) {
        munmap(mapped, size);
        return nullptr;
    }
    return std::shared_ptr<const MappedFile>(new MappedFile(static_cast<const char *>(mapped), qsizetype(size), slot));
#else
    Q_UNUSED(file);
    return nullptr;
#endif
}

MappedFile::MappedFile(const char *data, qsizetype size, int slot)
    : m_data(data)
    , m_size(size)
    , m_slot(slot)
{
}

MappedFile::~MappedFile()
{
    if (m_releasing.joinable())
        m_releasing.join();
#ifdef Q_OS_LINUX
    freeSlot(m_slot);
    munmap(const_cast<char *>(m_data), size_t(m_size));
#endif
}

void MappedFile::releasePages() const
{
#ifdef Q_OS_LINUX
    if (m_releasing.joinable())
        m_releasing.join();
    try {
        // A private mapping that is only read: its pages are the cache's,
        // or the zero bytes past a cut, read again as they were.
        m_releasing = std::thread(
            [data = const_cast<char *>(m_data), size = size_t(m_size)] { madvise(data, size, MADV_DONTNEED); });
    } catch (const std::system_error &) {
        // No thread to be had: the pages stay until the file is unmapped.
    }
#endif
}

void MappedFile::releasePages(qsizetype from, qsizetype to) const
{
#ifdef Q_OS_LINUX
    // Whole huge pages only: the system may map a file's cached bytes two
    // megabytes at a time, and a part of one taken back would split it.
    constexpr qsizetype Unit = qsizetype(2) << 20;
    const qsizetype begin = (from + Unit - 1) / Unit * Unit;
    const qsizetype end = qMin(to, m_size) / Unit * Unit;
    if (begin < end)
        madvise(const_cast<char *>(m_data) + begin, size_t(end - begin), MADV_DONTNEED);
#else
    Q_UNUSED(from);
    Q_UNUSED(to);
#endif
}

bool MappedFile::wasCut() const
{
#ifdef Q_OS_LINUX
    return regions[m_slot].cut.load(std::memory_order_acquire);
#else
    return false;
#endif
}
