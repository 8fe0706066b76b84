#pragma once

#include "cards/card.h"

#include <array>
#include <functional>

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
    void add(CardCode card);
    // Suits ordered by descending mask: the masks of the orbit's canonical set.
    void sortSuits();
    // The cards in ascending order (suit by suit, the joker last).
    CardSet cards() const;
};

namespace SuitSymmetry {

// The canonical set of the orbit of `cards` (any order, distinct codes).
CardSet canonical(const CardCode* cards, int size);

// Every canonical set of `size` cards (0 to 5) of a deck of 52 or 53 cards, with the
// number of sets in its orbit.
void forEachCanonical(int deckSize, int size,
                      const std::function<void(const CardSet& set, int orbitSize)>& visit);

// The image of an ascending set when suit s becomes suit permutation[s], ascending again.
CardSet renamed(const CardSet& set, const std::array<int, 4>& permutation);

// The 24 renamings of the suits.
const std::array<std::array<int, 4>, 24>& allPermutations();

} // namespace SuitSymmetry
