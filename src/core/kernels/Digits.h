// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/kernels/Variant.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <cstring>

// Decimal digits written from the end backwards, as the output's times
// are: the caller knows where a text ends, not how long it is.
namespace kernels {

namespace plain {

// Writes the decimal digits of `n` (at least one, no leading zero) so that
// they end at `end`; returns where they begin.
inline char *PutDigitsBefore(char *end, std::uint64_t n)
{
    do {
        *--end = char('0' + n % 10);
        n /= 10;
    } while (n != 0);
    return end;
}

// Writes the last `count` decimal digits of `n`, zeros in front where it
// has fewer, so that they end at `end`; returns where they begin.
inline char *PutFixedDigitsBefore(char *end, std::uint64_t n, int count)
{
    for (int i = 0; i < count; ++i) {
        *--end = char('0' + n % 10);
        n /= 10;
    }
    return end;
}

} // namespace plain

// "00" to "99": two digits written at once.
inline constexpr std::array<char, 200> DigitPairs = [] {
    std::array<char, 200> pairs{};
    for (std::size_t n = 0; n < 100; ++n) {
        pairs[2 * n] = char('0' + n / 10);
        pairs[2 * n + 1] = char('0' + n % 10);
    }
    return pairs;
}();

// The same as the plain versions, two digits a step: half the divisions.
// PutDigitsBefore writes its last one or two digits as a pair of which a
// leading zero is then left out, with no branch on their count: it may
// write the byte just before where the digits begin.
// tst_kernels digits holds them to the plain versions.
TALLOWICK_KERNEL char *PutDigitsBefore(char *end, std::uint64_t n)
{
    if constexpr (Chosen == Variant::Scalar) {
        return plain::PutDigitsBefore(end, n);
    } else {
        while (n >= 100) {
            const std::uint64_t next = n / 100;
            end -= 2;
            std::memcpy(end, DigitPairs.data() + 2 * (n - next * 100), 2);
            n = next;
        }
        end -= 2;
        std::memcpy(end, DigitPairs.data() + 2 * n, 2);
        return n < 10 ? end + 1 : end;
    }
}

TALLOWICK_KERNEL char *PutFixedDigitsBefore(char *end, std::uint64_t n, int count)
{
    if constexpr (Chosen == Variant::Scalar) {
        return plain::PutFixedDigitsBefore(end, n, count);
    } else {
        for (; count >= 2; count -= 2) {
            const std::uint64_t next = n / 100;
            end -= 2;
            std::memcpy(end, DigitPairs.data() + 2 * (n - next * 100), 2);
            n = next;
        }
        if (count > 0)
            *--end = char('0' + n % 10);
        return end;
    }
}

} // namespace kernels
