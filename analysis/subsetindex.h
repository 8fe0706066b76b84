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
    // By size (1 to 5): what `card`, put on top of a set of lower cards, adds to the set's
    // index, C(card, size) + offset(size) - offset(size - 1); one add per part of a hand.
    const std::array<std::int64_t, 6>& topSteps(CardCode card) const { return m_topStep[card]; }
    // The colex rank of the set with the ranks `ranks[s]` in suit s (bit r for rank r)
    // and maybe the joker, from the binomials card by card: a table of terms by suit and
    // mask would spread its look-ups over most of a megabyte.
    std::int64_t colex(const std::array<unsigned, 4>& ranks, bool joker) const;
    // The ranks in a rank mask: a look-up, where std::popcount of a plain x86-64 build is a
    // call.
    int rankCount(unsigned ranks) const { return m_rankCount[ranks]; }

private:
    int m_deckSize;
    std::array<std::array<std::int64_t, 6>, kMaxCards + 1> m_binomial{};
    std::array<std::int64_t, 7> m_offset{};
    std::array<std::array<std::int64_t, 6>, kMaxCards + 1> m_topStep{};
    std::array<std::uint8_t, 8192> m_rankCount{};
};
