#pragma once

#include "coach/coachfigures.h"

#include <QDateTime>
#include <QString>

#include <array>

struct JudgedHand;

// A Test run of the coach: a fixed number of hands judged apart from the session's figures,
// scored once it has them all. While it runs, its figures grow hand by hand; a finished
// run is kept in the stats file with its game and schedule.
struct TestScore
{
    // The lengths a player chooses from, in hands judged (a round of several hands is one).
    static constexpr std::array<int, 3> kLengths = {25, 50, 100};
    static constexpr int kDefaultLength = 25;
    // How many finished runs of a game and schedule are kept, the newest.
    static constexpr int kKept = 100;

    QString tier; // the strategy card's tier when the run began: "intermediate"
    int length = kDefaultLength;
    QDateTime date; // when it ended, in UTC to the second
    // Hands, mistakes and their cost, and the values of the holds played and of best play.
    CoachFigures figures;

    void add(const JudgedHand& hand);
    bool isComplete() const { return figures.hands >= length; }
    // What the holds gave away against best play, in bets a hand; 0 without hands.
    double costPerHand() const;
    QString grade() const;

    static bool isLength(std::int64_t hands);
    bool operator==(const TestScore&) const = default;
};
