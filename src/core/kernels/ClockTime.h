// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/kernels/Variant.h"

#include <cstddef>
#include <cstdint>

// The commonest time field of all, "hh:mm:ss.fff", read in one look.
namespace kernels {

namespace plain {

// The twelve bytes at `t` as two digits, ":", two digits, ":", two digits,
// "." and three digits: their whole seconds and milliseconds. False, with
// nothing set, for twelve bytes of any other pattern.
inline bool ReadClockMilliseconds(const char *t, std::int64_t &seconds, std::int64_t &milliseconds)
{
    constexpr char Pattern[] = "dd:dd:dd.ddd";
    std::int64_t parts[4] = {};
    int part = 0;
    for (int i = 0; i < 12; ++i) {
        if (Pattern[i] != 'd') {
            if (t[i] != Pattern[i])
                return false;
            ++part;
        } else if (t[i] >= '0' && t[i] <= '9') {
            parts[part] = parts[part] * 10 + (t[i] - '0');
        } else {
            return false;
        }
    }
    seconds = (parts[0] * 60 + parts[1]) * 60 + parts[2];
    milliseconds = parts[3];
    return true;
}

} // namespace plain

// The same with the three marks looked at first and the nine digits then
// checked together, with no branch per digit.
// tst_kernels clockMilliseconds holds it to the plain version.
TALLOWICK_KERNEL bool ReadClockMilliseconds(const char *t, std::int64_t &seconds, std::int64_t &milliseconds)
{
    if constexpr (Chosen == Variant::Scalar) {
        return plain::ReadClockMilliseconds(t, seconds, milliseconds);
    } else {
        if (t[2] != ':' || t[5] != ':' || t[8] != '.')
            return false;
        const auto digit = [t](int i) { return std::uint32_t(static_cast<unsigned char>(t[i])) - std::uint32_t('0'); };
        const std::uint32_t d[9] = {digit(0), digit(1), digit(3),  digit(4), digit(6),
                                    digit(7), digit(9), digit(10), digit(11)};
        std::uint32_t above = 0;
        for (const std::uint32_t v : d)
            above |= v > 9 ? 1 : 0;
        if (above)
            return false;
        const std::int64_t hours = d[0] * 10 + d[1];
        const std::int64_t minutes = d[2] * 10 + d[3];
        const std::int64_t second = d[4] * 10 + d[5];
        seconds = (hours * 60 + minutes) * 60 + second;
        milliseconds = d[6] * 100 + d[7] * 10 + d[8];
        return true;
    }
}

} // namespace kernels
