// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/kernels/Words.h"

#include <cstddef>
#include <cstdint>
#include <cstring>

// Copies and compares of the few bytes of a code, a time or a key.
namespace kernels {

namespace plain {

inline char *CopyShort(char *out, const char *in, std::ptrdiff_t size)
{
    for (std::ptrdiff_t i = 0; i < size; ++i)
        out[i] = in[i];
    return out + size;
}

inline bool SameBytes(const char *a, const char *b, std::ptrdiff_t size)
{
    for (std::ptrdiff_t i = 0; i < size; ++i)
        if (a[i] != b[i])
            return false;
    return true;
}

} // namespace plain

// Copies `size` bytes to `out` and returns the end of the copy. The pieces
// of output lines are a few bytes each: two overlapping copies of a fixed
// size cost a few instructions, a call to memcpy more.
// tst_kernels copyShort holds it to the plain version.
TALLOWICK_KERNEL char *CopyShort(char *out, const char *in, std::ptrdiff_t size)
{
    if constexpr (Chosen == Variant::Scalar) {
        return plain::CopyShort(out, in, size);
    } else {
        if (size >= 8 && size <= 16) {
            std::memcpy(out, in, 8);
            std::memcpy(out + size - 8, in + size - 8, 8);
        } else if (size >= 4 && size < 8) {
            std::memcpy(out, in, 4);
            std::memcpy(out + size - 4, in + size - 4, 4);
        } else if (size > 16) {
            std::memcpy(out, in, std::size_t(size));
        } else {
            for (std::ptrdiff_t i = 0; i < size; ++i)
                out[i] = in[i];
        }
        return out + size;
    }
}

// Whether `size` bytes at `a` and `b` are the same: eight at a time, the
// last eight overlapping the ones before, with no call (a key is a few
// dozen bytes, and nearly every compare finds them equal).
// tst_kernels sameBytes holds it to the plain version.
TALLOWICK_KERNEL bool SameBytes(const char *a, const char *b, std::ptrdiff_t size)
{
    if constexpr (Chosen == Variant::Scalar) {
        return plain::SameBytes(a, b, size);
    } else {
        if (size >= 8) {
            std::uint64_t differ = 0;
            for (std::ptrdiff_t k = 0; k < size - 8; k += 8)
                differ |= Load<std::uint64_t>(a + k) ^ Load<std::uint64_t>(b + k);
            differ |= Load<std::uint64_t>(a + size - 8) ^ Load<std::uint64_t>(b + size - 8);
            return differ == 0;
        }
        if (size >= 4) {
            const std::uint32_t first = Load<std::uint32_t>(a) ^ Load<std::uint32_t>(b);
            const std::uint32_t last = Load<std::uint32_t>(a + size - 4) ^ Load<std::uint32_t>(b + size - 4);
            return (first | last) == 0;
        }
        return plain::SameBytes(a, b, size);
    }
}

} // namespace kernels
