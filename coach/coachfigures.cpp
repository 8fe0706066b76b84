/*
 * Adds up judged hands and money, and derives means and shares from the sums when asked. The
 * hands' values come in through add and the money through addPlay, so actualReturn does not depend
 * on the hands counted. Each addition stops at a largest value instead of running over.
 */
#include "coach/coachfigures.h"

#include "coach/judgedhand.h"

#include <algorithm>
#include <limits>

void CoachFigures::add(const JudgedHand& hand)
{
    hands = saturated(hands, 1, kLargestCount);
    // A round of 5 adds 1 to hands and 4 here.
    otherHands = saturated(otherHands, hand.hands - 1, kLargestCount);
    if (hand.verdict == Verdict::Mistake) {
        // Never more mistakes than hands, even at the top.
        mistakes = std::min(saturated(mistakes, 1, kLargestCount), hands);
        costBets = saturated(costBets, hand.costBets());
        cost = Money::fromCents(saturated(cost.cents(), hand.cost().cents(), Money::kMaxCents));
    }
    playedBets = saturated(playedBets, hand.playedBets);
    bestBets = saturated(bestBets, hand.bestBets);
}

void CoachFigures::addPlay(Money wager, Money pay)
{
    wagered = Money::fromCents(saturated(wagered.cents(), wager.cents(), Money::kMaxCents));
    paid = Money::fromCents(saturated(paid.cents(), pay.cents(), Money::kMaxCents));
}

double CoachFigures::actualReturn() const
{
    if (wagered <= Money())
        return 0.0;
    return static_cast<double>(paid.cents()) / static_cast<double>(wagered.cents());
}

double CoachFigures::playedReturn() const
{
    return hands > 0 ? playedBets / static_cast<double>(hands) : 0.0;
}

double CoachFigures::accuracy() const
{
    // 20 hands with 3 mistakes give 17 / 20 = 0.85; mistakes held at or below hands keep this from
    // going negative.
    return hands > 0 ? static_cast<double>(hands - mistakes) / static_cast<double>(hands) : 0.0;
}

double CoachFigures::bestReturn() const
{
    return hands > 0 ? bestBets / static_cast<double>(hands) : 0.0;
}

std::int64_t CoachFigures::saturated(std::int64_t sum, std::int64_t more, std::int64_t largest)
{
    // Both within [0, largest], far from the ends of int64.
    return std::min(sum + more, largest);
}

double CoachFigures::saturated(double sum, double more)
{
    // A sum beyond the range of double is infinity, which min turns back into the largest finite
    // value.
    return std::min(sum + more, std::numeric_limits<double>::max());
}
