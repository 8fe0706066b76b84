#include "tools/analysis/drawtable.h"

#include "tools/analysis/suitsymmetry.h"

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

// `set` with one more card, ascending.
CardSet withCard(const CardSet& set, CardCode card)
{
    CardSet larger = set;
    int at = set.size;
    while (at > 0 && larger.cards[at - 1] > card) {
        larger.cards[at] = larger.cards[at - 1];
        --at;
    }
    larger.cards[at] = card;
    ++larger.size;
    return larger;
}

bool holds(const CardSet& set, CardCode card)
{
    return std::find(set.cards.begin(), set.cards.begin() + set.size, card) !=
           set.cards.begin() + set.size;
}

} // namespace

CodeCounts& CodeCounts::operator+=(const CodeCounts& other)
{
    for (std::size_t i = 0; i < n.size(); ++i)
        n[i] += other.n[i];
    return *this;
}

CodeCounts& CodeCounts::operator-=(const CodeCounts& other)
{
    for (std::size_t i = 0; i < n.size(); ++i)
        n[i] -= other.n[i];
    return *this;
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
        CodeCounts counts;
        for (CardCode card = 0; card < n; ++card) {
            if (holds(set, card))
                continue;
            const CardSet hand = withCard(set, card);
            const CardSet representative = canonical(hand.cards.data(), 5);
            const std::uint8_t result = results[m_index.colex(representative.cards.data(), 5)];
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
                const CardSet larger = withCard(set, card);
                const CardSet representative = canonical(larger.cards.data(), size + 1);
                sum += m_counts[m_index.index(representative.cards.data(), size + 1)];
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
            for (const auto& permutation : allPermutations()) {
                const CardSet image = renamed(set, permutation);
                m_counts[m_index.index(image.cards.data(), size)] = counts;
            }
        });
    }
}

std::int64_t DrawTable::drawCount(int held) const
{
    return m_index.binomial(deckSize() - 5, 5 - held);
}

std::array<CodeCounts, 32> DrawTable::holdCounts(const Hand& dealt) const
{
    // Slots in ascending order of their cards, for the subset indexes.
    std::array<int, 5> slotOf = {0, 1, 2, 3, 4};
    std::sort(slotOf.begin(), slotOf.end(), [&](int a, int b) { return dealt[a] < dealt[b]; });

    // g[mask] = the hands containing the held cards of `mask` (bits by slot), whatever
    // else they contain.
    std::array<CodeCounts, 32> g;
    std::array<std::int64_t, 32> colex{};
    std::array<int, 32> slotMask{};
    for (int mask = 1; mask < 32; ++mask) {
        const int top = 31 - std::countl_zero(static_cast<unsigned>(mask));
        const int rest = mask & ~(1 << top);
        colex[mask] =
            colex[rest] + m_index.binomial(dealt[slotOf[top]], std::popcount(unsigned(mask)));
        slotMask[mask] = slotMask[rest] | (1 << slotOf[top]);
    }
    for (int mask = 0; mask < 31; ++mask) {
        const int size = std::popcount(static_cast<unsigned>(mask));
        g[slotMask[mask]] = m_counts[m_index.offset(size) + colex[mask]];
    }
    const std::uint8_t result = packedResult(m_evaluate(dealt));
    g[31] = CodeCounts{};
    ++g[31].n[result & ~kTreasureBit];
    if (result & kTreasureBit)
        ++g[31].n[CodeCounts::kTreasure];

    // Take out, discard by discard, the hands that contain a discarded card.
    for (int bit = 1; bit < 32; bit <<= 1) {
        for (int mask = 0; mask < 32; ++mask) {
            if (!(mask & bit))
                g[mask] -= g[mask | bit];
        }
    }
    return g;
}
