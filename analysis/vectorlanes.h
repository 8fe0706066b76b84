#pragma once

#include <cstdint>

// Four 32-bit lanes in one vector register, the compiler's generic vectors (SSE2, NEON):
// for loops that its vectoriser would leave to scalar code or split badly.
using Int32x4 = std::int32_t __attribute__((vector_size(16)));
using Uint32x4 = std::uint32_t __attribute__((vector_size(16)));
