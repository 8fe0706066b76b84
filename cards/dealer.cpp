/*
 * Fills slots by redrawing until a code is undealt, so the dealt flags must survive from deal to
 * draw.
 */
#include "cards/dealer.h"

#include "cards/randomsource.h"

#include <algorithm>

void DealCards(bool isDraw, int deckSize, RandomSource& random, Hand& hand, DealtFlags& dealt,
               HoldFlags& held)
{
    if (!isDraw)
        std::fill_n(dealt.begin(), deckSize, false);

    for (int slot = 0; slot < 5; ++slot) {
        CardCode candidate = 0;
        do {
            candidate = random.nextBelow(deckSize);
        } while (dealt[candidate]);
        // A held slot's candidate stays unmarked, so a later slot may still receive it.
        if (!held[slot]) {
            hand[slot] = candidate;
            dealt[candidate] = true;
        }
    }

    if (isDraw)
        held.fill(false);
}
