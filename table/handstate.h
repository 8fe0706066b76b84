#pragma once

#include "app/money.h"
#include "cards/handresult.h"

// What one hand leaves behind on its table: the evaluation and the bonuses. The table owns
// it and clears it at every deal, so nothing of an earlier hand reaches the next payout.
struct HandState
{
    // The factor Double Up handed back, while its payout runs; 0 at every other payout.
    int gDoubleFactor = 0;
    bool gTreasureHand = false; // Treasure Trips: the final hand earns the Treasure Hunt
    Money gBonus;               // the bonus the Treasure Hunt handed back
    int gHandRank = kNoWin;     // result code of the hand's evaluation

    // The details of the evaluation that the announcements need.
    int gPairRank = -1;       // Jacks or Better: rank index of the paying pair
    bool gPairOfAces = false; // Joker Wild: two Aces, or an Ace and the joker
    int gFourRank = -1;       // the bonus poker family: rank index of a four of a kind
    int gKickerRank = -1;     // and of its kicker
};
