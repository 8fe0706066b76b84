#pragma once

#include "app/money.h"
#include "cards/card.h"

// How a played hold compares with the best one.
enum class Verdict
{
    BestPlay,    // the best hold itself
    EqualToBest, // another hold of the same value
    Mistake,     // a hold worth less
};

// One played hand as the coach judged it. Values are expected returns in bets.
struct JudgedHand
{
    // Two holds whose values differ by no more than this are worth the same.
    static constexpr double kTie = 1e-9;

    Hand dealt{};
    int playedSlots = 0; // bit i: slot i held; standing holds all five
    int bestSlots = 0;
    double playedBets = 0;
    double bestBets = 0;
    Money bet;
    Verdict verdict = Verdict::BestPlay;

    // What the mistake gave away; nothing unless it is one.
    double costBets() const { return verdict == Verdict::Mistake ? bestBets - playedBets : 0.0; }
    Money cost() const { return atBet(costBets(), bet); }

    // An amount in bets at a bet, to the cent.
    static Money atBet(double bets, Money bet);
};
