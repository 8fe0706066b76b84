#pragma once

#include "analysis/strategymatcher.h"

#include <algorithm>

// A hold of `dealt` whose rule is `rule` (StrategyMatcher::rulesOfHolds), the lowest slot
// mask of them; -1 where the rule is no hold's.
inline int holdOfRule(const StrategyMatcher& matcher, const Hand& dealt, int rule)
{
    const StrategyMatcher::HoldRules rules = matcher.rulesOfHolds(dealt);
    const auto found = std::find(rules.begin(), rules.end(), rule);
    return found == rules.end() ? -1 : int(found - rules.begin());
}
