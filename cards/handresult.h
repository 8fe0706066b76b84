#pragma once

// Result code 0: the hand pays nothing, in every game. The other codes rise with the
// hand's worth, and their meaning is the evaluation's (cards/evaluation.h).
inline constexpr int kNoWin = 0;

// What an evaluation tells about a five-card hand: the result code and the details that
// the announcement of code 1 and the Treasure Hunt need.
struct HandResult
{
    int code = kNoWin;
    // Jacks or Better, code 1: the rank index of the paying pair (0, 10, 11 or 12).
    int pairRank = -1;
    // Joker Wild: the hand holds two or more Aces, or an Ace and the joker.
    bool pairOfAces = false;
    // Treasure Trips: three or more 3s, the joker counting as a 3.
    bool treasure = false;

    bool operator==(const HandResult&) const = default;
};
