#include "cards/dealer.h"

#include "cards/randomsource.h"

#include <algorithm>
#include <cmath>

void DealCards(bool isDraw, int deckSize, RandomSource& random, Hand& hand, DealtFlags& dealt,
               HoldFlags& held)
{
    if (!isDraw)
        std::fill_n(dealt.begin(), deckSize, false);

    for (int slot = 0; slot < 5; ++slot) {
        CardCode candidate = 0;
        do {
            // min() guards against a source that ever hands out 1.0 itself.
            candidate = std::min(static_cast<int>(std::floor(random.nextUniform() * deckSize)),
                                 deckSize - 1);
        } while (dealt[candidate]);
        if (!held[slot]) {
            hand[slot] = candidate;
            dealt[candidate] = true;
        }
    }

    if (isDraw)
        held.fill(false);
}
