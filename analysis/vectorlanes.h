#pragma once

#include <cstdint>

// Four 32-bit lanes in one vector register, the compiler's generic vectors (SSE2, NEON):
// for loops that its vectoriser would leave to scalar code or split badly.
using Int32x4 = std::int32_t __attribute__((vector_size(16)));
using Uint32x4 = std::uint32_t __attribute__((vector_size(16)));
// A row of class counts (ClassCounts::kLanes) in bytes, 16-bit and 32-bit lanes.
using Uint8x16 = std::uint8_t __attribute__((vector_size(16)));
using Uint16x16 = std::uint16_t __attribute__((vector_size(32)));
using Int32x16 = std::int32_t __attribute__((vector_size(64)));

// A function compiled twice on x86-64, for processors with AVX2 (four 64-bit lanes, their
// comparisons) and for the rest, the one to run chosen once at start-up: for the hottest
// loops on 64-bit numbers, which SSE2 alone leaves largely to scalar code. The same whole
// numbers either way.
#if defined(__x86_64__) && defined(__GNUC__) && !defined(__clang__)
#define VP_ALSO_FOR_AVX2 __attribute__((target_clones("avx2", "default")))
#else
#define VP_ALSO_FOR_AVX2
#endif
