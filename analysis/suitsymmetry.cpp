#include "analysis/suitsymmetry.h"

#include <algorithm>
#include <bit>
#include <vector>

namespace {

constexpr unsigned kAllRanks = (1u << 13) - 1;

using Masks = std::array<unsigned, 4>;

// The rank masks with at most five ranks, by number of ranks, ascending.
const std::array<std::vector<unsigned>, 6>& masksByCount()
{
    static const std::array<std::vector<unsigned>, 6> lists = [] {
        std::array<std::vector<unsigned>, 6> result;
        for (unsigned mask = 0; mask <= kAllRanks; ++mask) {
            const int count = std::popcount(mask);
            if (count <= 5)
                result[count].push_back(mask);
        }
        return result;
    }();
    return lists;
}

void appendCards(const Masks& masks, CardSet& set)
{
    for (int suit = 0; suit < 4; ++suit) {
        for (unsigned rest = masks[suit]; rest != 0; rest &= rest - 1)
            set.cards[set.size++] = Card::codeOf(std::countr_zero(rest), suit);
    }
}

// 24 divided by the renamings that fix the masks (those that swap equal masks).
int orbitSize(const Masks& descending)
{
    int fixing = 1;
    int run = 1;
    for (int suit = 1; suit < 4; ++suit) {
        run = descending[suit] == descending[suit - 1] ? run + 1 : 1;
        fixing *= run;
    }
    return 24 / fixing;
}

// Suits `suit` to 3 take masks not above `bound` holding `remaining` ranks in all.
void generate(int suit, int remaining, unsigned bound, Masks& masks, bool joker,
              const std::function<void(const CardSet&, int)>& visit)
{
    const auto& lists = masksByCount();
    if (suit == 3) {
        for (unsigned mask : lists[remaining]) {
            if (mask > bound)
                break;
            masks[3] = mask;
            CardSet set;
            appendCards(masks, set);
            if (joker)
                set.cards[set.size++] = Card::kJoker;
            visit(set, orbitSize(masks));
        }
        return;
    }
    for (int count = 0; count <= remaining; ++count) {
        for (unsigned mask : lists[count]) {
            if (mask > bound)
                break;
            masks[suit] = mask;
            generate(suit + 1, remaining - count, mask, masks, joker, visit);
        }
    }
}

void orderPair(unsigned& high, unsigned& low)
{
    if (high < low)
        std::swap(high, low);
}

} // namespace

SuitMasks SuitMasks::of(const CardCode* cards, int size)
{
    SuitMasks masks;
    for (int i = 0; i < size; ++i)
        masks.add(cards[i]);
    return masks;
}

void SuitMasks::add(CardCode card)
{
    if (card == Card::kJoker)
        joker = true;
    else
        ranks[Card::suitOf(card)] |= 1u << Card::rankOf(card);
}

void SuitMasks::sortSuits()
{
    // A sorting network for four.
    orderPair(ranks[0], ranks[1]);
    orderPair(ranks[2], ranks[3]);
    orderPair(ranks[0], ranks[2]);
    orderPair(ranks[1], ranks[3]);
    orderPair(ranks[1], ranks[2]);
}

CardSet SuitMasks::cards() const
{
    CardSet set;
    appendCards(ranks, set);
    if (joker)
        set.cards[set.size++] = Card::kJoker;
    return set;
}

namespace SuitSymmetry {

CardSet canonical(const CardCode* cards, int size)
{
    SuitMasks masks = SuitMasks::of(cards, size);
    masks.sortSuits();
    return masks.cards();
}

void forEachCanonical(int deckSize, int size,
                      const std::function<void(const CardSet& set, int orbitSize)>& visit)
{
    Masks masks{};
    generate(0, size, kAllRanks, masks, false, visit);
    if (deckSize == 53 && size > 0)
        generate(0, size - 1, kAllRanks, masks, true, visit);
}

CardSet renamed(const CardSet& set, const std::array<int, 4>& permutation)
{
    const SuitMasks masks = SuitMasks::of(set.cards.data(), set.size);
    SuitMasks image;
    image.joker = masks.joker;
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
        do {
            result[i++] = permutation;
        } while (std::next_permutation(permutation.begin(), permutation.end()));
        return result;
    }();
    return permutations;
}

} // namespace SuitSymmetry
