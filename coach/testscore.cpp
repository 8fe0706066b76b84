/*
 * Passes judged hands on to the figures and works out cost and grade from them at each call,
 * storing neither.
 */
#include "coach/testscore.h"

#include "coach/testgrade.h"

#include <algorithm>

void TestScore::add(const JudgedHand& hand)
{
    figures.add(hand);
}

double TestScore::costPerHand() const
{
    // 0.25 bets over 25 hands make 0.01, a B.
    return figures.hands > 0 ? figures.costBets / static_cast<double>(figures.hands) : 0.0;
}

QString TestScore::grade() const
{
    return TestGrade::of(costPerHand());
}

bool TestScore::isLength(std::int64_t hands)
{
    return std::find(kLengths.begin(), kLengths.end(), hands) != kLengths.end();
}
