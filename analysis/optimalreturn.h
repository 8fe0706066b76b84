#pragma once

#include "analysis/classpays.h"
#include "analysis/drawtable.h"
#include "analysis/payscale.h"

#include <array>
#include <cstdint>
#include <vector>

// The return to player when every deal is played by its best hold (HoldAnalysis), over
// every deal of the deck: one deal per suit orbit, weighted by the orbit's size. The sums
// are exact whole numbers until the figures are read, so any number of workers gives the
// same figures to the last digit.
class OptimalReturn
{
public:
    OptimalReturn(const DrawTable& table, const PayScale& pays, int workers = 1);

    std::int64_t deals() const { return m_deals; }                 // C(deck, 5)
    std::int64_t distinctDeals() const { return m_distinctDeals; } // up to the suits
    // The expected return per bet, in bets (0.99 for 99%).
    double returnToPlayer() const;
    // The variance of one hand's pay, in bets squared, and its square root.
    double variance() const;
    double standardDeviation() const;
    // Where several hands are dealt the same cards, each drawing from its own copy of the
    // rest of the deck: the covariance of the pays of two of them, in bets squared. Given
    // the deal the hands are independent, so it is the variance over the deals of the best
    // hold's value v: the mean of v^2 less the square of the return.
    double covariance() const;
    // The variance of the total pay of a round of `hands` such hands, in bets squared:
    // hands * variance() + hands * (hands - 1) * covariance().
    double roundVariance(int hands) const;
    // Probability that the final hand pays anything (a Treasure Hunt included).
    double hitFrequency() const;
    // Probability of a final hand of `code` (0 to 10).
    double probability(int code) const;
    // What hands of `code` add to the return, in bets.
    double contribution(int code) const;
    // Probability that the final hand earns the Treasure Hunt, and its expected bonus.
    double treasureProbability() const;
    double treasureContribution() const;

    // The final hands under the best play by result class: their pay in thousandths of
    // the bet (without the chest) and how likely they are.
    struct FinalHand
    {
        ResultClass result;
        std::int64_t pay = 0;
        long double probability = 0;
    };
    std::vector<FinalHand> finalHands() const;

private:
    // Sum over deals and their draws of weight(class), per deal.
    long double perDeal(const std::array<Wide, ClassCounts::kLanes>& weight) const;
    template <typename Weight> long double perDealOf(Weight weight) const;
    // The mean pay of a hand in bets, the chest included.
    long double meanPay() const;

    std::vector<ResultClass> m_classes;
    PayScale m_pays;
    ClassPays m_classPays;
    std::int64_t m_deals = 0;
    std::int64_t m_distinctDeals = 0;
    std::array<std::int64_t, 6> m_drawCount{}; // by cards drawn
    // By number of cards drawn and class: sum over deals of orbit size * final hands.
    std::array<std::array<std::int64_t, ClassCounts::kLanes>, 6> m_totals{};
    // By number of cards drawn: sum over deals of orbit size * the best hold's value
    // squared (its total pay over the draws, in thousandths).
    std::array<Wide, 6> m_valueSquares{};
};
