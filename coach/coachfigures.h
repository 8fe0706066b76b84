#pragma once

#include "app/money.h"

#include <cstdint>

struct JudgedHand;

// What the coach adds up over a run of hands: a session, or a game's lifetime. The counts
// and sums stop at the largest value the stats file reads back (saturate), so whatever
// is kept can be read again.
struct CoachFigures
{
    // The largest count: whole numbers up to here are held exactly by a double.
    static constexpr std::int64_t kLargestCount = std::int64_t{1} << 53;

    // The hands judged: one deal, one hold and one verdict each, whether the deal played a
    // round of one hand or of several. The figures below count these.
    std::int64_t hands = 0;
    // The hands that those rounds dealt beside the table's own (N - 1 for a round of N);
    // none while every round plays one hand.
    std::int64_t otherHands = 0;
    std::int64_t mistakes = 0;
    double costBets = 0;   // the mistakes' cost, in bets of one hand
    Money cost;            // the same in money over every hand of their rounds, to the cent
    double playedBets = 0; // the played holds' values, added up
    double bestBets = 0;   // the best holds' values, added up
    // What the played hands cost and paid (the paytable's win and the Treasure Hunt's
    // bonus): kept by the lifetime figures, as the session keeps its own.
    Money wagered;
    Money paid;

    void add(const JudgedHand& hand);
    // Every hand played, the other hands of the rounds included.
    std::int64_t allHands() const { return saturated(hands, otherHands, kLargestCount); }
    void addPlay(Money wager, Money pay);
    // The mean value of a played hold and of the best hold, per bet; 0 without hands.
    double playedReturn() const;
    double bestReturn() const;
    // The share of hands without a mistake; 0 without hands.
    double accuracy() const;
    // paid / wagered; 0 before the first wager.
    double actualReturn() const;

    bool operator==(const CoachFigures&) const = default;

    // `sum` + `more`, at most the largest of its kind.
    static std::int64_t saturated(std::int64_t sum, std::int64_t more, std::int64_t largest);
    static double saturated(double sum, double more);
};
