#pragma once

#include "analysis/drawtable.h"
#include "analysis/payscale.h"

#include <array>
#include <cstdint>
#include <vector>

// The return to player when every deal is played by its best hold (HoldAnalysis), over
// every deal of the deck: one deal per suit orbit, weighted by the orbit's size. The sums
// are exact whole numbers until the figures are read.
class OptimalReturn
{
public:
    OptimalReturn(const DrawTable& table, const PayScale& pays);

    std::int64_t deals() const { return m_deals; }                 // C(deck, 5)
    std::int64_t distinctDeals() const { return m_distinctDeals; } // up to the suits
    // The expected return per bet, in bets (0.99 for 99%).
    double returnToPlayer() const;
    // Probability of a final hand of `code` (0 to 10).
    double probability(int code) const;
    // What hands of `code` add to the return, in bets.
    double contribution(int code) const;
    // Probability that the final hand earns the Treasure Hunt, and its expected bonus.
    double treasureProbability() const;
    double treasureContribution() const;

private:
    // Sum over deals and their draws of weight(slot), per deal.
    long double perDeal(int slot, std::int64_t weight) const;

    PayScale m_pays;
    std::int64_t m_deals = 0;
    std::int64_t m_distinctDeals = 0;
    std::array<std::int64_t, 6> m_drawCount{}; // by cards drawn
    // By number of cards drawn and code slot: sum over deals of orbit size * final hands.
    std::array<std::array<std::int64_t, 12>, 6> m_totals{};
};
