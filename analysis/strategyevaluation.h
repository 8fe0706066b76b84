#pragma once

#include "analysis/strategy.h"
#include "analysis/strategydeals.h"
#include "analysis/strategygame.h"

#include <array>
#include <vector>

// The exact return of a strategy over every deal, beside the best play, and what each of
// its rules costs: sums of whole numbers, the same for any number of workers.
class StrategyEvaluation
{
public:
    StrategyEvaluation(const StrategyDeals& deals, const StrategyGame& game,
                       const Strategy& strategy, int workers = 1);

    double returnToPlayer() const { return m_deals.returnOf(m_total); }
    double optimalReturn() const { return m_deals.returnOf(m_optimal); }

    struct RuleFigures
    {
        std::int64_t decides = 0; // the deals it decides
        Wide cost = 0;            // what they give away against the best play, summed
        // By the wild cards a deal holds (0 to 4): the suit class of the most deals with so
        // many that it decides (of as many, the first), -1 where it decides none.
        std::array<int, 5> examples = {-1, -1, -1, -1, -1};
    };
    const std::vector<RuleFigures>& rules() const { return m_rules; }
    // The probability that rule `rule` decides a deal, and its cost in return per bet.
    double decides(int rule) const;
    double cost(int rule) const;

    // The suit classes where the strategy costs the most in all, most first.
    struct Costly
    {
        int deal = 0; // index into the deals
        int rule = 0;
        int held = 0;
        Wide cost = 0; // orbit * (best - held)
    };
    static constexpr int kCostliest = 10;
    const std::vector<Costly>& costliest() const { return m_costliest; }
    // A cost as a return per bet (a class's cost per deal: divide by its orbit).
    double returnOf(Wide sum) const { return m_deals.returnOf(sum); }

private:
    const StrategyDeals& m_deals;
    std::vector<RuleFigures> m_rules;
    Wide m_total = 0;
    Wide m_optimal = 0;
    std::vector<Costly> m_costliest;
};
