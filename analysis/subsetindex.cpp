#include "analysis/subsetindex.h"

#include <bit>

namespace {

constexpr int kMasks = 8192;

std::size_t suitColexAt(int suit, int before, unsigned mask)
{
    return (static_cast<std::size_t>(suit) * 6 + before) * kMasks + mask;
}

} // namespace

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
        for (int size = 1; size <= 5; ++size)
            m_topStep[card][size] = m_binomial[card][size] + m_offset[size] - m_offset[size - 1];
    }

    m_suitColex.assign(4 * 6 * kMasks, 0);
    for (unsigned mask = 0; mask < kMasks; ++mask) {
        const int count = std::popcount(mask);
        m_rankCount[mask] = static_cast<std::uint8_t>(count);
        for (int before = 0; before + count <= 5; ++before) {
            for (int suit = 0; suit < 4; ++suit) {
                std::uint32_t rank = 0;
                int position = before;
                for (unsigned rest = mask; rest != 0; rest &= rest - 1) {
                    const CardCode card = Card::codeOf(std::countr_zero(rest), suit);
                    rank += static_cast<std::uint32_t>(m_binomial[card][++position]);
                }
                m_suitColex[suitColexAt(suit, before, mask)] = rank;
            }
        }
    }
}

std::int64_t SubsetIndex::colex(const std::array<unsigned, 4>& ranks, bool joker) const
{
    std::int64_t rank = 0;
    int before = 0;
    for (int suit = 0; suit < 4; ++suit) {
        rank += m_suitColex[suitColexAt(suit, before, ranks[suit])];
        before += m_rankCount[ranks[suit]];
    }
    if (joker)
        rank += m_binomial[Card::kJoker][before + 1];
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
    return m_offset[size] + colex(ascending, size);
}
