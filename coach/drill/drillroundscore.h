#pragma once

#include "coach/drill/drillanswer.h"
#include "coach/drill/drillrecord.h"

#include <QString>

#include <optional>
#include <vector>

// The drill's round as it goes: its hands, how many were right, what the others cost and
// the costliest of them; in words for the window's score line, and once the round's
// DrillRecord::kRoundHands hands are in, as the summary that stays until the next hand.
class DrillRoundScore
{
public:
    void add(const DrillAnswer& answer);
    bool finished() const { return m_round.hands == DrillRecord::kRoundHands; }
    const DrillRound& round() const { return m_round; }
    // The next round starts.
    void clear() { *this = DrillRoundScore(); }

    // "Round: no hands yet of 20", "Round: 3 of 20 hands, 2 right, accuracy 66.67%, cost
    // per hand 0.0123 bets".
    QString text() const;
    // "Round over: 17 of 20 right (85.00%), cost per hand 0.0065 bets; the round before, 15
    // right (75.00%), 0.0120 bets. Costliest: 5♥ 5♣ 8♥ J♥ 2♥, held 5♥ 5♣, 0.1304 bets."
    // `rounds`: the game's last rounds, this one last.
    QString summary(const std::vector<DrillRound>& rounds) const;

private:
    DrillRound m_round;
    std::optional<DrillAnswer> m_costliest; // wrong, and none cost more
};
