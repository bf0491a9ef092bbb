// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/kernels/Words.h"

#include <bit>
#include <cstdint>

// The search for the next line break of the loader.
namespace kernels {

namespace plain {

// The first CR or LF from `p` on, or `end`. Sets `beyondAscii` when a byte
// from `p` up to it is above 127.
inline const char *NextLineBreak(const char *p, const char *end, bool &beyondAscii)
{
    for (; p < end; ++p) {
        beyondAscii = beyondAscii || (*p & 0x80) != 0;
        if (*p == '\r' || *p == '\n')
            return p;
    }
    return end;
}

} // namespace plain

// The same, sixteen (SSE2) or eight (words) bytes a step, inlined in the
// caller: a line is a few dozen bytes, where two calls a line to search for
// each break byte cost more than the search. `beyondAscii` may also be set
// by a byte above 127 after the break in the step that found it (the
// caller reads those bytes next). tst_kernels lineBreak holds it to the
// plain version.
TALLOWICK_KERNEL const char *NextLineBreak(const char *p, const char *end, bool &beyondAscii)
{
#if TALLOWICK_KERNELS_VARIANT == TALLOWICK_KERNELS_SSE2
    const __m128i carriageReturn = _mm_set1_epi8('\r');
    const __m128i lineFeed = _mm_set1_epi8('\n');
    __m128i seen = _mm_setzero_si128();
    for (; end - p >= 16; p += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(p));
        seen = _mm_or_si128(seen, bytes);
        const int found =
            _mm_movemask_epi8(_mm_or_si128(_mm_cmpeq_epi8(bytes, carriageReturn), _mm_cmpeq_epi8(bytes, lineFeed)));
        if (found != 0) {
            beyondAscii = beyondAscii || _mm_movemask_epi8(seen) != 0;
            return p + std::countr_zero(unsigned(found));
        }
    }
    beyondAscii = beyondAscii || _mm_movemask_epi8(seen) != 0;
#elif TALLOWICK_KERNELS_VARIANT == TALLOWICK_KERNELS_SWAR
    std::uint64_t seen = 0;
    for (; end - p >= 8; p += 8) {
        const std::uint64_t word = LoadLanes(p);
        seen |= word;
        const std::uint64_t found = LanesHolding(word, '\r') | LanesHolding(word, '\n');
        if (found != 0) {
            beyondAscii = beyondAscii || (seen & LaneTops<char>) != 0;
            return p + std::countr_zero(found) / 8;
        }
    }
    beyondAscii = beyondAscii || (seen & LaneTops<char>) != 0;
#endif
    return plain::NextLineBreak(p, end, beyondAscii);
}

} // namespace kernels
