#pragma once

#include "analysis/subsetindex.h"
#include "cards/card.h"
#include "cards/handresult.h"

#include <array>
#include <cstdint>
#include <vector>

// How many final hands of each result code (0 to 10) a set of final hands holds, and in
// slot kTreasure how many of them earn the Treasure Hunt.
struct CodeCounts
{
    static constexpr int kCodes = 11;
    static constexpr int kTreasure = 11;
    std::array<std::uint32_t, 12> n{};

    CodeCounts& operator+=(const CodeCounts& other)
    {
        for (std::size_t i = 0; i < n.size(); ++i)
            n[i] += other.n[i];
        return *this;
    }
    CodeCounts& operator-=(const CodeCounts& other)
    {
        for (std::size_t i = 0; i < n.size(); ++i)
            n[i] -= other.n[i];
        return *this;
    }
    // The one final hand of a result.
    static CodeCounts of(const HandResult& result);
};

// The number of slots in a mask of five slots.
inline int slotCount(int mask)
{
    static constexpr std::array<int, 32> counts = {0, 1, 1, 2, 1, 2, 2, 3, 1, 2, 2, 3, 2, 3, 3, 4,
                                                   1, 2, 2, 3, 2, 3, 3, 4, 2, 3, 3, 4, 3, 4, 4, 5};
    return counts[mask];
}

// parts[mask] holds what the final hands containing the cards of `mask` (bit i: card i of a
// dealt hand) have; afterwards, what those of them without any other dealt card have.
// Discard by discard, the hands with the discarded card are taken out (inclusion-exclusion
// in 5 * 16 subtractions).
template <typename Part> void excludeDiscards(std::array<Part, 32>& parts)
{
    for (int bit = 1; bit < 32; bit <<= 1) {
        for (int base = 0; base < 32; base += 2 * bit) {
            for (int mask = base; mask < base + bit; ++mask)
                parts[mask] -= parts[mask + bit];
        }
    }
}

using Evaluation = HandResult (*)(const Hand&);

// For every set Y of up to four cards of a deck, the result codes of all five-card hands
// that contain Y. From these, the final hands of any hold follow by inclusion-exclusion
// over the discarded cards, since the discards never come back. Built once per evaluation;
// it evaluates only one hand per suit orbit (about 150 000 hands instead of 2.6 million),
// so the evaluation must treat the suits alike (SuitSymmetry), as the games' do.
class DrawTable
{
public:
    DrawTable(int deckSize, Evaluation evaluate);

    int deckSize() const { return m_index.deckSize(); }
    const SubsetIndex& subsetIndex() const { return m_index; }
    Evaluation evaluation() const { return m_evaluate; }

    // The final hands of each hold of a dealt hand (five distinct codes of the deck), by
    // the mask of the held slots (bit i = slot i held).
    std::array<CodeCounts, 32> holdCounts(const Hand& dealt) const;
    // The number of final hands of a hold of `held` cards: C(deck - 5, 5 - held).
    std::int64_t drawCount(int held) const { return m_index.binomial(deckSize() - 5, 5 - held); }

    // The subset indexes of the parts of an ascending hand, by mask of positions (bit i =
    // the i-th lowest card); entry 31, the whole hand, has no counts in the table.
    std::array<std::int64_t, 32> partIndexes(const Hand& ascending) const;
    // The hands containing the set of a subset index (of up to four cards).
    const CodeCounts& counts(std::int64_t subsetIndex) const { return m_counts[subsetIndex]; }

private:
    SubsetIndex m_index;
    Evaluation m_evaluate;
    std::vector<CodeCounts> m_counts; // by subset index, sets of up to four cards
};
