#pragma once

#include "analysis/workers.h"
#include "cards/card.h"

#include <array>
#include <bit>
#include <functional>
#include <vector>

// The four suits are interchangeable in every game: renaming them (the deuces of all four
// suits are wild alike, and the joker has no suit) never changes a hand's class. So a set
// of cards can stand for its whole orbit under the 24 renamings, counted with the orbit's
// size. The representative ("canonical" set) gives suit 0 the largest rank mask, suit 1
// the next and so on, comparing the masks as 13-bit numbers.
struct CardSet
{
    std::array<CardCode, 5> cards{}; // ascending
    int size = 0;
};

// A set of cards as the ranks it holds in each suit, and the joker.
struct SuitMasks
{
    std::array<unsigned, 4> ranks{}; // bit r: the card of rank r in that suit
    bool joker = false;

    static SuitMasks of(const CardCode* cards, int size);
    void add(CardCode card)
    {
        if (card == Card::kJoker)
            joker = true;
        else
            ranks[Card::suitOf(card)] |= 1u << Card::rankOf(card);
    }
    // Suits ordered by descending mask: the masks of the orbit's canonical set.
    void sortSuits()
    {
        // A sorting network for four.
        orderPair(ranks[0], ranks[1]);
        orderPair(ranks[2], ranks[3]);
        orderPair(ranks[0], ranks[2]);
        orderPair(ranks[1], ranks[3]);
        orderPair(ranks[1], ranks[2]);
    }
    // The cards in ascending order (suit by suit, the joker last).
    CardSet cards() const;

private:
    static void orderPair(unsigned& high, unsigned& low)
    {
        const unsigned a = high;
        const unsigned b = low;
        high = a < b ? b : a;
        low = a < b ? a : b;
    }
};

namespace SuitSymmetry {

// The canonical set of the orbit of `cards` (any order, distinct codes).
CardSet canonical(const CardCode* cards, int size);

// The canonical sets of one size split into roots, one per rank mask of suit 0 and per
// presence of the joker, so that workers can share them out.
struct Root
{
    unsigned firstMask = 0;
    bool joker = false;
};
// The roots of the sets of `size` cards (0 to 5) of a deck of 52 or 53 cards, in the order
// in which forEachCanonical visits them.
std::vector<Root> roots(int deckSize, int size);

// The rank masks of at most five ranks, by number of ranks, each list ascending.
const std::array<std::vector<unsigned>, 6>& rankMasksByCount();

// 24 divided by the number of renamings that fix descending masks (those that swap
// equal masks).
inline int orbitSize(const std::array<unsigned, 4>& descending)
{
    int fixing = 1;
    int run = 1;
    for (int suit = 1; suit < 4; ++suit) {
        run = descending[suit] == descending[suit - 1] ? run + 1 : 1;
        fixing *= run;
    }
    return 24 / fixing;
}

namespace detail {

// Suits `suit` to 3 take masks not above `bound` holding `remaining` ranks in all; `set`
// holds the cards of the suits before, so that each set is written out card by card only
// where it differs from the one before.
template <typename Visit>
void generate(int suit, int remaining, unsigned bound, SuitMasks& masks, CardSet& set, Visit& visit,
              const std::array<std::vector<unsigned>, 6>& lists)
{
    const int size = set.size;
    if (suit == 3) {
        for (unsigned mask : lists[remaining]) {
            if (mask > bound)
                break;
            masks.ranks[3] = mask;
            CardSet full = set;
            int n = size;
            for (unsigned rest = mask; rest != 0; rest &= rest - 1)
                full.cards[static_cast<std::size_t>(n++)] = Card::codeOf(std::countr_zero(rest), 3);
            if (masks.joker)
                full.cards[static_cast<std::size_t>(n++)] = Card::kJoker;
            for (int i = n; i < 5; ++i)
                full.cards[static_cast<std::size_t>(i)] = 0;
            full.size = n;
            visit(full, orbitSize(masks.ranks));
        }
        return;
    }
    for (int count = 0; count <= remaining; ++count) {
        for (unsigned mask : lists[count]) {
            if (mask > bound)
                break;
            masks.ranks[suit] = mask;
            int n = size;
            for (unsigned rest = mask; rest != 0; rest &= rest - 1)
                set.cards[static_cast<std::size_t>(n++)] =
                    Card::codeOf(std::countr_zero(rest), suit);
            set.size = n;
            generate(suit + 1, remaining - count, mask, masks, set, visit, lists);
        }
    }
    set.size = size;
}

} // namespace detail

// Every canonical set of `size` cards under one root, with the size of its orbit:
// visit(const CardSet&, int orbitSize).
template <typename Visit> void forEachCanonicalOfRoot(int size, const Root& root, Visit&& visit)
{
    SuitMasks masks;
    masks.joker = root.joker;
    masks.ranks[0] = root.firstMask;
    const int rest = size - (root.joker ? 1 : 0) - std::popcount(root.firstMask);
    CardSet set;
    for (unsigned ranks = root.firstMask; ranks != 0; ranks &= ranks - 1)
        set.cards[static_cast<std::size_t>(set.size++)] = Card::codeOf(std::countr_zero(ranks), 0);
    detail::generate(1, rest, root.firstMask, masks, set, visit, rankMasksByCount());
}

// The same over every root, the roots handed out to `workers` threads as each asks for
// one: visit(const CardSet&, int orbitSize, int worker), on the worker's thread.
template <typename Visit>
void forEachCanonicalShared(int deckSize, int size, int workers, Visit visit)
{
    const std::vector<Root> roots = SuitSymmetry::roots(deckSize, size);
    JobQueue jobs(static_cast<int>(roots.size()));
    Workers::run(workers, [&](int worker) {
        int job = 0;
        while (jobs.take(job)) {
            forEachCanonicalOfRoot(size, roots[job], [&](const CardSet& set, int orbit) {
                visit(set, orbit, worker);
            });
        }
    });
}

// Every canonical set of `size` cards (0 to 5) of a deck of 52 or 53 cards, with the
// number of sets in its orbit.
void forEachCanonical(int deckSize, int size,
                      const std::function<void(const CardSet& set, int orbitSize)>& visit);

// The image of an ascending set when suit s becomes suit permutation[s], ascending again.
CardSet renamed(const CardSet& set, const std::array<int, 4>& permutation);

// The 24 renamings of the suits.
const std::array<std::array<int, 4>, 24>& allPermutations();

} // namespace SuitSymmetry
