#pragma once

#include "app/money.h"
#include "cards/card.h"
#include "cards/handresult.h"

// One hand of a round at a table that plays several: its final cards, their evaluation and
// what the paytable paid for them at the bet.
struct PlayedHand
{
    Hand cards{};
    HandResult result{};
    Money win;
};
