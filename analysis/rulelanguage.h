#pragma once

#include "analysis/strategy.h"
#include "analysis/strategygame.h"
#include "analysis/strategymatcher.h"

#include <QHash>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// The language of a game's strategies: every rule of its vocabulary that some deal fits,
// with how many deals it fits (a walk over every deal, made once per game for the
// process). A strategy is read in it; and any hold of a dealt hand is named in it by its
// shape, the most specific rule that picks it, whether or not a strategy has that rule.
class RuleLanguage
{
public:
    static const RuleLanguage& of(const StrategyGame& game);

    // The rules, in the vocabulary's order, "Discard everything" last.
    const std::vector<StrategyRule>& rules() const { return m_rules; }
    // The deals of the whole deck (2,598,960, or 2,869,685 with the joker) that a rule fits.
    std::int64_t dealsFitting(const StrategyRule& rule) const;
    // Whether the rule is one of the vocabulary that fits no deal at all.
    bool fitsNoDeal(const StrategyRule& rule) const;

    // The shape of a hold: of the rules that pick it (or a mirror image of it, as
    // StrategyMatcher::rulesOfHolds), the one that fits the fewest deals, ties going to the
    // vocabulary's order; none where no rule picks it.
    std::optional<StrategyRule> shapeOf(const Hand& dealt, int heldSlots) const;
    // The shapes of every hold at once, as ids: the rules of a matcher whose strategy is
    // shapeRules(), so that the lowest id of some holds (StrategyMatcher::firstRuleOf) is
    // the most specific of their shapes.
    const StrategyMatcher& shapes() const { return *m_shapes; }
    // The rules by their ids as shapes: the fewest deals first.
    const std::vector<StrategyRule>& shapeRules() const { return m_byShape.rules; }

private:
    explicit RuleLanguage(const StrategyGame& game);

    std::vector<StrategyRule> m_rules;
    QHash<std::uint64_t, std::int64_t> m_deals; // by key, every rule of the vocabulary
    Strategy m_byShape;                         // the rules, fewest deals first
    std::unique_ptr<StrategyMatcher> m_shapes;
};
