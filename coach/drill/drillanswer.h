#pragma once

#include "cards/card.h"

#include <QString>
#include <QStringList>

#include <vector>

class DrillDeals;
class StrategyCard;

// A drill hand checked: the player's hold against the best, with the rules of both and the
// best holds. Right when the hold costs no more than the tolerance.
struct DrillAnswer
{
    static constexpr int kShownHolds = 5;

    struct Row
    {
        int heldSlots = 0;
        double bets = 0;
    };
    Hand dealt{};
    int playedSlots = 0;
    int bestSlots = 0;
    double playedBets = 0;
    double bestBets = 0;
    int bestRule = -1; // index into the rules; -1: no rule
    int playedRule = -1;
    bool right = false;
    std::vector<Row> best; // the best holds, best first

    double costBets() const { return bestBets > playedBets ? bestBets - playedBets : 0.0; }

    static DrillAnswer judge(const DrillDeals& deals, const Hand& dealt, int playedSlots,
                             double tolerance);
    // "Right: rule 9, Four to a Flush" (the rule of the hold held; where a hold worth the
    // best has none, "Right: no rule, worth as much as rule 19, Pair"), or "Wrong: cost
    // 0.1304 bets. Best: … (rule 9, Four to a Flush); you held … (rule 14, Low Pair)".
    QString verdict(const StrategyCard& card) const;
};
