#include "analysis/drawtable.h"

#include "analysis/suitsymmetry.h"

#include <algorithm>
#include <bit>

namespace {

constexpr std::uint8_t kTreasureBit = 0x80;

// One result as stored for a five-card hand: the code, and the Treasure Hunt in the top bit.
std::uint8_t packedResult(const HandResult& result)
{
    const int code = std::clamp(result.code, 0, CodeCounts::kCodes - 1);
    return static_cast<std::uint8_t>(code | (result.treasure ? kTreasureBit : 0));
}

bool holds(const CardSet& set, CardCode card)
{
    return std::find(set.cards.begin(), set.cards.begin() + set.size, card) !=
           set.cards.begin() + set.size;
}

} // namespace

CodeCounts CodeCounts::of(const HandResult& result)
{
    CodeCounts counts;
    ++counts.n[std::clamp(result.code, 0, kCodes - 1)];
    if (result.treasure)
        ++counts.n[kTreasure];
    return counts;
}

DrawTable::DrawTable(int deckSize, Evaluation evaluate)
    : m_index(deckSize), m_evaluate(evaluate), m_counts(m_index.offset(5))
{
    using namespace SuitSymmetry;
    const int n = deckSize;

    // The result of one hand per orbit, by colex rank among the five-card sets.
    std::vector<std::uint8_t> results(m_index.binomial(n, 5), 0);
    forEachCanonical(n, 5, [&](const CardSet& set, int) {
        const Hand hand = set.cards;
        results[m_index.colex(set.cards.data(), 5)] = packedResult(m_evaluate(hand));
    });

    // Four-card sets: their hands are the set plus each card not in it.
    forEachCanonical(n, 4, [&](const CardSet& set, int) {
        const SuitMasks masks = SuitMasks::of(set.cards.data(), 4);
        CodeCounts counts;
        for (CardCode card = 0; card < n; ++card) {
            if (holds(set, card))
                continue;
            SuitMasks hand = masks;
            hand.add(card);
            hand.sortSuits();
            const std::uint8_t result = results[m_index.colex(hand.ranks, hand.joker)];
            ++counts.n[result & ~kTreasureBit];
            if (result & kTreasureBit)
                ++counts.n[CodeCounts::kTreasure];
        }
        m_counts[m_index.index(set.cards.data(), 4)] = counts;
    });

    // Smaller sets: each hand containing a k-set contains 5 - k of its (k+1)-supersets.
    for (int size = 3; size >= 0; --size) {
        forEachCanonical(n, size, [&](const CardSet& set, int) {
            CodeCounts sum;
            for (CardCode card = 0; card < n; ++card) {
                if (holds(set, card))
                    continue;
                SuitMasks larger = SuitMasks::of(set.cards.data(), size);
                larger.add(card);
                larger.sortSuits();
                sum +=
                    m_counts[m_index.offset(size + 1) + m_index.colex(larger.ranks, larger.joker)];
            }
            for (auto& count : sum.n)
                count /= static_cast<std::uint32_t>(5 - size);
            m_counts[m_index.index(set.cards.data(), size)] = sum;
        });
    }

    // Every other set shares the counts of its orbit's representative.
    for (int size = 0; size <= 4; ++size) {
        forEachCanonical(n, size, [&](const CardSet& set, int) {
            const CodeCounts& counts = m_counts[m_index.index(set.cards.data(), size)];
            const SuitMasks masks = SuitMasks::of(set.cards.data(), size);
            for (const auto& permutation : allPermutations()) {
                std::array<unsigned, 4> image{};
                for (int suit = 0; suit < 4; ++suit)
                    image[permutation[suit]] = masks.ranks[suit];
                m_counts[m_index.offset(size) + m_index.colex(image, masks.joker)] = counts;
            }
        });
    }
}

std::array<std::int64_t, 32> DrawTable::partIndexes(const Hand& ascending) const
{
    std::array<std::int64_t, 32> colex{};
    std::array<std::int64_t, 32> index{};
    for (int mask = 1; mask < 32; ++mask) {
        const int top = 31 - std::countl_zero(static_cast<unsigned>(mask));
        const int size = slotCount(mask);
        colex[mask] = colex[mask & ~(1 << top)] + m_index.binomial(ascending[top], size);
        index[mask] = m_index.offset(size) + colex[mask];
    }
    return index;
}

std::array<CodeCounts, 32> DrawTable::holdCounts(const Hand& dealt) const
{
    // Slots in ascending order of their cards, for the subset indexes.
    std::array<int, 5> slotOf = {0, 1, 2, 3, 4};
    std::sort(slotOf.begin(), slotOf.end(), [&](int a, int b) { return dealt[a] < dealt[b]; });
    Hand ascending{};
    for (int i = 0; i < 5; ++i)
        ascending[i] = dealt[slotOf[i]];
    const std::array<std::int64_t, 32> index = partIndexes(ascending);

    // g[mask] = the hands containing the held cards of `mask` (bits by slot), whatever
    // else they contain.
    std::array<CodeCounts, 32> g;
    for (int mask = 0; mask < 31; ++mask) {
        int slotMask = 0;
        for (int i = 0; i < 5; ++i) {
            if (mask & (1 << i))
                slotMask |= 1 << slotOf[i];
        }
        g[slotMask] = m_counts[index[mask]];
    }
    g[31] = CodeCounts::of(m_evaluate(dealt));
    excludeDiscards(g);
    return g;
}
