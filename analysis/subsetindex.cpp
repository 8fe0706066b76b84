/*
 * Fills tables of binomials, block offsets and rank counts in the constructor, after which
 * numbering a set takes only look-ups and additions.
 */
#include "analysis/subsetindex.h"

#include <bit>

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
    for (int card = 0; card <= kMaxCards; ++card) {
        // The difference of offsets moves the index from one size's block to the next, so adding
        // these steps card by card from 0, the empty set, ends at the full index.
        for (int size = 1; size <= 5; ++size)
            m_topStep[card][size] = m_binomial[card][size] + m_offset[size] - m_offset[size - 1];
    }

    for (unsigned mask = 0; mask < m_rankCount.size(); ++mask)
        m_rankCount[mask] = static_cast<std::uint8_t>(std::popcount(mask));
}

std::int64_t SubsetIndex::colex(const std::array<unsigned, 4>& ranks, bool joker) const
{
    std::int64_t rank = 0;
    int position = 0;
    for (int suit = 0; suit < 4; ++suit) {
        for (unsigned rest = ranks[suit]; rest != 0; rest &= rest - 1)
            rank += m_binomial[Card::codeOf(std::countr_zero(rest), suit)][++position];
    }
    if (joker)
        rank += m_binomial[Card::kJoker][position + 1];
    return rank;
}

std::int64_t SubsetIndex::colex(const CardCode* ascending, int size) const
{
    std::int64_t rank = 0;
    for (int i = 0; i < size; ++i)
        rank += m_binomial[ascending[i]][i + 1];
    return rank;
}

std::int64_t SubsetIndex::index(const CardCode* ascending, int size) const
{
    // In a deck of 52, codes 0 and 2 give 53 + C(0,1) + C(2,2) = 54; unsorted codes would give a
    // wrong number.
    return m_offset[size] + colex(ascending, size);
}
