#include "coach/drillanswer.h"

#include "coach/coachtext.h"
#include "coach/drilldeals.h"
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
    answer.bestRule = deals.ruleOfHold(dealt, answer.bestSlots);
    answer.playedRule = deals.ruleOfHold(dealt, playedSlots);
    // Holds of equal value are right whatever the tolerance.
    answer.right = answer.costBets() <= tolerance + JudgedHand::kTie;
    return answer;
}

QString DrillAnswer::ruleText(const QStringList& rules, int rule)
{
    return rule >= 0 && rule < rules.size()
               ? QStringLiteral("rule %1, %2").arg(rule + 1).arg(rules[rule])
               : QStringLiteral("no rule");
}

QString DrillAnswer::verdict(const QStringList& rules) const
{
    if (right) {
        const QString text = QStringLiteral("Right: ") + ruleText(rules, bestRule);
        return costBets() > JudgedHand::kTie
                   ? text + QStringLiteral(". Your hold costs %1 bets, within the tolerance.")
                                .arg(CoachText::bets(costBets()))
                   : text;
    }
    return QStringLiteral("Wrong: cost %1 bets. Best: %2 (%3); you held %4 (%5)")
        .arg(CoachText::bets(costBets()), CoachText::heldCards(dealt, bestSlots),
             ruleText(rules, bestRule), CoachText::heldCards(dealt, playedSlots),
             ruleText(rules, playedRule));
}
