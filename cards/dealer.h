#pragma once

#include "cards/card.h"

class RandomSource;

// Deals a new hand (isDraw false) or draws for the slots not held (isDraw true) from the
// first `deckSize` codes. Every slot, held or not, takes candidates floor(r * deckSize)
// until one not yet dealt in this hand turns up; a held slot drops its candidate. So
// neither held nor discarded cards come back. A draw clears all holds afterwards.
void DealCards(bool isDraw, int deckSize, RandomSource& random, Hand& hand, DealtFlags& dealt,
               HoldFlags& held);
