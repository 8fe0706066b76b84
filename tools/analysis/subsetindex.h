#pragma once

#include "cards/card.h"

#include <array>
#include <cstdint>

// Numbers every set of up to five cards of a deck: the sets of each size take a block of
// consecutive indexes (smallest sets first), and within a block a set's colex rank
// sum C(c_i, i) over its cards in ascending order c_1 < c_2 < ... is its place.
class SubsetIndex
{
public:
    static constexpr int kMaxCards = 53;

    explicit SubsetIndex(int deckSize);

    int deckSize() const { return m_deckSize; }
    // C(n, k) for n up to the deck size and k up to 5.
    std::int64_t binomial(int n, int k) const { return m_binomial[n][k]; }
    // Index of a set of `size` cards given in ascending order.
    std::int64_t index(const CardCode* ascending, int size) const;
    // The colex rank of an ascending set within its size's block.
    std::int64_t colex(const CardCode* ascending, int size) const;
    // First index of the sets of `size` cards; offset(size + 1) ends the block.
    std::int64_t offset(int size) const { return m_offset[size]; }

private:
    int m_deckSize;
    std::array<std::array<std::int64_t, 6>, kMaxCards + 1> m_binomial{};
    std::array<std::int64_t, 7> m_offset{};
};
