// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/kernels/Words.h"

#include <cstddef>
#include <cstdint>

// The scan of the field splitter: where the separators and the tabs of a
// line are, and whether it holds a double quote, over bytes (a line in a
// single-byte page) or over UTF-16 units.
//
// The scan hands what it finds to `sink.block(base, separatorBits, tabBits,
// unitBits)`, a run of at most sixteen units from `base` at a time, runs in
// the order of the line: unit base + k is a separator when separatorBits
// has a bit among the unitBits bits from k * unitBits on, so that
// std::countr_zero(bits) / unitBits is the first of them; a tab likewise.
// It returns whether the line holds a double quote. The separator (a comma
// or what stands for it) is never a tab or a quote.
namespace kernels {

namespace plain {

// A unit a step, from unit `from` on.
template<typename Unit, typename Sink>
bool ScanSeparators(const Unit *text, std::ptrdiff_t size, Unit separator, Sink &sink, std::ptrdiff_t from = 0)
{
    bool quote = false;
    for (std::ptrdiff_t i = from; i < size; ++i) {
        const bool isSeparator = text[i] == separator;
        const bool isTab = text[i] == Unit('\t');
        if (isSeparator || isTab)
            sink.block(i, std::uint64_t(isSeparator), std::uint64_t(isTab), 1);
        quote = quote || text[i] == Unit('"');
    }
    return quote;
}

} // namespace plain

// Over bytes, sixteen (SSE2) or eight (words) a step: a line has few
// separators, and most runs of bytes hold none of them, so that they cost
// no test each. tst_kernels separatorsInBytes holds it to the plain version.
template<typename Sink>
TALLOWICK_KERNEL bool ScanSeparators(const char *text, std::ptrdiff_t size, char separator, Sink &sink)
{
    std::ptrdiff_t i = 0;
#if TALLOWICK_KERNELS_VARIANT == TALLOWICK_KERNELS_SSE2
    const __m128i separatorBytes = _mm_set1_epi8(separator);
    const __m128i tabBytes = _mm_set1_epi8('\t');
    const __m128i quoteBytes = _mm_set1_epi8('"');
    __m128i quote = _mm_setzero_si128();
    for (; i + 16 <= size; i += 16) {
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(text + i));
        quote = _mm_or_si128(quote, _mm_cmpeq_epi8(bytes, quoteBytes));
        sink.block(i, std::uint32_t(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, separatorBytes))),
                   std::uint32_t(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, tabBytes))), 1);
    }
    // The last bytes of a line of 16 or more: the last sixteen, of which
    // those already looked at are masked out, rather than one at a time.
    if (i < size && size >= 16) {
        const std::ptrdiff_t from = size - 16;
        const std::uint32_t fresh = ~((1u << (i - from)) - 1) & 0xFFFFu;
        const __m128i bytes = _mm_loadu_si128(reinterpret_cast<const __m128i *>(text + from));
        quote = _mm_or_si128(quote, _mm_cmpeq_epi8(bytes, quoteBytes));
        sink.block(from, std::uint32_t(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, separatorBytes))) & fresh,
                   std::uint32_t(_mm_movemask_epi8(_mm_cmpeq_epi8(bytes, tabBytes))) & fresh, 1);
        i = size;
    }
    const bool quoted = _mm_movemask_epi8(quote) != 0;
#elif TALLOWICK_KERNELS_VARIANT == TALLOWICK_KERNELS_SWAR
    std::uint64_t quotes = 0;
    for (; i + 8 <= size; i += 8) {
        const std::uint64_t word = LoadLanes(text + i);
        quotes |= LanesHolding(word, '"');
        sink.block(i, LanesHolding(word, separator), LanesHolding(word, '\t'), 8);
    }
    const bool quoted = quotes != 0;
#else
    const bool quoted = false;
#endif
    return plain::ScanSeparators(text, size, separator, sink, i) || quoted;
}

// Over UTF-16 units, eight (SSE2) or four (words) a step.
// tst_kernels separatorsInUnits holds it to the plain version.
template<typename Sink>
TALLOWICK_KERNEL bool ScanSeparators(const char16_t *text, std::ptrdiff_t size, char16_t separator, Sink &sink)
{
    std::ptrdiff_t i = 0;
#if TALLOWICK_KERNELS_VARIANT == TALLOWICK_KERNELS_SSE2
    // The compare mask has two bits a unit, of which the lower is kept.
    const __m128i separatorLanes = _mm_set1_epi16(short(separator));
    const __m128i tabLanes = _mm_set1_epi16(u'\t');
    const __m128i quoteLanes = _mm_set1_epi16(u'"');
    __m128i quote = _mm_setzero_si128();
    for (; i + 8 <= size; i += 8) {
        const __m128i units = _mm_loadu_si128(reinterpret_cast<const __m128i *>(text + i));
        quote = _mm_or_si128(quote, _mm_cmpeq_epi16(units, quoteLanes));
        sink.block(i, std::uint32_t(_mm_movemask_epi8(_mm_cmpeq_epi16(units, separatorLanes))) & 0x5555,
                   std::uint32_t(_mm_movemask_epi8(_mm_cmpeq_epi16(units, tabLanes))) & 0x5555, 2);
    }
    const bool quoted = _mm_movemask_epi8(quote) != 0;
#elif TALLOWICK_KERNELS_VARIANT == TALLOWICK_KERNELS_SWAR
    std::uint64_t quotes = 0;
    for (; i + 4 <= size; i += 4) {
        const std::uint64_t word = LoadLanes(text + i);
        quotes |= LanesHolding(word, u'"');
        sink.block(i, LanesHolding(word, separator), LanesHolding(word, u'\t'), 16);
    }
    const bool quoted = quotes != 0;
#else
    const bool quoted = false;
#endif
    return plain::ScanSeparators(text, size, separator, sink, i) || quoted;
}

} // namespace kernels
