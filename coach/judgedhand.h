#pragma once

#include "analysis/holdanalysis.h"
#include "app/money.h"
#include "cards/card.h"

#include <QString>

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
    static constexpr double kTie = HoldAnalysis::kSameValue;

    Hand dealt{};
    int playedSlots = 0; // bit i: slot i held; standing holds all five
    int bestSlots = 0;
    double playedBets = 0;
    double bestBets = 0;
    Money bet; // of each hand
    // The hands of the round that the hold played, each at `bet`: the hold's value is that
    // of every hand alike, and the cost in money that of them all.
    int hands = 1;
    Verdict verdict = Verdict::BestPlay;

    // The rules of the strategy card the coach follows, once it has one: "rule 9, Four to
    // a Flush" or "no rule", and their numbers (-1 for none).
    bool ruled = false;
    int bestRule = -1;
    int playedRule = -1;
    QString bestRuleText;
    QString playedRuleText;
    // The card's own hold where it is worth less than the best, with its rule; else -1.
    int tierSlots = -1;
    double tierBets = 0;
    QString tierRuleText;
    QString tierName; // "intermediate"

    // What the mistake gave away, in bets of one hand and in money over the round's hands;
    // nothing unless it is one.
    double costBets() const { return verdict == Verdict::Mistake ? bestBets - playedBets : 0.0; }
    Money cost() const { return atBet(costBets(), bet, hands); }

    // An amount in bets of each of `hands` hands at a bet, over them all, to the cent.
    static Money atBet(double bets, Money bet, int hands = 1);
};
