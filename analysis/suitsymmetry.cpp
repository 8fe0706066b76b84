/*
 * Reduces sets of cards to one representative under renaming of suits, and lists the starting
 * points for visiting all representatives. Cards are turned into one rank mask per suit, the masks
 * are sorted or moved, and writing them back suit by suit gives ascending cards again. The tables
 * are built on first use and then shared, which the language makes safe between threads.
 */
#include "analysis/suitsymmetry.h"

#include <algorithm>

namespace {

constexpr unsigned kAllRanks = (1u << 13) - 1;

} // namespace

SuitMasks SuitMasks::of(const CardCode* cards, int size)
{
    SuitMasks masks;
    for (int i = 0; i < size; ++i)
        masks.add(cards[i]);
    return masks;
}

CardSet SuitMasks::cards() const
{
    // Counted in a local: a count in the set itself would be written back with every card.
    CardSet set;
    int size = 0;
    for (int suit = 0; suit < 4; ++suit) {
        for (unsigned rest = ranks[suit]; rest != 0; rest &= rest - 1)
            set.cards[static_cast<std::size_t>(size++)] =
                Card::codeOf(std::countr_zero(rest), suit);
    }
    if (joker)
        set.cards[static_cast<std::size_t>(size++)] = Card::kJoker;
    set.size = size;
    return set;
}

namespace SuitSymmetry {

const std::array<std::vector<unsigned>, 6>& rankMasksByCount()
{
    static const std::array<std::vector<unsigned>, 6> lists = [] {
        std::array<std::vector<unsigned>, 6> result;
        // Counting upwards keeps each list ascending, which generate needs: it stops at the first
        // mask above its bound.
        for (unsigned mask = 0; mask <= kAllRanks; ++mask) {
            const int count = std::popcount(mask);
            if (count <= 5)
                result[count].push_back(mask);
        }
        return result;
    }();
    return lists;
}

// A King in suit 1 (mask 4096) beats an Ace and Two in suit 0 (mask 3), so the King moves to suit
// 0.
CardSet canonical(const CardCode* cards, int size)
{
    SuitMasks masks = SuitMasks::of(cards, size);
    masks.sortSuits();
    return masks.cards();
}

std::vector<Root> roots(int deckSize, int size)
{
    std::vector<Root> result;
    const auto addRoots = [&](int cards, bool joker) {
        // Some roots yield no set: an empty first mask forces the other suits to be empty too.
        for (int count = 0; count <= cards; ++count) {
            for (unsigned mask : rankMasksByCount()[count])
                result.push_back({mask, joker});
        }
    };
    addRoots(size, false);
    // The joker takes one of the cards, so an empty set has no such roots.
    if (deckSize == 53 && size > 0)
        addRoots(size - 1, true);
    return result;
}

void forEachCanonical(int deckSize, int size,
                      const std::function<void(const CardSet& set, int orbitSize)>& visit)
{
    for (const Root& root : roots(deckSize, size))
        forEachCanonicalOfRoot(size, root, visit);
}

CardSet renamed(const CardSet& set, const std::array<int, 4>& permutation)
{
    const SuitMasks masks = SuitMasks::of(set.cards.data(), set.size);
    SuitMasks image;
    image.joker = masks.joker;
    // Each suit needs its own target, or one mask would overwrite another.
    for (int suit = 0; suit < 4; ++suit)
        image.ranks[permutation[suit]] = masks.ranks[suit];
    return image.cards();
}

const std::array<std::array<int, 4>, 24>& allPermutations()
{
    static const std::array<std::array<int, 4>, 24> permutations = [] {
        std::array<std::array<int, 4>, 24> result{};
        std::array<int, 4> permutation = {0, 1, 2, 3};
        int i = 0;
        // Starting from sorted order is what makes the loop reach all 24.
        do {
            result[i++] = permutation;
        } while (std::next_permutation(permutation.begin(), permutation.end()));
        return result;
    }();
    return permutations;
}

} // namespace SuitSymmetry
