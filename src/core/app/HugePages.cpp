#include "core/app/HugePages.h"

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

} // namespace

void ReserveLargeBuffer(QByteArray &bytes, qsizetype capacity)
{
    bytes.reserve(capacity);
    if (capacity >= LargeBufferSize)
        AdviseHugePages(bytes.data(), bytes.capacity());
}
