// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/kernels/Words.h"

#include <bit>
#include <cstddef>
#include <cstdint>

// Runs of ASCII bytes: most text of an export is nothing else.
namespace kernels {

namespace plain {

// The first byte above 127 from `p` on, or `end`.
inline const char *FirstBeyondAscii(const char *p, const char *end)
{
    while (p < end && (*p & 0x80) == 0)
        ++p;
    return p;
}

} // namespace plain

// The same, sixteen (SSE2) or eight (words) bytes a step: a check of a
// long ASCII text costs a test per step instead of one per byte.
// tst_kernels firstBeyondAscii holds it to the plain version.
TALLOWICK_KERNEL const char *FirstBeyondAscii(const char *p, const char *end)
{
#if TALLOWICK_KERNELS_VARIANT == TALLOWICK_KERNELS_SSE2
    for (; end - p >= 16; p += 16) {
        const int high = _mm_movemask_epi8(_mm_loadu_si128(reinterpret_cast<const __m128i *>(p)));
        if (high != 0)
            return p + std::countr_zero(unsigned(high));
    }
#endif
#if TALLOWICK_KERNELS_VARIANT != TALLOWICK_KERNELS_SCALAR
    for (; end - p >= 8; p += 8) {
        const std::uint64_t high = LoadLanes(p) & LaneTops<char>;
        if (high != 0)
            return p + std::countr_zero(high) / 8;
    }
#endif
    return plain::FirstBeyondAscii(p, end);
}

// Whether `size` bytes at `p` are all ASCII.
TALLOWICK_KERNEL bool IsAscii(const char *p, std::ptrdiff_t size)
{
    return FirstBeyondAscii(p, p + size) == p + size;
}

} // namespace kernels
