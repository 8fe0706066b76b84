#pragma once

#include "cards/card.h"

// Calls `visit(hand)` for every five-card deal of the first `deckSize` codes, each set of
// five cards once, its codes in ascending order.
template <typename Visit> void forEachDeal(int deckSize, Visit&& visit)
{
    Hand hand{};
    for (hand[0] = 0; hand[0] < deckSize; ++hand[0])
        for (hand[1] = hand[0] + 1; hand[1] < deckSize; ++hand[1])
            for (hand[2] = hand[1] + 1; hand[2] < deckSize; ++hand[2])
                for (hand[3] = hand[2] + 1; hand[3] < deckSize; ++hand[3])
                    for (hand[4] = hand[3] + 1; hand[4] < deckSize; ++hand[4])
                        visit(static_cast<const Hand&>(hand));
}
