// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/kernels/Variant.h"

#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <type_traits>

// Reading and writing machine words at any address, and finding units in a
// word of them: the pieces the other kernels are made of.
namespace kernels {

// The value of type T stored at `p`, which need not be aligned (one load
// on the machines the program runs on).
template<typename T>
TALLOWICK_KERNEL T Load(const void *p)
{
    T value;
    std::memcpy(&value, p, sizeof value);
    return value;
}

// Stores `value` at `p`, which need not be aligned.
template<typename T>
TALLOWICK_KERNEL void Store(void *p, T value)
{
    std::memcpy(p, &value, sizeof value);
}

// The 64 / (8 * sizeof(Unit)) units at `p` as one word, unit k in lane k
// (bits 8 * sizeof(Unit) * k and up) on every machine: one load where the
// machine keeps words little-end first, as the program's targets do.
template<typename Unit>
TALLOWICK_KERNEL std::uint64_t LoadLanes(const Unit *p)
{
    if constexpr (std::endian::native == std::endian::little) {
        return Load<std::uint64_t>(p);
    } else {
        std::uint64_t word = 0;
        for (std::size_t k = 0; k < 8 / sizeof(Unit); ++k)
            word |= std::uint64_t(std::make_unsigned_t<Unit>(p[k])) << (8 * sizeof(Unit) * k);
        return word;
    }
}

// A word of lanes of `Unit`: every lane holding 1; every lane's top bit.
template<typename Unit>
inline constexpr std::uint64_t LaneOnes = sizeof(Unit) == 1 ? 0x0101010101010101ULL : 0x0001000100010001ULL;
template<typename Unit>
inline constexpr std::uint64_t LaneTops = LaneOnes<Unit> << (8 * sizeof(Unit) - 1);

// The top bit of each lane of `word` that holds `unit`, and no other bit.
// No carry crosses a lane (a lane's low part plus all-but-top ones fits
// the lane), so no lane is marked for its neighbour.
template<typename Unit>
TALLOWICK_KERNEL std::uint64_t LanesHolding(std::uint64_t word, Unit unit)
{
    constexpr std::uint64_t rests = ~LaneTops<Unit>;
    const std::uint64_t v = word ^ (LaneOnes<Unit> * std::uint64_t(std::make_unsigned_t<Unit>(unit)));
    return ~(((v & rests) + rests) | v) & LaneTops<Unit>;
}

// Asks for the cache line of `p` ahead of its use; nothing where the
// compiler has no way to ask.
TALLOWICK_KERNEL void Prefetch(const void *p)
{
#if defined(__GNUC__) || defined(__clang__)
    __builtin_prefetch(p);
#else
    (void)p;
#endif
}

} // namespace kernels
