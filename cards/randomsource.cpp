/*
 * Scales a uniform number to an index and fills a 64-bit generator with eight 32-bit words of
 * system entropy.
 */
#include "cards/randomsource.h"

#include <algorithm>
#include <array>
#include <cmath>

// n must be at least 1; with n = 52, a draw of 0.5 gives 26.
int RandomSource::nextBelow(int n)
{
    // min() guards against a source that ever hands out 1.0 itself.
    return std::min(static_cast<int>(std::floor(nextUniform() * n)), n - 1);
}

SystemRandomSource::SystemRandomSource()
{
    std::array<quint32, 8> seed{};
    QRandomGenerator::system()->fillRange(seed.data(), seed.size());
    m_generator = QRandomGenerator64(seed.data(), seed.data() + seed.size());
}

double SystemRandomSource::nextUniform()
{
    return m_generator.generateDouble();
}
