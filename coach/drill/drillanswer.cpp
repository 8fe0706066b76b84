#include "coach/drill/drillanswer.h"

#include "analysis/strategycard.h"
#include "coach/coachtext.h"
#include "coach/drill/drilldeals.h"
#include "coach/judgedhand.h"

DrillAnswer DrillAnswer::judge(const DrillDeals& deals, const Hand& dealt, int playedSlots,
                               double tolerance)
{
    const std::array<HoldChoice, 32> ranking = deals.rank(dealt);
    DrillAnswer answer;
    answer.dealt = dealt;
    answer.playedSlots = playedSlots;
    answer.bestSlots = ranking.front().heldSlots;
    answer.bestBets = ranking.front().expectedReturn();
    for (const HoldChoice& choice : ranking) {
        if (choice.heldSlots == playedSlots)
            answer.playedBets = choice.expectedReturn();
        if (answer.best.size() < std::size_t(kShownHolds))
            answer.best.push_back({choice.heldSlots, choice.expectedReturn()});
    }
    const StrategyMatcher::HoldRules rules = deals.matcher().rulesOfHolds(dealt);
    answer.bestRule = StrategyMatcher::firstRuleOf(rules, HoldAnalysis::bestHolds(ranking));
    answer.playedRule = rules[std::size_t(playedSlots)];
    // Holds of equal value are right whatever the tolerance.
    answer.right = answer.costBets() <= tolerance + JudgedHand::kTie;
    return answer;
}

QString DrillAnswer::verdict(const StrategyCard& card) const
{
    if (right && costBets() > JudgedHand::kTie) {
        return QStringLiteral("Right: %1. Your hold costs %2 bets, within the tolerance.")
            .arg(card.ruleText(bestRule, dealt, bestSlots), CoachText::bets(costBets()));
    }
    // A hold worth the best is named by its own rule; where it has none, by the rule of the
    // best play it equals.
    if (right && playedRule < 0 && bestRule >= 0)
        return QStringLiteral("Right: no rule, worth as much as %1")
            .arg(card.ruleText(bestRule, dealt, bestSlots));
    if (right)
        return QStringLiteral("Right: ") + card.ruleText(playedRule, dealt, playedSlots);
    return QStringLiteral("Wrong: cost %1 bets. Best: %2 (%3); you held %4 (%5)")
        .arg(CoachText::bets(costBets()), CoachText::heldCards(dealt, bestSlots),
             card.ruleText(bestRule, dealt, bestSlots), CoachText::heldCards(dealt, playedSlots),
             card.ruleText(playedRule, dealt, playedSlots));
}
