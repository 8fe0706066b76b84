#pragma once

#include "analysis/wide.h"
#include "cards/card.h"

#include <array>
#include <cstdint>
#include <stop_token>
#include <vector>

class DrawTable;
struct PayScale;

// Every deal of a game's deck up to the order of the suits, each with the number of deals
// it stands for and the exact value of each of its 32 holds, on one scale for holds of any
// size, so that the return of any play is a sum of whole numbers.
class StrategyDeals
{
public:
    // `workers` threads share the work; the deals come in the same order for any number.
    // Once `stop` is requested the work ends early, some deals missing: whoever asked for
    // the stop uses none of it.
    StrategyDeals(const DrawTable& table, const PayScale& pays, int workers = 1,
                  std::stop_token stop = {});

    struct Deal
    {
        Hand cards{}; // the canonical set, ascending: a slot mask is a mask of positions
        int orbit = 0;
        int best = 0;                         // the best hold, as BestPlay plays it
        std::array<std::int64_t, 32> value{}; // by slot mask, on the common scale
    };
    const std::vector<Deal>& deals() const { return m_deals; }
    std::int64_t dealCount() const { return m_dealCount; } // every deal, C(deck, 5)

    // A sum over deals of orbit * value, as a return per bet (1 for 100%).
    double returnOf(Wide sum) const;

private:
    std::vector<Deal> m_deals;
    std::int64_t m_dealCount = 0;
    std::int64_t m_scale = 0; // one bet's expected return, on the common scale
};
