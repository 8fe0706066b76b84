#pragma once

#include "app/sharedstate.h"
#include "support/stackedrandom.h"

#include <vector>

// Stacks the cards that a table's next DrawDeal press takes: codes 0 to 4 for a deal that
// the credit allows, 5 to 9 for the draw, and nothing for a refused deal or Take Score.
inline void stackNextDrawDeal(StackedRandom& random, const SharedState& state, int deckSize)
{
    if (state.gDrawPhase == DrawPhase::Ready && state.gCredit >= state.gBet)
        random.pushCodes({0, 1, 2, 3, 4}, deckSize);
    else if (state.gDrawPhase == DrawPhase::Dealt)
        random.pushCodes({5, 6, 7, 8, 9}, deckSize);
}

// Stacks the five cards of a deal, in slot order.
inline void stackDeal(StackedRandom& random, int deckSize, const Hand& cards)
{
    for (int code : cards)
        random.push(StackedRandom::forCode(code, deckSize));
}

// Stacks the candidates of one hand's draw: the cards `drawn` for the slots not held, in slot
// order, and `dropped` for each held slot, whose candidate the draw takes and puts back (a
// card neither dealt nor drawn in that hand).
inline void stackDraw(StackedRandom& random, int deckSize, const HoldFlags& held,
                      const std::vector<int>& drawn, int dropped)
{
    auto next = drawn.begin();
    for (bool slotHeld : held) {
        if (!slotHeld && next == drawn.end())
            qFatal("stackDraw: fewer cards drawn than slots not held");
        random.push(StackedRandom::forCode(slotHeld ? dropped : *next++, deckSize));
    }
}
