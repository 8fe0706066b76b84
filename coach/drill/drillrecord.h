#pragma once

#include "coach/drill/confusion.h"
#include "coach/drill/waitingmistake.h"

#include <cstdint>
#include <vector>

// A finished round of the drill: its hands, how many were right and what the others cost.
struct DrillRound
{
    int hands = 0;
    int right = 0;
    double costBets = 0;

    bool operator==(const DrillRound&) const = default;
};

// What the drill keeps of one game in the stats file: its lifetime figures, its last
// rounds, the player's confusions with their schedule, and the table's mistakes that wait
// for their strategy card to become confusions.
struct DrillRecord
{
    static constexpr int kMostConfusions = 300;
    // A mistake waits only until its tier's card is there, seconds into a run with the
    // coach: far fewer than this, however many runs end that soon.
    static constexpr int kMostWaiting = 100;
    static constexpr int kRoundHands = 20;
    static constexpr int kKeptRounds = 20;

    std::int64_t hands = 0; // drill hands played: the schedule's clock
    std::int64_t right = 0;
    double costBets = 0;     // what the wrong holds cost, in bets
    std::int64_t serial = 0; // the last confusion's age stamp
    std::vector<Confusion> confusions;
    std::vector<DrillRound> rounds;      // oldest first
    std::vector<WaitingMistake> waiting; // oldest first

    bool isEmpty() const { return *this == DrillRecord(); }
    bool operator==(const DrillRecord&) const = default;
};
