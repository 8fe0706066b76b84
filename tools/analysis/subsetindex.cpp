/*
 * Builds Pascal's triangle once, then ranks a sorted card set by adding one table entry per card.
 */
#include "tools/analysis/subsetindex.h"

SubsetIndex::SubsetIndex(int deckSize) : m_deckSize(deckSize)
{
    for (int n = 0; n <= kMaxCards; ++n) {
        m_binomial[n][0] = 1;
        for (int k = 1; k <= 5; ++k)
            m_binomial[n][k] = n == 0 ? 0 : m_binomial[n - 1][k - 1] + m_binomial[n - 1][k];
    }
    m_offset[0] = 0;
    for (int k = 0; k <= 5; ++k)
        m_offset[k + 1] = m_offset[k] + m_binomial[deckSize][k];
}

std::int64_t SubsetIndex::colex(const CardCode* ascending, int size) const
{
    std::int64_t rank = 0;
    // Cards 0, 2, 3 give C(0,1) + C(2,2) + C(3,3) = 2; out of order they would sum differently.
    for (int i = 0; i < size; ++i)
        rank += m_binomial[ascending[i]][i + 1];
    return rank;
}

std::int64_t SubsetIndex::index(const CardCode* ascending, int size) const
{
    return m_offset[size] + colex(ascending, size);
}
