// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

// Which variant of the byte kernels this build runs, chosen once at build
// time by CMake's TALLOWICK_KERNELS (sse2, swar or scalar). Only the
// kernels' headers read it: the code that calls them has no #if of its own.
//   sse2    sixteen bytes a step in SSE2 registers
//   swar    eight bytes a step in a 64-bit word
//   scalar  the plain version of every kernel, a byte or a unit a step
#define TALLOWICK_KERNELS_SCALAR 1
#define TALLOWICK_KERNELS_SWAR 2
#define TALLOWICK_KERNELS_SSE2 3

#if !defined(TALLOWICK_KERNELS_VARIANT)
#if defined(__SSE2__)
#define TALLOWICK_KERNELS_VARIANT TALLOWICK_KERNELS_SSE2
#else
#define TALLOWICK_KERNELS_VARIANT TALLOWICK_KERNELS_SWAR
#endif
#endif

#if TALLOWICK_KERNELS_VARIANT == TALLOWICK_KERNELS_SSE2
#if !defined(__SSE2__)
#error "TALLOWICK_KERNELS=sse2 needs a processor with SSE2; choose swar or scalar"
#endif
#include <emmintrin.h>
#elif TALLOWICK_KERNELS_VARIANT != TALLOWICK_KERNELS_SWAR && TALLOWICK_KERNELS_VARIANT != TALLOWICK_KERNELS_SCALAR
#error "TALLOWICK_KERNELS_VARIANT is none of the kernels' variants"
#endif

// A kernel the compiler must inline where it is called, so that constants
// of the caller (a rounding, a unit's size) reach it.
#if defined(__GNUC__) || defined(__clang__)
#define TALLOWICK_KERNEL inline __attribute__((always_inline))
#else
#define TALLOWICK_KERNEL inline
#endif

namespace kernels {

enum class Variant { Scalar, Swar, Sse2 };

inline constexpr Variant Chosen =
#if TALLOWICK_KERNELS_VARIANT == TALLOWICK_KERNELS_SSE2
    Variant::Sse2;
#elif TALLOWICK_KERNELS_VARIANT == TALLOWICK_KERNELS_SWAR
    Variant::Swar;
#else
    Variant::Scalar;
#endif

// The variant's name, as the build option spells it.
constexpr const char *VariantName()
{
    switch (Chosen) {
    case Variant::Sse2:
        return "sse2";
    case Variant::Swar:
        return "swar";
    case Variant::Scalar:
        break;
    }
    return "scalar";
}

} // namespace kernels
