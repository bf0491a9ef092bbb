// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/kernels/Words.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

// The hash of the core's tables of short texts (codes, event types, the
// deciding fields of a line). Not meant to resist chosen collisions.
namespace kernels {

namespace detail {

// Multiplies and folds the high half down, so every bit of `h` reaches the
// low bits that hash tables use.
constexpr std::uint64_t Mix(std::uint64_t h, std::uint64_t multiplier)
{
    h *= multiplier;
    return h ^ (h >> 32);
}

// The eight bytes at `p`, the first in the lowest bits.
inline std::uint64_t LittleWord(const unsigned char *p, std::size_t count = 8)
{
    std::uint64_t word = 0;
    for (std::size_t k = 0; k < count; ++k)
        word |= std::uint64_t(p[k]) << (8 * k);
    return word;
}

// The last steps of every hash: the last word, then the seed, which comes
// in at the last step only, so that the texts of a chain are hashed side
// by side, each waiting on the one before for one step.
constexpr std::uint64_t Finish(std::uint64_t h, std::uint64_t lastWord, std::uint64_t seed)
{
    h = Mix(h ^ lastWord, 0x94D049BB133111EBULL);
    return Mix(h ^ seed, 0xBF58476D1CE4E5B9ULL);
}

// One more than the length: Mix keeps 0 at 0, and an empty text must still
// change the seed.
constexpr std::uint64_t Start(std::ptrdiff_t size)
{
    return std::uint64_t(size + 1) * 0x9E3779B97F4A7C15ULL;
}

constexpr std::uint64_t WordStep = 0xBF58476D1CE4E5B9ULL;

} // namespace detail

namespace plain {

// The hash, a byte at a time: every eight bytes make a word (the first in
// its lowest bits), and the last word is the last eight bytes, which may
// overlap the word before; one to seven bytes make one word of the first
// four and the last four of them (which may overlap).
inline std::uint64_t HashBytes(const char *bytes, std::ptrdiff_t size, std::uint64_t seed = 0)
{
    const auto *p = reinterpret_cast<const unsigned char *>(bytes);
    std::uint64_t h = detail::Start(size);
    std::uint64_t last = 0;
    if (size >= 8) {
        for (std::ptrdiff_t at = 0; at < size - 8; at += 8)
            h = detail::Mix(h ^ detail::LittleWord(p + at), detail::WordStep);
        last = detail::LittleWord(p + size - 8);
    } else if (size > 0) {
        const std::size_t four = std::size_t(size < 4 ? size : 4);
        last = detail::LittleWord(p, four) | detail::LittleWord(p + size - std::ptrdiff_t(four), four) << 32;
    }
    return detail::Finish(h, last, seed);
}

} // namespace plain

// The same, eight bytes a step: far cheaper on a few characters than
// Qt's general routine, whose start-up costs more than such a text; no
// byte is read one by one. tst_kernels hashBytes holds it to the plain
// version.
TALLOWICK_KERNEL std::uint64_t HashBytes(const char *bytes, std::ptrdiff_t size, std::uint64_t seed = 0)
{
    if constexpr (Chosen == Variant::Scalar) {
        return plain::HashBytes(bytes, size, seed);
    } else {
        std::uint64_t h = detail::Start(size);
        std::uint64_t word = 0;
        if (size >= 8) {
            const char *const last = bytes + size - 8;
            for (const char *p = bytes; p < last; p += 8)
                h = detail::Mix(h ^ LoadLanes(p), detail::WordStep);
            word = LoadLanes(last);
        } else if (size > 0) {
            // The first four and the last four hold them all.
            const std::size_t four = std::size_t(size < 4 ? size : 4);
            const char *const lastFour = bytes + size - std::ptrdiff_t(four);
            if constexpr (std::endian::native == std::endian::little) {
                std::uint32_t low = 0;
                std::uint32_t high = 0;
                std::memcpy(&low, bytes, four);
                std::memcpy(&high, lastFour, four);
                word = std::uint64_t(low) | std::uint64_t(high) << 32;
            } else {
                word = detail::LittleWord(reinterpret_cast<const unsigned char *>(bytes), four) |
                    detail::LittleWord(reinterpret_cast<const unsigned char *>(lastFour), four) << 32;
            }
        }
        return detail::Finish(h, word, seed);
    }
}

} // namespace kernels
