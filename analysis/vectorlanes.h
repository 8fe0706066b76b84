#pragma once

#include <cstdint>

// Four 32-bit lanes in one vector register, the compiler's generic vectors (SSE2, NEON):
// for loops that its vectoriser would leave to scalar code or split badly.
using Int32x4 = std::int32_t __attribute__((vector_size(16)));
using Uint32x4 = std::uint32_t __attribute__((vector_size(16)));
// Two doubles.
using Doublex2 = double __attribute__((vector_size(16)));
// A row of class counts (ClassCounts::kLanes) in bytes and in 16-bit lanes.
using Uint8x16 = std::uint8_t __attribute__((vector_size(16)));
using Uint16x16 = std::uint16_t __attribute__((vector_size(32)));
