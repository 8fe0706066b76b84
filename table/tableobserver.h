#pragma once

#include "app/money.h"
#include "cards/card.h"
#include "cards/handresult.h"
#include "table/playedhand.h"

#include <vector>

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
    // A round of more than one hand (GameTable::handCount, fixed at the deal, where
    // `dealt` took one bet of each) was paid, after `played` told of its first hand: every
    // hand's final cards, evaluation and win, the table's own hand first, and `total`, the
    // sum of the wins, which went into the credit and the Win box. Rounds of one hand are
    // told by `played` alone. A watcher that needs no more than the first hand keeps this
    // default.
    virtual void roundPlayed(const std::vector<PlayedHand>& hands, Money total)
    {
        (void)hands;
        (void)total;
    }

    // Asked before a draw plays `held`, or a stand all five: false stops the play, and the
    // table stays exactly as it was, dealing nothing, until the player answers the stop
    // (WatchedTable::answerStop, Escape or Enter at the table, or a click on a card). A
    // watcher that only listens keeps this default.
    virtual bool mayPlay(const HoldFlags& held)
    {
        (void)held;
        return true;
    }
    // The stopped play goes on (`played`, told then as usual) or is taken back, so that the
    // player chooses again.
    virtual void stopAnswered(bool played) { (void)played; }
};
