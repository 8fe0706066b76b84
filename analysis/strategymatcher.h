#pragma once

#include "analysis/handpatterns.h"
#include "analysis/strategy.h"
#include "analysis/strategygame.h"

#include <QHash>

// Which rule of a strategy decides a dealt hand, and the hold it gives.
class StrategyMatcher
{
public:
    StrategyMatcher(const StrategyGame& game, const Strategy& strategy);

    struct Decision
    {
        int rule = 0; // index into the strategy's rules
        int held = 0; // slot mask
    };
    // A hand in any order. The hold is found on the hand's canonical set (SuitSymmetry), so
    // that every deal of one suit class is played alike, and carried back to its slots.
    Decision decide(const Hand& dealt) const;
    // A canonical set, ascending.
    Decision decideCanonical(const Hand& canonical) const;

private:
    StrategyGame m_game;
    QHash<std::uint64_t, int> m_ruleOf;
    int m_last = 0;
};
