#include "coach/coachfigures.h"

#include "coach/judgedhand.h"

void CoachFigures::add(const JudgedHand& hand)
{
    ++hands;
    if (hand.verdict == Verdict::Mistake) {
        ++mistakes;
        costBets += hand.costBets();
        cost += hand.cost();
    }
    playedBets += hand.playedBets;
    bestBets += hand.bestBets;
}

double CoachFigures::playedReturn() const
{
    return hands > 0 ? playedBets / static_cast<double>(hands) : 0.0;
}

double CoachFigures::bestReturn() const
{
    return hands > 0 ? bestBets / static_cast<double>(hands) : 0.0;
}
