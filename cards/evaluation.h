#pragma once

#include "cards/card.h"
#include "cards/handresult.h"

// The three hand evaluations. Each takes five distinct codes of its game's deck and
// classifies them; none touches the hand.

// Jacks or Better: 9 Royal Flush ... 1 a pair of Jacks or better.
HandResult evaluateWithoutWilds(const Hand& hand);

// Joker Wild and Treasure Trips: 9 Five of a Kind ... 1 Two Pair (Joker Wild: or a pair
// of Aces). Treasure Trips counts the 3s for the Treasure Hunt.
enum class JokerGame
{
    JokerWild,
    TreasureTrips
};
HandResult evaluateWithJoker(const Hand& hand, JokerGame game);

// Deuces Wild: 10 Natural Royal Flush ... 1 Three of a Kind.
HandResult evaluateWithDeuces(const Hand& hand);
