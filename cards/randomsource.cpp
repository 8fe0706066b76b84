#include "cards/randomsource.h"

#include <array>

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
