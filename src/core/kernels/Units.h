// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "core/kernels/Variant.h"

#include <array>
#include <cstddef>
#include <cstdint>

// Division by powers of ten, as times in units of a rounding need it.
namespace kernels {

// 10^n for n from 0 to 18.
inline constexpr std::array<std::int64_t, 19> PowersOfTen = [] {
    std::array<std::int64_t, 19> powers{};
    powers[0] = 1;
    for (std::size_t n = 1; n < powers.size(); ++n)
        powers[n] = powers[n - 1] * 10;
    return powers;
}();

struct Division
{
    std::int64_t quotient = 0;
    std::int64_t remainder = 0;
};

namespace plain {

// n / 10^k and n % 10^k, k from 0 to 18.
inline Division DivideByPowerOfTen(std::int64_t n, int k)
{
    const std::int64_t divisor = PowersOfTen[std::size_t(k)];
    return {n / divisor, n % divisor};
}

// `n` in units of 10^dropped (dropped from 0 to 9), rounded to the nearest;
// -1 for an exact half, which the caller decides.
inline std::int64_t RoundOffDigits(std::uint32_t n, int dropped)
{
    const std::int64_t divisor = PowersOfTen[std::size_t(dropped)];
    const std::int64_t kept = n / divisor;
    const std::int64_t rest = n % divisor;
    if (rest * 2 == divisor)
        return -1;
    return kept + (rest * 2 > divisor ? 1 : 0);
}

} // namespace plain

// The same, by a constant for the few digits times have (the compiler
// turns each into a multiplication), else by dividing.
// tst_kernels divideByPowerOfTen holds it to the plain version.
TALLOWICK_KERNEL Division DivideByPowerOfTen(std::int64_t n, int k)
{
    if constexpr (Chosen != Variant::Scalar) {
        switch (k) {
        case 0:
            return {n, 0};
        case 1:
            return {n / 10, n % 10};
        case 2:
            return {n / 100, n % 100};
        case 3:
            return {n / 1000, n % 1000};
        default:
            break;
        }
    }
    return plain::DivideByPowerOfTen(n, k);
}

// RoundOffDigits with the digits dropped known where it is compiled, so
// that it divides by a constant, in 32 bits.
// tst_kernels roundOffDigits holds it to the plain version.
template<int Dropped>
TALLOWICK_KERNEL std::int64_t RoundOffDigits(std::uint32_t n)
{
    static_assert(Dropped >= 0 && Dropped <= 9);
    if constexpr (Chosen == Variant::Scalar) {
        return plain::RoundOffDigits(n, Dropped);
    } else {
        constexpr std::uint32_t divisor = std::uint32_t(PowersOfTen[Dropped]);
        const std::uint32_t kept = n / divisor;
        const std::uint32_t rest = n - kept * divisor;
        if (std::uint64_t(rest) * 2 == divisor)
            return -1;
        return std::int64_t(kept) + (std::uint64_t(rest) * 2 > divisor ? 1 : 0);
    }
}

} // namespace kernels
