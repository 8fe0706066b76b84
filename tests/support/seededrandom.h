#pragma once

#include "cards/randomsource.h"

#include <cstdint>
#include <random>

// A reproducible random source for statistical tests: the same seed, the same stream.
class SeededRandom final : public RandomSource
{
public:
    explicit SeededRandom(std::uint64_t seed) : m_engine(seed) {}

    double nextUniform() override
    {
        // 53 random bits: uniform over [0, 1) with no value rounding up to 1.
        return static_cast<double>(m_engine() >> 11) * 0x1.0p-53;
    }

private:
    std::mt19937_64 m_engine;
};
