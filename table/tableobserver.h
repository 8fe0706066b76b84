#pragma once

#include "app/money.h"
#include "cards/card.h"
#include "cards/handresult.h"

// Whoever watches the play on a table (the coach). The table tells it what happened
// after its own state has changed; a watcher only reads, and never acts on the table from
// inside these calls.
class TableObserver
{
public:
    virtual ~TableObserver() = default;
    // Five cards were dealt and `bet` was taken.
    virtual void dealt(const Hand& hand, Money bet) = 0;
    // A card click changed the holds of the dealt hand.
    virtual void holdsChanged(const HoldFlags& held) = 0;
    // The hand was drawn to (`held` as the holds stood) or stood on (all five held): the
    // final hand and its evaluation.
    virtual void played(const HoldFlags& held, const Hand& final, const HandResult& result) = 0;
    // The Treasure Hunt added `bonus` to the hand's win.
    virtual void bonusPaid(Money bonus) = 0;
};
